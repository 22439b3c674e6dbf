<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>NewsFeedWidget</name>
    <message>
        <source>▼  All</source>
        <translation>▼  Tutto</translation>
    </message>
    <message>
        <source>岚析坊快讯</source>
        <translation>Notizie principali</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Segnali economici</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Macroeconomia</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Forex</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Metalli</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agricoltura</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Obbligazioni</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>▼ All</source>
        <translation>▼ Tutto</translation>
    </message>
</context>
<context>
    <name>NewsFeedExpandWidget</name>
    <message>
        <source>岚析坊快讯</source>
        <translation>Notizie principali</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Segnali economici</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Macroeconomia</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Forex</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Metalli</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agricoltura</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Obbligazioni</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>上下拖动可灵活排序</source>
        <translation>Trascina per
riordinare</translation>
    </message>
    <message>
        <source>美元</source>
        <translation>Dollaro USA</translation>
    </message>
    <message>
        <source>欧元</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>英镑</source>
        <translation>Sterlina</translation>
    </message>
    <message>
        <source>人民币</source>
        <translation>Yuan</translation>
    </message>
    <message>
        <source>日元</source>
        <translation>Yen</translation>
    </message>
    <message>
        <source>加元</source>
        <translation>Dollaro canadese</translation>
    </message>
    <message>
        <source>瑞郎</source>
        <translation>Franco svizzero</translation>
    </message>
    <message>
        <source>纽元</source>
        <translation>Dollaro neozelandese</translation>
    </message>
    <message>
        <source>澳元</source>
        <translation>Dollaro australiano</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>石油</source>
        <translation>Petrolio</translation>
    </message>
    <message>
        <source>天然气</source>
        <translation>Gas naturale</translation>
    </message>
    <message>
        <source>美国债券</source>
        <translation>Obbligazioni USA</translation>
    </message>
    <message>
        <source>欧洲债券</source>
        <translation>Obbligazioni europee</translation>
    </message>
    <message>
        <source>中国债券</source>
        <translation>Obbligazioni cinesi</translation>
    </message>
    <message>
        <source>日本债券</source>
        <translation>Obbligazioni giapponesi</translation>
    </message>
    <message>
        <source>英国债券</source>
        <translation>Obbligazioni britanniche</translation>
    </message>
    <message>
        <source>加拿大债券</source>
        <translation>Obbligazioni canadesi</translation>
    </message>
    <message>
        <source>澳大利亚债券</source>
        <translation>Obbligazioni australiane</translation>
    </message>
    <message>
        <source>俄罗斯债券</source>
        <translation>Obbligazioni russe</translation>
    </message>
    <message>
        <source>纽西兰债券</source>
        <translation>Obbligazioni neozelandesi</translation>
    </message>
    <message>
        <source>美国&amp;&amp;美联储</source>
        <translation>USA &amp;&amp; Fed</translation>
    </message>
    <message>
        <source>欧洲&amp;&amp;欧洲央行</source>
        <translation>Europa &amp;&amp; BCE</translation>
    </message>
    <message>
        <source>中国&amp;&amp;中国央行</source>
        <translation>Cina &amp;&amp; PBOC</translation>
    </message>
    <message>
        <source>日本&amp;&amp;日本央行</source>
        <translation>Giappone &amp;&amp; BoJ</translation>
    </message>
    <message>
        <source>英国&amp;&amp;英国央行</source>
        <translation>Regno Unito &amp;&amp; BoE</translation>
    </message>
    <message>
        <source>加拿大&amp;&amp;加拿大央行</source>
        <translation>Canada &amp;&amp; BoC</translation>
    </message>
    <message>
        <source>澳大利亚&amp;&amp;澳洲联储</source>
        <translation>Australia &amp;&amp; RBA</translation>
    </message>
    <message>
        <source>俄罗斯&amp;&amp;俄罗斯央行</source>
        <translation>Russia &amp;&amp; CBR</translation>
    </message>
    <message>
        <source>新西兰&amp;&amp;新西兰央行</source>
        <translation>Nuova Zelanda &amp;&amp; RBNZ</translation>
    </message>
    <message>
        <source>黄金</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>白银</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>铜</source>
        <translation>Rame</translation>
    </message>
    <message>
        <source>铂</source>
        <translation>Platino</translation>
    </message>
    <message>
        <source>钯</source>
        <translation>Palladio</translation>
    </message>
</context>
</TS>
