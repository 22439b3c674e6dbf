<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="zh_CN">
<context>
    <name>PopupWidget</name>
    <message>
        <source>全球直播</source>
        <translation>Siaran Langsung</translation>
    </message>
    <message>
        <source>更多》</source>
        <translation>Lebih&gt;&gt;</translation>
    </message>
</context>
</TS>
