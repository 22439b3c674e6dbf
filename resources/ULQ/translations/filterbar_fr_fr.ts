<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>NewsFeedWidget</name>
    <message>
        <source>▼  All</source>
        <translation>▼  Tout</translation>
    </message>
    <message>
        <source>岚析坊快讯</source>
        <translation>À la une</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Signaux économiques</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Macroéconomie</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Forex</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Métaux</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agriculture</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Obligations</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>▼ All</source>
        <translation>▼ Tout</translation>
    </message>
</context>
<context>
    <name>NewsFeedExpandWidget</name>
    <message>
        <source>岚析坊快讯</source>
        <translation>À la une</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Signaux économiques</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Macroéconomie</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Forex</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Métaux</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agriculture</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Obligations</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>上下拖动可灵活排序</source>
        <translation>Glissez pour
réordonner</translation>
    </message>
    <message>
        <source>美元</source>
        <translation>Dollar US</translation>
    </message>
    <message>
        <source>欧元</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>英镑</source>
        <translation>Livre sterling</translation>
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
        <translation>Dollar canadien</translation>
    </message>
    <message>
        <source>瑞郎</source>
        <translation>Franc suisse</translation>
    </message>
    <message>
        <source>纽元</source>
        <translation>Dollar néo-zélandais</translation>
    </message>
    <message>
        <source>澳元</source>
        <translation>Dollar australien</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>石油</source>
        <translation>Pétrole</translation>
    </message>
    <message>
        <source>天然气</source>
        <translation>Gaz naturel</translation>
    </message>
    <message>
        <source>美国债券</source>
        <translation>Obligations américaines</translation>
    </message>
    <message>
        <source>欧洲债券</source>
        <translation>Obligations européennes</translation>
    </message>
    <message>
        <source>中国债券</source>
        <translation>Obligations chinoises</translation>
    </message>
    <message>
        <source>日本债券</source>
        <translation>Obligations japonaises</translation>
    </message>
    <message>
        <source>英国债券</source>
        <translation>Obligations britanniques</translation>
    </message>
    <message>
        <source>加拿大债券</source>
        <translation>Obligations canadiennes</translation>
    </message>
    <message>
        <source>澳大利亚债券</source>
        <translation>Obligations australiennes</translation>
    </message>
    <message>
        <source>俄罗斯债券</source>
        <translation>Obligations russes</translation>
    </message>
    <message>
        <source>纽西兰债券</source>
        <translation>Obligations néo-zélandaises</translation>
    </message>
    <message>
        <source>美国&amp;&amp;美联储</source>
        <translation>États-Unis &amp;&amp; Fed</translation>
    </message>
    <message>
        <source>欧洲&amp;&amp;欧洲央行</source>
        <translation>Europe &amp;&amp; BCE</translation>
    </message>
    <message>
        <source>中国&amp;&amp;中国央行</source>
        <translation>Chine &amp;&amp; PBOC</translation>
    </message>
    <message>
        <source>日本&amp;&amp;日本央行</source>
        <translation>Japon &amp;&amp; BoJ</translation>
    </message>
    <message>
        <source>英国&amp;&amp;英国央行</source>
        <translation>Royaume-Uni &amp;&amp; BoE</translation>
    </message>
    <message>
        <source>加拿大&amp;&amp;加拿大央行</source>
        <translation>Canada &amp;&amp; BdC</translation>
    </message>
    <message>
        <source>澳大利亚&amp;&amp;澳洲联储</source>
        <translation>Australie &amp;&amp; RBA</translation>
    </message>
    <message>
        <source>俄罗斯&amp;&amp;俄罗斯央行</source>
        <translation>Russie &amp;&amp; BCR</translation>
    </message>
    <message>
        <source>新西兰&amp;&amp;新西兰央行</source>
        <translation>Nouvelle-Zélande &amp;&amp; RBNZ</translation>
    </message>
    <message>
        <source>黄金</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>白银</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>铜</source>
        <translation>Cuivre</translation>
    </message>
    <message>
        <source>铂</source>
        <translation>Platine</translation>
    </message>
    <message>
        <source>钯</source>
        <translation>Palladium</translation>
    </message>
</context>
</TS>
