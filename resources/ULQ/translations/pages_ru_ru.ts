<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>UnreachablePage</name>
    <message>
        <source>无法连接新闻服务器，正在重试……</source>
        <translation>Нет связи с сервером новостей, повторная попытка…</translation>
    </message>
</context>
</TS>
