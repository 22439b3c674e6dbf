<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>PopupWidget</name>
    <message>
        <source>全球直播</source>
        <translation>グローバル生放送</translation>
    </message>
    <message>
        <source>更多》</source>
        <translation>より多く</translation>
    </message>
</context>
</TS>
