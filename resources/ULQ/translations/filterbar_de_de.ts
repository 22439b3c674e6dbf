<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>NewsFeedWidget</name>
    <message>
        <source>▼  All</source>
        <translation>▼  Alle</translation>
    </message>
    <message>
        <source>岚析坊快讯</source>
        <translation>Schlagzeilen</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Wirtschaftssignale</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Makroökonomie</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Devisen</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Metalle</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agrar</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Anleihen</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Aktien</translation>
    </message>
    <message>
        <source>▼ All</source>
        <translation>▼ Alle</translation>
    </message>
</context>
<context>
    <name>NewsFeedExpandWidget</name>
    <message>
        <source>岚析坊快讯</source>
        <translation>Schlagzeilen</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Wirtschaftssignale</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Makroökonomie</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Devisen</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Metalle</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agrar</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Anleihen</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Aktien</translation>
    </message>
    <message>
        <source>上下拖动可灵活排序</source>
        <translation>Zum Sortieren
ziehen</translation>
    </message>
    <message>
        <source>美元</source>
        <translation>US-Dollar</translation>
    </message>
    <message>
        <source>欧元</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>英镑</source>
        <translation>Britisches Pfund</translation>
    </message>
    <message>
        <source>人民币</source>
        <translation>Renminbi</translation>
    </message>
    <message>
        <source>日元</source>
        <translation>Yen</translation>
    </message>
    <message>
        <source>加元</source>
        <translation>Kanadischer Dollar</translation>
    </message>
    <message>
        <source>瑞郎</source>
        <translation>Schweizer Franken</translation>
    </message>
    <message>
        <source>纽元</source>
        <translation>Neuseeland-Dollar</translation>
    </message>
    <message>
        <source>澳元</source>
        <translation>Australischer Dollar</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>石油</source>
        <translation>Öl</translation>
    </message>
    <message>
        <source>天然气</source>
        <translation>Erdgas</translation>
    </message>
    <message>
        <source>美国债券</source>
        <translation>US-Anleihen</translation>
    </message>
    <message>
        <source>欧洲债券</source>
        <translation>Europäische Anleihen</translation>
    </message>
    <message>
        <source>中国债券</source>
        <translation>Chinesische Anleihen</translation>
    </message>
    <message>
        <source>日本债券</source>
        <translation>Japanische Anleihen</translation>
    </message>
    <message>
        <source>英国债券</source>
        <translation>Britische Anleihen</translation>
    </message>
    <message>
        <source>加拿大债券</source>
        <translation>Kanadische Anleihen</translation>
    </message>
    <message>
        <source>澳大利亚债券</source>
        <translation>Australische Anleihen</translation>
    </message>
    <message>
        <source>俄罗斯债券</source>
        <translation>Russische Anleihen</translation>
    </message>
    <message>
        <source>纽西兰债券</source>
        <translation>Neuseeländische Anleihen</translation>
    </message>
    <message>
        <source>美国&amp;&amp;美联储</source>
        <translation>USA &amp;&amp; Fed</translation>
    </message>
    <message>
        <source>欧洲&amp;&amp;欧洲央行</source>
        <translation>Europa &amp;&amp; EZB</translation>
    </message>
    <message>
        <source>中国&amp;&amp;中国央行</source>
        <translation>China &amp;&amp; PBoC</translation>
    </message>
    <message>
        <source>日本&amp;&amp;日本央行</source>
        <translation>Japan &amp;&amp; BoJ</translation>
    </message>
    <message>
        <source>英国&amp;&amp;英国央行</source>
        <translation>Großbritannien &amp;&amp; BoE</translation>
    </message>
    <message>
        <source>加拿大&amp;&amp;加拿大央行</source>
        <translation>Kanada &amp;&amp; BoC</translation>
    </message>
    <message>
        <source>澳大利亚&amp;&amp;澳洲联储</source>
        <translation>Australien &amp;&amp; RBA</translation>
    </message>
    <message>
        <source>俄罗斯&amp;&amp;俄罗斯央行</source>
        <translation>Russland &amp;&amp; ZBR</translation>
    </message>
    <message>
        <source>新西兰&amp;&amp;新西兰央行</source>
        <translation>Neuseeland &amp;&amp; RBNZ</translation>
    </message>
    <message>
        <source>黄金</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>白银</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>铜</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>铂</source>
        <translation>Platin</translation>
    </message>
    <message>
        <source>钯</source>
        <translation>Palladium</translation>
    </message>
</context>
</TS>
