<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CustomSetFuncOrderFormWindow</name>
    <message>
        <source>正在保存订阅…</source>
        <translation>Saving subscriptions…</translation>
    </message>
    <message>
        <source>订阅未保存，请稍后重试。</source>
        <translation>Subscriptions not saved. Please try again later.</translation>
    </message>
</context>
</TS>
