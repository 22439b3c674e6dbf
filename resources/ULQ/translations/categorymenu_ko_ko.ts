<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>订阅 ▼</source>
        <translation>뉴스 피드  ▼</translation>
    </message>
    <message>
        <source>订阅  ▲</source>
        <translation>뉴스 피드  ▲</translation>
    </message>
    <message>
        <source>订阅  ▼</source>
        <translation>뉴스 피드  ▼</translation>
    </message>
    <message>
        <source>▲  All</source>
        <translation>▲  전체</translation>
    </message>
    <message>
        <source>▲</source>
        <translation>▲</translation>
    </message>
</context>
</TS>
