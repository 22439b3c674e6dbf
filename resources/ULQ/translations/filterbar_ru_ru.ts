<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>NewsFeedWidget</name>
    <message>
        <source>▼  All</source>
        <translation>▼  Все</translation>
    </message>
    <message>
        <source>岚析坊快讯</source>
        <translation>Главные новости</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Экономические сигналы</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Макроэкономика</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Форекс</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Металлы</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Агро</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Облигации</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Акции</translation>
    </message>
    <message>
        <source>▼ All</source>
        <translation>▼ Все</translation>
    </message>
</context>
<context>
    <name>NewsFeedExpandWidget</name>
    <message>
        <source>岚析坊快讯</source>
        <translation>Главные новости</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Экономические сигналы</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Макроэкономика</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Форекс</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Металлы</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Агро</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Облигации</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Акции</translation>
    </message>
    <message>
        <source>上下拖动可灵活排序</source>
        <translation>Перетащите, чтобы
изменить порядок</translation>
    </message>
    <message>
        <source>美元</source>
        <translation>Доллар США</translation>
    </message>
    <message>
        <source>欧元</source>
        <translation>Евро</translation>
    </message>
    <message>
        <source>英镑</source>
        <translation>Фунт стерлингов</translation>
    </message>
    <message>
        <source>人民币</source>
        <translation>Юань</translation>
    </message>
    <message>
        <source>日元</source>
        <translation>Иена</translation>
    </message>
    <message>
        <source>加元</source>
        <translation>Канадский доллар</translation>
    </message>
    <message>
        <source>瑞郎</source>
        <translation>Швейцарский франк</translation>
    </message>
    <message>
        <source>纽元</source>
        <translation>Новозеландский доллар</translation>
    </message>
    <message>
        <source>澳元</source>
        <translation>Австралийский доллар</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>石油</source>
        <translation>Нефть</translation>
    </message>
    <message>
        <source>天然气</source>
        <translation>Природный газ</translation>
    </message>
    <message>
        <source>美国债券</source>
        <translation>Облигации США</translation>
    </message>
    <message>
        <source>欧洲债券</source>
        <translation>Европейские облигации</translation>
    </message>
    <message>
        <source>中国债券</source>
        <translation>Облигации Китая</translation>
    </message>
    <message>
        <source>日本债券</source>
        <translation>Облигации Японии</translation>
    </message>
    <message>
        <source>英国债券</source>
        <translation>Облигации Великобритании</translation>
    </message>
    <message>
        <source>加拿大债券</source>
        <translation>Облигации Канады</translation>
    </message>
    <message>
        <source>澳大利亚债券</source>
        <translation>Облигации Австралии</translation>
    </message>
    <message>
        <source>俄罗斯债券</source>
        <translation>Облигации России</translation>
    </message>
    <message>
        <source>纽西兰债券</source>
        <translation>Облигации Новой Зеландии</translation>
    </message>
    <message>
        <source>美国&amp;&amp;美联储</source>
        <translation>США &amp;&amp; ФРС</translation>
    </message>
    <message>
        <source>欧洲&amp;&amp;欧洲央行</source>
        <translation>Европа &amp;&amp; ЕЦБ</translation>
    </message>
    <message>
        <source>中国&amp;&amp;中国央行</source>
        <translation>Китай &amp;&amp; НБК</translation>
    </message>
    <message>
        <source>日本&amp;&amp;日本央行</source>
        <translation>Япония &amp;&amp; Банк Японии</translation>
    </message>
    <message>
        <source>英国&amp;&amp;英国央行</source>
        <translation>Великобритания &amp;&amp; Банк Англии</translation>
    </message>
    <message>
        <source>加拿大&amp;&amp;加拿大央行</source>
        <translation>Канада &amp;&amp; Банк Канады</translation>
    </message>
    <message>
        <source>澳大利亚&amp;&amp;澳洲联储</source>
        <translation>Австралия &amp;&amp; РБА</translation>
    </message>
    <message>
        <source>俄罗斯&amp;&amp;俄罗斯央行</source>
        <translation>Россия &amp;&amp; ЦБ РФ</translation>
    </message>
    <message>
        <source>新西兰&amp;&amp;新西兰央行</source>
        <translation>Новая Зеландия &amp;&amp; РБНЗ</translation>
    </message>
    <message>
        <source>黄金</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>白银</source>
        <translation>Серебро</translation>
    </message>
    <message>
        <source>铜</source>
        <translation>Медь</translation>
    </message>
    <message>
        <source>铂</source>
        <translation>Платина</translation>
    </message>
    <message>
        <source>钯</source>
        <translation>Палладий</translation>
    </message>
</context>
</TS>
