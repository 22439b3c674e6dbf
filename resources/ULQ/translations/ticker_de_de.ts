<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>ToolBarWindow</name>
    <message>
        <source>岚析坊</source>
        <translation>Schlagzeilen</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Wirtschaftsdaten</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Devisen</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Metalle</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agrar</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Makroökonomie</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Anleihen</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Aktien</translation>
    </message>
    <message>
        <source>  前值</source>
        <translation>  Vorher </translation>
    </message>
    <message>
        <source>  预期值</source>
        <translation>  Prognose </translation>
    </message>
    <message>
        <source>  公布值</source>
        <translation>  Aktuell </translation>
    </message>
    <message>
        <source>聚焦</source>
        <translation>Im Fokus</translation>
    </message>
</context>
</TS>
