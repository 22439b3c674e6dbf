<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>Widget</name>
    <message>
        <source>软件更新</source>
        <translation>Terminal update</translation>
    </message>
    <message>
        <source>正在自动更新中...</source>
        <translation>Updating now</translation>
    </message>
</context>
</TS>
