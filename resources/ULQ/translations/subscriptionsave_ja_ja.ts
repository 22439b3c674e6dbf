<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>CustomSetFuncOrderFormWindow</name>
    <message>
        <source>正在保存订阅…</source>
        <translation>購読を保存しています…</translation>
    </message>
    <message>
        <source>订阅未保存，请稍后重试。</source>
        <translation>購読は保存されていません。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
</TS>
