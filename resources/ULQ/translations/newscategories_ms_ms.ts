<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms_MY" sourcelanguage="zh_CN">
<context>
    <name>NewsCategories</name>
    <message>
        <source>岚析坊快讯</source>
        <translation>Berita Utama</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Isyarat Ekonomi</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Makroekonomi</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Forex</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Logam</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Tenaga</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Pertanian</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Saham</translation>
    </message>
</context>
</TS>
