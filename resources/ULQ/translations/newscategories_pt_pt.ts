<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>NewsCategories</name>
    <message>
        <source>岚析坊快讯</source>
        <translation>Manchetes</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Sinais económicos</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Macroeconomia</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Forex</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Metais</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agricultura</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Ações</translation>
    </message>
</context>
</TS>
