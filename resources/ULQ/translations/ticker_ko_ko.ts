<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>ToolBarWindow</name>
    <message>
        <source>岚析坊</source>
        <translation>헤드라인</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>경제지표</translation>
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
        <source>宏观经济</source>
        <translation>거시경제</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>채권</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>글로벌 증시</translation>
    </message>
    <message>
        <source>  前值</source>
        <translation>  이전 </translation>
    </message>
    <message>
        <source>  预期值</source>
        <translation>  예상 </translation>
    </message>
    <message>
        <source>  公布值</source>
        <translation>  실제 </translation>
    </message>
    <message>
        <source>聚焦</source>
        <translation>주목</translation>
    </message>
</context>
</TS>
