<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>UnreachablePage</name>
    <message>
        <source>无法连接新闻服务器，正在重试……</source>
        <translation>Impossible de joindre le serveur d’actualités, nouvelle tentative…</translation>
    </message>
</context>
</TS>
