<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="zh_CN">
<context>
    <name>NewsFeedWidget</name>
    <message>
        <source>▼  All</source>
        <translation>▼  Semua</translation>
    </message>
    <message>
        <source>岚析坊快讯</source>
        <translation>Berita Utama</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Sinyal Ekonomi</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Makroekonomi</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Forex</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Logam</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Pertanian</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Obligasi</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Saham</translation>
    </message>
    <message>
        <source>▼ All</source>
        <translation>▼ Semua</translation>
    </message>
</context>
<context>
    <name>NewsFeedExpandWidget</name>
    <message>
        <source>岚析坊快讯</source>
        <translation>Berita Utama</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Sinyal Ekonomi</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Makroekonomi</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Forex</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Logam</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Pertanian</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Obligasi</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Saham</translation>
    </message>
    <message>
        <source>上下拖动可灵活排序</source>
        <translation>Seret untuk
mengurutkan</translation>
    </message>
    <message>
        <source>美元</source>
        <translation>Dolar AS</translation>
    </message>
    <message>
        <source>欧元</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>英镑</source>
        <translation>Pound sterling</translation>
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
        <translation>Dolar Kanada</translation>
    </message>
    <message>
        <source>瑞郎</source>
        <translation>Franc Swiss</translation>
    </message>
    <message>
        <source>纽元</source>
        <translation>Dolar Selandia Baru</translation>
    </message>
    <message>
        <source>澳元</source>
        <translation>Dolar Australia</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Lainnya</translation>
    </message>
    <message>
        <source>石油</source>
        <translation>Minyak</translation>
    </message>
    <message>
        <source>天然气</source>
        <translation>Gas alam</translation>
    </message>
    <message>
        <source>美国债券</source>
        <translation>Obligasi AS</translation>
    </message>
    <message>
        <source>欧洲债券</source>
        <translation>Obligasi Eropa</translation>
    </message>
    <message>
        <source>中国债券</source>
        <translation>Obligasi Tiongkok</translation>
    </message>
    <message>
        <source>日本债券</source>
        <translation>Obligasi Jepang</translation>
    </message>
    <message>
        <source>英国债券</source>
        <translation>Obligasi Inggris</translation>
    </message>
    <message>
        <source>加拿大债券</source>
        <translation>Obligasi Kanada</translation>
    </message>
    <message>
        <source>澳大利亚债券</source>
        <translation>Obligasi Australia</translation>
    </message>
    <message>
        <source>俄罗斯债券</source>
        <translation>Obligasi Rusia</translation>
    </message>
    <message>
        <source>纽西兰债券</source>
        <translation>Obligasi Selandia Baru</translation>
    </message>
    <message>
        <source>美国&amp;&amp;美联储</source>
        <translation>AS &amp;&amp; The Fed</translation>
    </message>
    <message>
        <source>欧洲&amp;&amp;欧洲央行</source>
        <translation>Eropa &amp;&amp; ECB</translation>
    </message>
    <message>
        <source>中国&amp;&amp;中国央行</source>
        <translation>Tiongkok &amp;&amp; PBOC</translation>
    </message>
    <message>
        <source>日本&amp;&amp;日本央行</source>
        <translation>Jepang &amp;&amp; BOJ</translation>
    </message>
    <message>
        <source>英国&amp;&amp;英国央行</source>
        <translation>Inggris &amp;&amp; BoE</translation>
    </message>
    <message>
        <source>加拿大&amp;&amp;加拿大央行</source>
        <translation>Kanada &amp;&amp; BOC</translation>
    </message>
    <message>
        <source>澳大利亚&amp;&amp;澳洲联储</source>
        <translation>Australia &amp;&amp; RBA</translation>
    </message>
    <message>
        <source>俄罗斯&amp;&amp;俄罗斯央行</source>
        <translation>Rusia &amp;&amp; CBR</translation>
    </message>
    <message>
        <source>新西兰&amp;&amp;新西兰央行</source>
        <translation>Selandia Baru &amp;&amp; RBNZ</translation>
    </message>
    <message>
        <source>黄金</source>
        <translation>Emas</translation>
    </message>
    <message>
        <source>白银</source>
        <translation>Perak</translation>
    </message>
    <message>
        <source>铜</source>
        <translation>Tembaga</translation>
    </message>
    <message>
        <source>铂</source>
        <translation>Platina</translation>
    </message>
    <message>
        <source>钯</source>
        <translation>Paladium</translation>
    </message>
</context>
</TS>
