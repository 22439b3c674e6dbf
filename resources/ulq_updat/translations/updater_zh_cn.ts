<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>Widget</name>
    <message>
        <source>软件更新</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>正在自动更新中...</source>
        <translation>正在自动更新中...</translation>
    </message>
</context>
</TS>
