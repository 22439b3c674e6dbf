<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>UserAccountWindow</name>
    <message>
        <source>脉冲闸门</source>
        <translation>Pulsegate</translation>
    </message>
    <message>
        <source>疾点神手</source>
        <translation>Clickwarden</translation>
    </message>
    <message>
        <source>产品介绍</source>
        <translation>Presentazione</translation>
    </message>
    <message>
        <source>安装说明</source>
        <translation>Installazione</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>Istruzioni per l'uso</translation>
    </message>
    <message>
        <source> 点击启动
 疾点神手</source>
        <translation> Clicca per avviare
 Clickwarden</translation>
    </message>
    <message>
        <source>/product_zh.html?ver=201608101750</source>
        <translation>/product_it.html?ver=201608101750</translation>
    </message>
</context>
</TS>
