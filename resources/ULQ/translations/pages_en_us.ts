<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>UnreachablePage</name>
    <message>
        <source>无法连接新闻服务器，正在重试……</source>
        <translation>Cannot reach the news server, trying again…</translation>
    </message>
</context>
</TS>
