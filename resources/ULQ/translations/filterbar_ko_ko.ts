<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>NewsFeedWidget</name>
    <message>
        <source>▼  All</source>
        <translation>▼  전체</translation>
    </message>
    <message>
        <source>岚析坊快讯</source>
        <translation>헤드라인 뉴스</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>경제 신호</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>거시경제</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>외환</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>금속</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>농산물</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>채권</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>글로벌 증시</translation>
    </message>
    <message>
        <source>▼ All</source>
        <translation>▼ 전체</translation>
    </message>
</context>
<context>
    <name>NewsFeedExpandWidget</name>
    <message>
        <source>岚析坊快讯</source>
        <translation>헤드라인 뉴스</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>경제 신호</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>거시경제</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>외환</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>금속</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>농산물</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>채권</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>글로벌 증시</translation>
    </message>
    <message>
        <source>上下拖动可灵活排序</source>
        <translation>위아래로 끌어 순서 변경</translation>
    </message>
    <message>
        <source>美元</source>
        <translation>미국 달러</translation>
    </message>
    <message>
        <source>欧元</source>
        <translation>유로</translation>
    </message>
    <message>
        <source>英镑</source>
        <translation>영국 파운드</translation>
    </message>
    <message>
        <source>人民币</source>
        <translation>위안화</translation>
    </message>
    <message>
        <source>日元</source>
        <translation>엔화</translation>
    </message>
    <message>
        <source>加元</source>
        <translation>캐나다 달러</translation>
    </message>
    <message>
        <source>瑞郎</source>
        <translation>스위스 프랑</translation>
    </message>
    <message>
        <source>纽元</source>
        <translation>뉴질랜드 달러</translation>
    </message>
    <message>
        <source>澳元</source>
        <translation>호주 달러</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>石油</source>
        <translation>원유</translation>
    </message>
    <message>
        <source>天然气</source>
        <translation>천연가스</translation>
    </message>
    <message>
        <source>美国债券</source>
        <translation>미국 채권</translation>
    </message>
    <message>
        <source>欧洲债券</source>
        <translation>유럽 채권</translation>
    </message>
    <message>
        <source>中国债券</source>
        <translation>중국 채권</translation>
    </message>
    <message>
        <source>日本债券</source>
        <translation>일본 채권</translation>
    </message>
    <message>
        <source>英国债券</source>
        <translation>영국 채권</translation>
    </message>
    <message>
        <source>加拿大债券</source>
        <translation>캐나다 채권</translation>
    </message>
    <message>
        <source>澳大利亚债券</source>
        <translation>호주 채권</translation>
    </message>
    <message>
        <source>俄罗斯债券</source>
        <translation>러시아 채권</translation>
    </message>
    <message>
        <source>纽西兰债券</source>
        <translation>뉴질랜드 채권</translation>
    </message>
    <message>
        <source>美国&amp;&amp;美联储</source>
        <translation>미국&amp;&amp;연준</translation>
    </message>
    <message>
        <source>欧洲&amp;&amp;欧洲央行</source>
        <translation>유럽&amp;&amp;ECB</translation>
    </message>
    <message>
        <source>中国&amp;&amp;中国央行</source>
        <translation>중국&amp;&amp;인민은행</translation>
    </message>
    <message>
        <source>日本&amp;&amp;日本央行</source>
        <translation>일본&amp;&amp;일본은행</translation>
    </message>
    <message>
        <source>英国&amp;&amp;英国央行</source>
        <translation>영국&amp;&amp;영란은행</translation>
    </message>
    <message>
        <source>加拿大&amp;&amp;加拿大央行</source>
        <translation>캐나다&amp;&amp;캐나다은행</translation>
    </message>
    <message>
        <source>澳大利亚&amp;&amp;澳洲联储</source>
        <translation>호주&amp;&amp;RBA</translation>
    </message>
    <message>
        <source>俄罗斯&amp;&amp;俄罗斯央行</source>
        <translation>러시아&amp;&amp;러시아 중앙은행</translation>
    </message>
    <message>
        <source>新西兰&amp;&amp;新西兰央行</source>
        <translation>뉴질랜드&amp;&amp;RBNZ</translation>
    </message>
    <message>
        <source>黄金</source>
        <translation>금</translation>
    </message>
    <message>
        <source>白银</source>
        <translation>은</translation>
    </message>
    <message>
        <source>铜</source>
        <translation>구리</translation>
    </message>
    <message>
        <source>铂</source>
        <translation>백금</translation>
    </message>
    <message>
        <source>钯</source>
        <translation>팔라듐</translation>
    </message>
</context>
</TS>
