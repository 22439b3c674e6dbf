<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>NewsCategories</name>
    <message>
        <source>岚析坊快讯</source>
        <translation>Titulares</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Señales económicas</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Macroeconomía</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Forex</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Metales</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agricultura</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Bonos</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Acciones</translation>
    </message>
</context>
</TS>
