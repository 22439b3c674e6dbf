<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>ToolBarWindow</name>
    <message>
        <source>岚析坊</source>
        <translation>À la une</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Données éco.</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Forex</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Métaux</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agriculture</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Macroéconomie</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Obligations</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>  前值</source>
        <translation>  Précédent </translation>
    </message>
    <message>
        <source>  预期值</source>
        <translation>  Prévision </translation>
    </message>
    <message>
        <source>  公布值</source>
        <translation>  Réel </translation>
    </message>
    <message>
        <source>聚焦</source>
        <translation>À suivre</translation>
    </message>
</context>
</TS>
