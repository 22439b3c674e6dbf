<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>UnreachablePage</name>
    <message>
        <source>无法连接新闻服务器，正在重试……</source>
        <translation>뉴스 서버에 연결할 수 없습니다. 다시 시도하는 중…</translation>
    </message>
</context>
</TS>
