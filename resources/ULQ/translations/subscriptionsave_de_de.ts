<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>CustomSetFuncOrderFormWindow</name>
    <message>
        <source>正在保存订阅…</source>
        <translation>Abonnements werden gespeichert…</translation>
    </message>
    <message>
        <source>订阅未保存，请稍后重试。</source>
        <translation>Abonnements nicht gespeichert. Bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
</TS>
