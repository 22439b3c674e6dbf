<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>NewsFeedWidget</name>
    <message>
        <source>▼  All</source>
        <translation>▼  Tudo</translation>
    </message>
    <message>
        <source>岚析坊快讯</source>
        <translation>Manchetes</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Sinais económicos</translation>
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
        <translation>Metais</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agricultura</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>▼ All</source>
        <translation>▼ Tudo</translation>
    </message>
</context>
<context>
    <name>NewsFeedExpandWidget</name>
    <message>
        <source>岚析坊快讯</source>
        <translation>Manchetes</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Sinais económicos</translation>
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
        <translation>Metais</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agricultura</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>上下拖动可灵活排序</source>
        <translation>Arraste para
reordenar</translation>
    </message>
    <message>
        <source>美元</source>
        <translation>Dólar americano</translation>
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
        <translation>Iene</translation>
    </message>
    <message>
        <source>加元</source>
        <translation>Dólar canadiano</translation>
    </message>
    <message>
        <source>瑞郎</source>
        <translation>Franco suíço</translation>
    </message>
    <message>
        <source>纽元</source>
        <translation>Dólar neozelandês</translation>
    </message>
    <message>
        <source>澳元</source>
        <translation>Dólar australiano</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>石油</source>
        <translation>Petróleo</translation>
    </message>
    <message>
        <source>天然气</source>
        <translation>Gás natural</translation>
    </message>
    <message>
        <source>美国债券</source>
        <translation>Títulos dos EUA</translation>
    </message>
    <message>
        <source>欧洲债券</source>
        <translation>Títulos europeus</translation>
    </message>
    <message>
        <source>中国债券</source>
        <translation>Títulos da China</translation>
    </message>
    <message>
        <source>日本债券</source>
        <translation>Títulos do Japão</translation>
    </message>
    <message>
        <source>英国债券</source>
        <translation>Títulos do Reino Unido</translation>
    </message>
    <message>
        <source>加拿大债券</source>
        <translation>Títulos do Canadá</translation>
    </message>
    <message>
        <source>澳大利亚债券</source>
        <translation>Títulos da Austrália</translation>
    </message>
    <message>
        <source>俄罗斯债券</source>
        <translation>Títulos da Rússia</translation>
    </message>
    <message>
        <source>纽西兰债券</source>
        <translation>Títulos da Nova Zelândia</translation>
    </message>
    <message>
        <source>美国&amp;&amp;美联储</source>
        <translation>EUA &amp;&amp; Fed</translation>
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
        <translation>Japão &amp;&amp; BoJ</translation>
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
        <translation>Austrália &amp;&amp; RBA</translation>
    </message>
    <message>
        <source>俄罗斯&amp;&amp;俄罗斯央行</source>
        <translation>Rússia &amp;&amp; BCR</translation>
    </message>
    <message>
        <source>新西兰&amp;&amp;新西兰央行</source>
        <translation>Nova Zelândia &amp;&amp; RBNZ</translation>
    </message>
    <message>
        <source>黄金</source>
        <translation>Ouro</translation>
    </message>
    <message>
        <source>白银</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>铜</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>铂</source>
        <translation>Platina</translation>
    </message>
    <message>
        <source>钯</source>
        <translation>Paládio</translation>
    </message>
</context>
</TS>
