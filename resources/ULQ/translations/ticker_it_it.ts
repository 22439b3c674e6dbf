<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>ToolBarWindow</name>
    <message>
        <source>岚析坊</source>
        <translation>In primo piano</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Dati economici</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Forex</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Metalli</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agricoltura</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Macroeconomia</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Obbligazioni</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>  前值</source>
        <translation>  Precedente </translation>
    </message>
    <message>
        <source>  预期值</source>
        <translation>  Previsione </translation>
    </message>
    <message>
        <source>  公布值</source>
        <translation>  Effettivo </translation>
    </message>
    <message>
        <source>聚焦</source>
        <translation>In evidenza</translation>
    </message>
</context>
</TS>
