<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>PopupWidget</name>
    <message>
        <source>全球直播</source>
        <translation>Лента новостей</translation>
    </message>
    <message>
        <source>更多》</source>
        <translation>Ещё》</translation>
    </message>
</context>
</TS>
