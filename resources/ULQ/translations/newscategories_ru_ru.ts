<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>NewsCategories</name>
    <message>
        <source>岚析坊快讯</source>
        <translation>Главные новости</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Экономические сигналы</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Макроэкономика</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Форекс</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Металлы</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Энергоносители</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Агро</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Облигации</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Акции</translation>
    </message>
</context>
</TS>
