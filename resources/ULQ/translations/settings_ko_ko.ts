<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>CustomSetFuncOrderFormWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>功能定制</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>时区设置</source>
        <translation>시간대</translation>
    </message>
    <message>
        <source>来源订阅</source>
        <translation>구독</translation>
    </message>
    <message>
        <source>工具条:</source>
        <translation>도구 모음:</translation>
    </message>
    <message>
        <source>自动开启</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>手动开启</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>新闻提示声音:</source>
        <translation>뉴스 알림음:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>播</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>分屏位置:</source>
        <translation>화면 분할:</translation>
    </message>
    <message>
        <source>左分屏</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>右分屏</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>不分屏</source>
        <translation>분할 안 함</translation>
    </message>
    <message>
        <source>弹窗位置:</source>
        <translation>팝업 위치:</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>不弹窗</source>
        <translation>팝업 안 함</translation>
    </message>
    <message>
        <source>弹窗窗口显示时间:</source>
        <translation>팝업 표시 시간:</translation>
    </message>
    <message>
        <source>5秒</source>
        <translation>5초</translation>
    </message>
    <message>
        <source>10秒</source>
        <translation>10초</translation>
    </message>
    <message>
        <source>20秒</source>
        <translation>20초</translation>
    </message>
    <message>
        <source>30秒</source>
        <translation>30초</translation>
    </message>
    <message>
        <source>1分钟</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>一直停留</source>
        <translation>닫을 때까지</translation>
    </message>
    <message>
        <source>info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>弹窗内容定制: </source>
        <translation>팝업 내용: </translation>
    </message>
    <message>
        <source>岚析坊快讯</source>
        <translation>헤드라인</translation>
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
        <source>*只有被勾选的分类才会显示在弹窗中
*弹窗内容定制只支持全球直播栏目下被勾选的分类</source>
        <translation>*선택한 분류만 팝업에 표시됩니다
*실시간 뉴스에서 선택한 분류만 지원합니다</translation>
    </message>
    <message>
        <source>图</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Sychronized Time : 14:09</source>
        <translation>동기화 시간 : 14:09</translation>
    </message>
    <message>
        <source>自动同步时间</source>
        <translation>자동 시간 동기화</translation>
    </message>
    <message>
        <source>时区:</source>
        <translation>시간대:</translation>
    </message>
    <message>
        <source>夏令时:</source>
        <translation>서머타임:</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>daylight saving</comment>
        <translation>끔</translation>
    </message>
    <message>
        <source>开启</source>
        <comment>daylight saving</comment>
        <translation>켬</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>(当前时间与系统本地时间不匹配)</source>
        <translation>(시스템 현지 시간과 일치하지 않음)</translation>
    </message>
    <message>
        <source>我的订阅</source>
        <translation>내 구독</translation>
    </message>
    <message>
        <source>订阅专家</source>
        <translation>전문가</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>华语区专家</source>
        <translation>중국어권 전문가</translation>
    </message>
    <message>
        <source>英语区专家</source>
        <translation>영어권 전문가</translation>
    </message>
    <message>
        <source>法语区专家</source>
        <translation>프랑스어권 전문가</translation>
    </message>
    <message>
        <source>俄语区专家</source>
        <translation>러시아어권 전문가</translation>
    </message>
    <message>
        <source>西班牙语区专家</source>
        <translation>스페인어권 전문가</translation>
    </message>
    <message>
        <source>日语区专家</source>
        <translation>일본어권 전문가</translation>
    </message>
    <message>
        <source>韩语区专家</source>
        <translation>한국어권 전문가</translation>
    </message>
    <message>
        <source>意大利语区专家</source>
        <translation>이탈리아어권 전문가</translation>
    </message>
    <message>
        <source>德语区专家</source>
        <translation>독일어권 전문가</translation>
    </message>
    <message>
        <source>葡萄牙语区专家</source>
        <translation>포르투갈어권 전문가</translation>
    </message>
    <message>
        <source>请输入专家名称</source>
        <translation>전문가 이름 입력</translation>
    </message>
    <message>
        <source>未能读取您的订阅列表，暂时无法保存更改。保存或重新打开此页时将再次读取。</source>
        <translation>구독 목록을 불러오지 못해 아직 변경 사항을 저장할 수 없습니다. 저장하거나 이 페이지를 다시 열면 다시 불러옵니다.</translation>
    </message>
    <message>
        <source>订阅未保存：您的订阅列表尚未读取。</source>
        <translation>저장되지 않음: 구독 목록을 아직 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>订阅未保存：部分专家列表尚未读取。</source>
        <translation>저장되지 않음: 일부 전문가 목록을 아직 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>正在保存订阅…</source>
        <translation>구독을 저장하는 중…</translation>
    </message>
    <message>
        <source>订阅未保存，请稍后重试。</source>
        <translation>구독이 저장되지 않았습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>저장되었습니다!</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>同步时间 : </source>
        <translation>동기화 시간 : </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'微软雅黑';                                         font-size:12pt; color:#000000;"&gt;这是同步的时间。当它与您电脑上的时钟完全匹配，软件内的所有时间将以您的本地时间显示，从而免去了进行时间矫正&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'微软雅黑';                                         font-size:12pt; color:#000000;"&gt;동기화된 시간입니다. 컴퓨터의 시계와 정확히 일치하면 프로그램의 모든 시간이 현지 시간으로 표시되어 시간을 보정할 필요가 없습니다&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>VariousLanguageAreas</name>
    <message>
        <source>英语区专家</source>
        <translation>영어권 전문가</translation>
    </message>
    <message>
        <source>华语区专家</source>
        <translation>중국어권 전문가</translation>
    </message>
    <message>
        <source>法语区专家</source>
        <translation>프랑스어권 전문가</translation>
    </message>
    <message>
        <source>俄语区专家</source>
        <translation>러시아어권 전문가</translation>
    </message>
    <message>
        <source>日语区专家</source>
        <translation>일본어권 전문가</translation>
    </message>
    <message>
        <source>韩语区专家</source>
        <translation>한국어권 전문가</translation>
    </message>
    <message>
        <source>德语区专家</source>
        <translation>독일어권 전문가</translation>
    </message>
    <message>
        <source>西班牙语区专家</source>
        <translation>스페인어권 전문가</translation>
    </message>
    <message>
        <source>意大利语区专家</source>
        <translation>이탈리아어권 전문가</translation>
    </message>
    <message>
        <source>葡萄牙语区专家</source>
        <translation>포르투갈어권 전문가</translation>
    </message>
    <message>
        <source>马来语区专家</source>
        <translation>말레이어권 전문가</translation>
    </message>
    <message>
        <source>印尼语区专家</source>
        <translation>인도네시아어권 전문가</translation>
    </message>
</context>
</TS>
