<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK" sourcelanguage="zh_CN">
<context>
    <name>PopupWidget</name>
    <message>
        <source>全球直播</source>
        <translation>全球直播</translation>
    </message>
    <message>
        <source>更多》</source>
        <translation>更多》</translation>
    </message>
</context>
</TS>
