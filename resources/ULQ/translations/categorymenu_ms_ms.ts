<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms_MY" sourcelanguage="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>订阅 ▼</source>
        <translation>Berita  ▼</translation>
    </message>
    <message>
        <source>订阅  ▲</source>
        <translation>Berita  ▲</translation>
    </message>
    <message>
        <source>订阅  ▼</source>
        <translation>Berita  ▼</translation>
    </message>
    <message>
        <source>▲  All</source>
        <translation>▲  Semua</translation>
    </message>
    <message>
        <source>▲</source>
        <translation>▲</translation>
    </message>
</context>
</TS>
