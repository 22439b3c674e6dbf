<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>QWidget</name>
    <message>
        <source>请勿同时打开多个岚析坊软件！</source>
        <translation>한 번 이상 Talvero를 열지 말아주세요</translation>
    </message>
</context>
</TS>
