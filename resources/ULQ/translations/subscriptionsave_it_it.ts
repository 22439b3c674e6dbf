<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>CustomSetFuncOrderFormWindow</name>
    <message>
        <source>正在保存订阅…</source>
        <translation>Salvataggio delle iscrizioni…</translation>
    </message>
    <message>
        <source>订阅未保存，请稍后重试。</source>
        <translation>Iscrizioni non salvate. Riprova più tardi.</translation>
    </message>
</context>
</TS>
