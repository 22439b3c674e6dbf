<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>SubscribeWidget</name>
    <message>
        <source>
推荐订阅</source>
        <translation>
推荐订阅</translation>
    </message>
    <message>
        <source>专家滚动（任何专家有新的观点或评论就会前置在专家滚动）</source>
        <translation>专家滚动（任何专家有新的观点或评论就会前置在专家滚动）</translation>
    </message>
    <message>
        <source>专家列表暂时无法加载，稍后再打开此区域即可重试。</source>
        <translation>专家列表暂时无法加载，稍后再打开此区域即可重试。</translation>
    </message>
</context>
</TS>
