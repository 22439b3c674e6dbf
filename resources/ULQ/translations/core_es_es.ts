<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>QWidget</name>
    <message>
        <source>请勿同时打开多个岚析坊软件！</source>
        <translation>Por favor no abrir Talvero mas de una vez</translation>
    </message>
</context>
</TS>
