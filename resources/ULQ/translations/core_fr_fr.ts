<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>QWidget</name>
    <message>
        <source>请勿同时打开多个岚析坊软件！</source>
        <translation>Merci de ne pas ouvrir Talvero plus d'une fois</translation>
    </message>
</context>
</TS>
