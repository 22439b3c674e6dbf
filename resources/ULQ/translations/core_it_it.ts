<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>QWidget</name>
    <message>
        <source>请勿同时打开多个岚析坊软件！</source>
        <translation>Si prega di non aprire Talvero più di una volta</translation>
    </message>
</context>
</TS>
