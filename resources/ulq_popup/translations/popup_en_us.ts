<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>PopupWidget</name>
    <message>
        <source>全球直播</source>
        <translation>News Feed</translation>
    </message>
    <message>
        <source>更多》</source>
        <translation>More》</translation>
    </message>
</context>
</TS>
