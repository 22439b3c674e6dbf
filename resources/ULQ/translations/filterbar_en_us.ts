<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>NewsFeedWidget</name>
    <message>
        <source>▼  All</source>
        <translation>▼  All</translation>
    </message>
    <message>
        <source>岚析坊快讯</source>
        <translation>Headline News</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Economic Signals</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Macro Economy</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Forex</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agriculture</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Bond</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>▼ All</source>
        <translation>▼ All</translation>
    </message>
</context>
<context>
    <name>NewsFeedExpandWidget</name>
    <message>
        <source>岚析坊快讯</source>
        <translation>Headline News</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Economic Signals</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Macro Economy</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Forex</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agriculture</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Bond</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>上下拖动可灵活排序</source>
        <translation>Drag categories to rank 
flexibly</translation>
    </message>
    <message>
        <source>美元</source>
        <translation>USD</translation>
    </message>
    <message>
        <source>欧元</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>英镑</source>
        <translation>GBP</translation>
    </message>
    <message>
        <source>人民币</source>
        <translation>CNY</translation>
    </message>
    <message>
        <source>日元</source>
        <translation>JPY</translation>
    </message>
    <message>
        <source>加元</source>
        <translation>CAD</translation>
    </message>
    <message>
        <source>瑞郎</source>
        <translation>CHF</translation>
    </message>
    <message>
        <source>纽元</source>
        <translation>NZD</translation>
    </message>
    <message>
        <source>澳元</source>
        <translation>AUD</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>石油</source>
        <translation>Oil</translation>
    </message>
    <message>
        <source>天然气</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>美国债券</source>
        <translation>US Bonds</translation>
    </message>
    <message>
        <source>欧洲债券</source>
        <translation>European Bonds</translation>
    </message>
    <message>
        <source>中国债券</source>
        <translation>Chinese Bonds</translation>
    </message>
    <message>
        <source>日本债券</source>
        <translation>Japanese Bonds</translation>
    </message>
    <message>
        <source>英国债券</source>
        <translation>UK Bonds</translation>
    </message>
    <message>
        <source>加拿大债券</source>
        <translation>Canadian Bonds</translation>
    </message>
    <message>
        <source>澳大利亚债券</source>
        <translation>Australian Bonds</translation>
    </message>
    <message>
        <source>俄罗斯债券</source>
        <translation>Russian Bonds</translation>
    </message>
    <message>
        <source>纽西兰债券</source>
        <translation>New Zealand Bonds</translation>
    </message>
    <message>
        <source>美国&amp;&amp;美联储</source>
        <translation>US &amp;&amp; Fed</translation>
    </message>
    <message>
        <source>欧洲&amp;&amp;欧洲央行</source>
        <translation>Europe &amp;&amp; ECB</translation>
    </message>
    <message>
        <source>中国&amp;&amp;中国央行</source>
        <translation>China &amp;&amp; PBOC</translation>
    </message>
    <message>
        <source>日本&amp;&amp;日本央行</source>
        <translation>Japan &amp;&amp; BOJ</translation>
    </message>
    <message>
        <source>英国&amp;&amp;英国央行</source>
        <translation>UK &amp;&amp; BoE</translation>
    </message>
    <message>
        <source>加拿大&amp;&amp;加拿大央行</source>
        <translation>Canada &amp;&amp; BOC</translation>
    </message>
    <message>
        <source>澳大利亚&amp;&amp;澳洲联储</source>
        <translation>Australia &amp;&amp; RBA</translation>
    </message>
    <message>
        <source>俄罗斯&amp;&amp;俄罗斯央行</source>
        <translation>Russia &amp;&amp; CBRF</translation>
    </message>
    <message>
        <source>新西兰&amp;&amp;新西兰央行</source>
        <translation>New Zealand &amp;&amp; RBNZ</translation>
    </message>
    <message>
        <source>黄金</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>白银</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>铜</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>铂</source>
        <translation>Platinum</translation>
    </message>
    <message>
        <source>钯</source>
        <translation>Palladium</translation>
    </message>
</context>
</TS>
