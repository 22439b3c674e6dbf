<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>NewsCategories</name>
    <message>
        <source>岚析坊快讯</source>
        <translation>헤드라인 뉴스</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>경제 신호</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>거시경제</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>외환</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>금속</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>농산물</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>채권</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>글로벌 증시</translation>
    </message>
</context>
</TS>
