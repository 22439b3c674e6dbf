<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>PopupWidget</name>
    <message>
        <source>全球直播</source>
        <translation>뉴스피드</translation>
    </message>
    <message>
        <source>更多》</source>
        <translation>더&gt;&gt;</translation>
    </message>
</context>
</TS>
