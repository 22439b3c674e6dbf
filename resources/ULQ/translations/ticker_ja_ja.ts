<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>ToolBarWindow</name>
    <message>
        <source>岚析坊</source>
        <translation>ヘッドライン</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>経済指標</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>金属</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>農産物</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>マクロ経済</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>債券</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>世界株式</translation>
    </message>
    <message>
        <source>  前值</source>
        <translation>  前回 </translation>
    </message>
    <message>
        <source>  预期值</source>
        <translation>  予想 </translation>
    </message>
    <message>
        <source>  公布值</source>
        <translation>  結果 </translation>
    </message>
    <message>
        <source>聚焦</source>
        <translation>注目</translation>
    </message>
</context>
</TS>
