<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>NewsFeedWidget</name>
    <message>
        <source>▼  All</source>
        <translation>▼  Todo</translation>
    </message>
    <message>
        <source>岚析坊快讯</source>
        <translation>Titulares</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Señales económicas</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Macroeconomía</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Forex</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Metales</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agricultura</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Bonos</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>▼ All</source>
        <translation>▼ Todo</translation>
    </message>
</context>
<context>
    <name>NewsFeedExpandWidget</name>
    <message>
        <source>岚析坊快讯</source>
        <translation>Titulares</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Señales económicas</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Macroeconomía</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Forex</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Metales</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agricultura</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Bonos</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>上下拖动可灵活排序</source>
        <translation>Arrastre para
reordenar</translation>
    </message>
    <message>
        <source>美元</source>
        <translation>Dólar EE. UU.</translation>
    </message>
    <message>
        <source>欧元</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>英镑</source>
        <translation>Libra esterlina</translation>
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
        <translation>Dólar canadiense</translation>
    </message>
    <message>
        <source>瑞郎</source>
        <translation>Franco suizo</translation>
    </message>
    <message>
        <source>纽元</source>
        <translation>Dólar neozelandés</translation>
    </message>
    <message>
        <source>澳元</source>
        <translation>Dólar australiano</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>石油</source>
        <translation>Petróleo</translation>
    </message>
    <message>
        <source>天然气</source>
        <translation>Gas natural</translation>
    </message>
    <message>
        <source>美国债券</source>
        <translation>Bonos de EE. UU.</translation>
    </message>
    <message>
        <source>欧洲债券</source>
        <translation>Bonos europeos</translation>
    </message>
    <message>
        <source>中国债券</source>
        <translation>Bonos de China</translation>
    </message>
    <message>
        <source>日本债券</source>
        <translation>Bonos de Japón</translation>
    </message>
    <message>
        <source>英国债券</source>
        <translation>Bonos del Reino Unido</translation>
    </message>
    <message>
        <source>加拿大债券</source>
        <translation>Bonos de Canadá</translation>
    </message>
    <message>
        <source>澳大利亚债券</source>
        <translation>Bonos de Australia</translation>
    </message>
    <message>
        <source>俄罗斯债券</source>
        <translation>Bonos de Rusia</translation>
    </message>
    <message>
        <source>纽西兰债券</source>
        <translation>Bonos de Nueva Zelanda</translation>
    </message>
    <message>
        <source>美国&amp;&amp;美联储</source>
        <translation>EE. UU. &amp;&amp; Fed</translation>
    </message>
    <message>
        <source>欧洲&amp;&amp;欧洲央行</source>
        <translation>Europa &amp;&amp; BCE</translation>
    </message>
    <message>
        <source>中国&amp;&amp;中国央行</source>
        <translation>China &amp;&amp; PBOC</translation>
    </message>
    <message>
        <source>日本&amp;&amp;日本央行</source>
        <translation>Japón &amp;&amp; BoJ</translation>
    </message>
    <message>
        <source>英国&amp;&amp;英国央行</source>
        <translation>Reino Unido &amp;&amp; BoE</translation>
    </message>
    <message>
        <source>加拿大&amp;&amp;加拿大央行</source>
        <translation>Canadá &amp;&amp; BoC</translation>
    </message>
    <message>
        <source>澳大利亚&amp;&amp;澳洲联储</source>
        <translation>Australia &amp;&amp; RBA</translation>
    </message>
    <message>
        <source>俄罗斯&amp;&amp;俄罗斯央行</source>
        <translation>Rusia &amp;&amp; BCR</translation>
    </message>
    <message>
        <source>新西兰&amp;&amp;新西兰央行</source>
        <translation>Nueva Zelanda &amp;&amp; RBNZ</translation>
    </message>
    <message>
        <source>黄金</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>白银</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>铜</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>铂</source>
        <translation>Platino</translation>
    </message>
    <message>
        <source>钯</source>
        <translation>Paladio</translation>
    </message>
</context>
</TS>
