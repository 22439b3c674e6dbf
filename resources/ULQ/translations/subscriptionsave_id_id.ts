<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="zh_CN">
<context>
    <name>CustomSetFuncOrderFormWindow</name>
    <message>
        <source>正在保存订阅…</source>
        <translation>Menyimpan langganan…</translation>
    </message>
    <message>
        <source>订阅未保存，请稍后重试。</source>
        <translation>Langganan tidak disimpan. Silakan coba lagi nanti.</translation>
    </message>
</context>
</TS>
