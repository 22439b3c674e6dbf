<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>订阅 ▼</source>
        <translation>Лента новостей  ▼</translation>
    </message>
    <message>
        <source>订阅  ▲</source>
        <translation>Лента новостей  ▲</translation>
    </message>
    <message>
        <source>订阅  ▼</source>
        <translation>Лента новостей  ▼</translation>
    </message>
    <message>
        <source>▲  All</source>
        <translation>▲  Все</translation>
    </message>
    <message>
        <source>▲</source>
        <translation>▲</translation>
    </message>
</context>
</TS>
