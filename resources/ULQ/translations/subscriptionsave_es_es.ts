<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>CustomSetFuncOrderFormWindow</name>
    <message>
        <source>正在保存订阅…</source>
        <translation>Guardando suscripciones…</translation>
    </message>
    <message>
        <source>订阅未保存，请稍后重试。</source>
        <translation>Suscripciones no guardadas. Inténtelo de nuevo más tarde.</translation>
    </message>
</context>
</TS>
