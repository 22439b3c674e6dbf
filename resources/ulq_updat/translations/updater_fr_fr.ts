<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>Widget</name>
    <message>
        <source>软件更新</source>
        <translation>En cours de mise à jour</translation>
    </message>
    <message>
        <source>正在自动更新中...</source>
        <translation>Mise à jour du terminal</translation>
    </message>
</context>
</TS>
