<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK" sourcelanguage="zh_CN">
<context>
    <name>SubscribeWidget</name>
    <message>
        <source>
推荐订阅</source>
        <translation>
推薦訂閱</translation>
    </message>
    <message>
        <source>专家滚动（任何专家有新的观点或评论就会前置在专家滚动）</source>
        <translation>專家滾動（任何專家有新的觀點或評論就會前置在專家滾動）</translation>
    </message>
    <message>
        <source>专家列表暂时无法加载，稍后再打开此区域即可重试。</source>
        <translation>專家列表暫時無法載入，稍後再開啟此區域即可重試。</translation>
    </message>
</context>
</TS>
