<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>SubscribeWidget</name>
    <message>
        <source>
推荐订阅</source>
        <translation>
추천 구독</translation>
    </message>
    <message>
        <source>专家滚动（任何专家有新的观点或评论就会前置在专家滚动）</source>
        <translation>전문가 스크롤(새 견해나 논평을 올린 전문가가 맨 앞에 표시됩니다)</translation>
    </message>
    <message>
        <source>专家列表暂时无法加载，稍后再打开此区域即可重试。</source>
        <translation>전문가 목록을 불러오지 못했습니다. 잠시 후 이 영역을 다시 열면 다시 시도합니다.</translation>
    </message>
</context>
</TS>
