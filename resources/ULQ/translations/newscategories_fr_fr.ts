<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>NewsCategories</name>
    <message>
        <source>岚析坊快讯</source>
        <translation>À la une</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Signaux économiques</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Macroéconomie</translation>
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
        <source>债券</source>
        <translation>Obligations</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Actions</translation>
    </message>
</context>
</TS>
