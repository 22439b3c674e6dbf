<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>SubscribeWidget</name>
    <message>
        <source>
推荐订阅</source>
        <translation>
Рекомендуемые</translation>
    </message>
    <message>
        <source>专家滚动（任何专家有新的观点或评论就会前置在专家滚动）</source>
        <translation>Лента экспертов (эксперт с новым мнением или комментарием поднимается в начало ленты)</translation>
    </message>
    <message>
        <source>专家列表暂时无法加载，稍后再打开此区域即可重试。</source>
        <translation>Не удалось загрузить список экспертов. Откройте этот раздел позже, чтобы повторить попытку.</translation>
    </message>
</context>
</TS>
