<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>:/img/logo_zh_cn.png</source>
        <translation>:/img/logo_en_us.png</translation>
    </message>
</context>
<context>
    <name>CloseVerifyWindow</name>
    <message>
        <source>:/img/logo_zh_cn.png</source>
        <translation>:/img/logo_en_us.png</translation>
    </message>
</context>
<context>
    <name>VersionsWindow</name>
    <message>
        <source>:/img/logo_zh_cn.png</source>
        <translation>:/img/logo_en_us.png</translation>
    </message>
</context>
<context>
    <name>Miniwindow</name>
    <message>
        <source>:/img/logo_zh_cn.png</source>
        <translation>:/img/logo_en_us.png</translation>
    </message>
</context>
</TS>
