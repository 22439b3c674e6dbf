<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="zh_CN">
<context>
    <name>SubscribeWidget</name>
    <message>
        <source>
推荐订阅</source>
        <translation>
Direkomendasikan</translation>
    </message>
    <message>
        <source>专家滚动（任何专家有新的观点或评论就会前置在专家滚动）</source>
        <translation>Gulir pakar (pakar yang punya pandangan atau komentar baru tampil paling depan)</translation>
    </message>
    <message>
        <source>专家列表暂时无法加载，稍后再打开此区域即可重试。</source>
        <translation>Daftar pakar tidak dapat dimuat. Buka kembali area ini nanti untuk mencoba lagi.</translation>
    </message>
</context>
</TS>
