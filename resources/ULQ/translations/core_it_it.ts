<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>QWidget</name>
    <message>
        <source>请勿同时打开多个岚析坊软件！</source>
        <translation>Si prega di non aprire Talvero più di una volta</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>无法建立只属于您的临时文件夹（可能已被其他用户占用）。本次运行收不到推送新闻和弹窗，也无法防止重复打开岚析坊。</source>
        <translation>Impossibile creare una cartella temporanea riservata a te (potrebbe essere occupata da un altro utente). In questa sessione non arriveranno notizie in tempo reale né popup, e Talvero non potrà impedire di essere aperto due volte.</translation>
    </message>
    <message>
        <source>无法写入设置和日志：主文件夹或其数据文件夹不可写。岚析坊照常运行，但本次的设置更改不会被保存。</source>
        <translation>Impossibile scrivere le impostazioni e il registro: la cartella home o le sue cartelle dati non sono scrivibili. Talvero funziona normalmente, ma le modifiche alle impostazioni di questa sessione non verranno salvate.</translation>
    </message>
    <message>
        <source>岚析坊</source>
        <translation>Talvero</translation>
    </message>
</context>
</TS>
