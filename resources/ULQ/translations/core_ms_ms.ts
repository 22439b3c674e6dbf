<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms_MY" sourcelanguage="zh_CN">
<context>
    <name>QWidget</name>
    <message>
        <source>请勿同时打开多个岚析坊软件！</source>
        <translation>Sila jangan buka Talvero lebih daripada sekali</translation>
    </message>
</context>
</TS>
