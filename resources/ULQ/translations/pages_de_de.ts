<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>UnreachablePage</name>
    <message>
        <source>无法连接新闻服务器，正在重试……</source>
        <translation>Der Nachrichtenserver ist nicht erreichbar, neuer Versuch folgt…</translation>
    </message>
</context>
</TS>
