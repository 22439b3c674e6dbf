<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>Miniwindow</name>
    <message>
        <source>Miniwindow</source>
        <translation>分屏</translation>
    </message>
    <message>
        <source>直播</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>日历</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>行情</source>
        <translation>行情</translation>
    </message>
    <message>
        <source>:/img/logo_zh_cn.png</source>
        <translation>:/img/logo_zh_cn.png</translation>
    </message>
</context>
</TS>
