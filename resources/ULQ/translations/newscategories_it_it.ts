<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>NewsCategories</name>
    <message>
        <source>岚析坊快讯</source>
        <translation>Notizie principali</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Segnali economici</translation>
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
        <source>债券</source>
        <translation>Obbligazioni</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Azioni</translation>
    </message>
</context>
</TS>
