<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>  KV号：</source>
        <translation>  KV 번호:</translation>
    </message>
</context>
</TS>
