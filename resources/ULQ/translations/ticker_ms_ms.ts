<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms_MY" sourcelanguage="zh_CN">
<context>
    <name>ToolBarWindow</name>
    <message>
        <source>岚析坊</source>
        <translation>Berita Utama</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data Ekonomi</translation>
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
        <source>宏观经济</source>
        <translation>Makroekonomi</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Saham</translation>
    </message>
    <message>
        <source>  前值</source>
        <translation>  Sebelum </translation>
    </message>
    <message>
        <source>  预期值</source>
        <translation>  Ramalan </translation>
    </message>
    <message>
        <source>  公布值</source>
        <translation>  Sebenar </translation>
    </message>
    <message>
        <source>聚焦</source>
        <translation>Fokus</translation>
    </message>
</context>
</TS>
