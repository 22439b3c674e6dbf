<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>UnreachablePage</name>
    <message>
        <source>无法连接新闻服务器，正在重试……</source>
        <translation>No se puede conectar con el servidor de noticias, reintentando…</translation>
    </message>
</context>
</TS>
