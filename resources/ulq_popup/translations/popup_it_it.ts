<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>PopupWidget</name>
    <message>
        <source>全球直播</source>
        <translation>Notizie in diretta</translation>
    </message>
    <message>
        <source>更多》</source>
        <translation>Di Più&gt;&gt;</translation>
    </message>
</context>
</TS>
