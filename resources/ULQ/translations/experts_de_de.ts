<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>SubscribeWidget</name>
    <message>
        <source>
推荐订阅</source>
        <translation>
Empfohlen</translation>
    </message>
    <message>
        <source>专家滚动（任何专家有新的观点或评论就会前置在专家滚动）</source>
        <translation>Experten-Laufband (ein Experte mit neuer Meinung oder neuem Kommentar rückt nach vorn)</translation>
    </message>
    <message>
        <source>专家列表暂时无法加载，稍后再打开此区域即可重试。</source>
        <translation>Die Expertenliste konnte nicht geladen werden. Öffnen Sie diesen Bereich später erneut, um es noch einmal zu versuchen.</translation>
    </message>
</context>
</TS>
