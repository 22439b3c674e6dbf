<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>ToolBarWindow</name>
    <message>
        <source>岚析坊</source>
        <translation>Headline News</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Economic Data</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Forex</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agriculture</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Macro Economy</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Bond</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>  前值</source>
        <translation>  Previous </translation>
    </message>
    <message>
        <source>  预期值</source>
        <translation>  Forecast </translation>
    </message>
    <message>
        <source>  公布值</source>
        <translation>  Actual </translation>
    </message>
    <message>
        <source>聚焦</source>
        <translation>Focus</translation>
    </message>
</context>
</TS>
