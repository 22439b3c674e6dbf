<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>CustomSetFuncOrderFormWindow</name>
    <message>
        <source>正在保存订阅…</source>
        <translation>구독을 저장하는 중…</translation>
    </message>
    <message>
        <source>订阅未保存，请稍后重试。</source>
        <translation>구독이 저장되지 않았습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
</context>
</TS>
