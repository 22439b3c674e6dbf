<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>UserAccountWindow</name>
    <message>
        <source>脉冲闸门</source>
        <translation>Pulsegate  </translation>
    </message>
    <message>
        <source>疾点神手</source>
        <translation>Clickwarden</translation>
    </message>
    <message>
        <source>产品介绍</source>
        <translation>Product description</translation>
    </message>
    <message>
        <source>安装说明</source>
        <translation>Installation guide</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>Instructions for use</translation>
    </message>
    <message>
        <source> 点击启动
 疾点神手</source>
        <translation> Click to start
 clickwarden</translation>
    </message>
    <message>
        <source>/product_zh.html?ver=201608101750</source>
        <translation>/product_en.html?ver=201608101750</translation>
    </message>
</context>
</TS>
