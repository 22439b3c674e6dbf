<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK" sourcelanguage="zh_CN">
<context>
    <name>ToolBarWindow</name>
    <message>
        <source>岚析坊</source>
        <translation>嵐析坊</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>數據</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>外匯</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>金屬</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>能源</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>農產品</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>宏觀經濟</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>債券</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>全球股市</translation>
    </message>
    <message>
        <source>  前值</source>
        <translation>  前值</translation>
    </message>
    <message>
        <source>  预期值</source>
        <translation>  預期值</translation>
    </message>
    <message>
        <source>  公布值</source>
        <translation>  公佈值</translation>
    </message>
    <message>
        <source>聚焦</source>
        <translation>聚焦</translation>
    </message>
</context>
</TS>
