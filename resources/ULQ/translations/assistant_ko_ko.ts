<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>Clickwardenwindow</name>
    <message>
        <source>预设条件</source>
        <translation>사전 조건</translation>
    </message>
    <message>
        <source>触发值</source>
        <translation>트리거 값</translation>
    </message>
    <message>
        <source>选择瞄准器</source>
        <translation>조준기 선택</translation>
    </message>
    <message>
        <source> 公布值 &gt; 预期值（前值）</source>
        <translation> 실제 &gt; 예상(이전)</translation>
    </message>
    <message>
        <source> 公布值 &lt; 预期值（前值）</source>
        <translation> 실제 &lt; 예상(이전)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;1.在疾点神手窗口，点击瞄准器，即可拖动瞄准器至点击目标位置&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;2.疾点神手将自动依次点击瞄准的位置1和位置2&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;3.如果您的交易平台只需一个步骤即可执行下单，那只需拖动一个瞄准器至点击目标位置即可&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;1. Clickwarden 창에서 조준기를 클릭한 뒤 클릭할 위치로 드래그하세요&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;2. Clickwarden이 위치 1과 위치 2를 차례로 자동 클릭합니다&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;3. 거래 플랫폼에서 한 번에 주문이 실행된다면 조준기 하나만 클릭할 위치로 드래그하면 됩니다&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>설정 저장</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>等待执行</source>
        <translation>실행 대기</translation>
    </message>
    <message>
        <source>执行成功</source>
        <translation>실행 완료</translation>
    </message>
    <message>
        <source>执行失败</source>
        <translation>실행 실패</translation>
    </message>
    <message>
        <source>此屏幕无法点击</source>
        <translation>이 화면은 클릭 불가</translation>
    </message>
    <message>
        <source>疾点神手</source>
        <translation>Clickwarden</translation>
    </message>
    <message>
        <source>大于预期瞄准器1</source>
        <translation>상회 조준기1</translation>
    </message>
    <message>
        <source>大于预期瞄准器2</source>
        <translation>상회 조준기2</translation>
    </message>
    <message>
        <source>小于预期瞄准器1</source>
        <translation>하회 조준기1</translation>
    </message>
    <message>
        <source>小于预期瞄准器2</source>
        <translation>하회 조준기2</translation>
    </message>
    <message>
        <source>瞄准器1</source>
        <translation>조준기1</translation>
    </message>
    <message>
        <source>瞄准器2</source>
        <translation>조준기2</translation>
    </message>
</context>
<context>
    <name>ChildPoswindow</name>
    <message>
        <source>MainWindow</source>
        <translation>조준기</translation>
    </message>
    <message>
        <source>瞄准器1</source>
        <translation>조준기1</translation>
    </message>
    <message>
        <source>瞄准器2</source>
        <translation>조준기2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>大于预期瞄准器1</source>
        <translation>상회 조준기1</translation>
    </message>
    <message>
        <source>大于预期瞄准器2</source>
        <translation>상회 조준기2</translation>
    </message>
    <message>
        <source>小于预期瞄准器1</source>
        <translation>하회 조준기1</translation>
    </message>
    <message>
        <source>小于预期瞄准器2</source>
        <translation>하회 조준기2</translation>
    </message>
</context>
</TS>
