<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>Widget</name>
    <message>
        <source>软件更新</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>正在自动更新中...</source>
        <translation>자동으로 업데이트</translation>
    </message>
</context>
</TS>
