<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>CloseVerifyWindow</name>
    <message>
        <source>关闭选项</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>保持弹窗模式</source>
        <translation>알림 유지</translation>
    </message>
    <message>
        <source>转入静默模式（关闭弹窗和声音）</source>
        <translation>무음 모드(알림과
소리 끄기)</translation>
    </message>
    <message>
        <source>直接退出</source>
        <translation>바로 종료</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>VersionsWindow</name>
    <message>
        <source>版本信息</source>
        <translation>버전 정보</translation>
    </message>
    <message>
        <source>版本号：</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>官方地址：</source>
        <translation>웹사이트:  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p, li { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;等线&apos;; font-size:9pt;&quot;&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;本次更新主要为以下内容：&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;1. 新增专家滚动、专家筛选、我的订阅功能&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;2. 新增脉冲闸门&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p, li { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;等线&apos;; font-size:9pt;&quot;&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;이번 업데이트 내용:&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;1. 전문가 최근 업데이트, 전문가 필터, 내 구독 기능 추가&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;2. Pulsegate 추가&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SoftNewVersionIntroWindow</name>
    <message>
        <source>跳过</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>立即体验</source>
        <translation>바로 체험</translation>
    </message>
    <message>
        <source>开始体验</source>
        <translation>시작하기</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>疾点神手  </source>
        <translation>Clickwarden  </translation>
    </message>
    <message>
        <source>最大化   </source>
        <translation>최대화   </translation>
    </message>
    <message>
        <source>关于   </source>
        <translation>정보   </translation>
    </message>
    <message>
        <source>最小化   </source>
        <translation>최소화   </translation>
    </message>
    <message>
        <source>显示主程序   </source>
        <translation>메인 창   </translation>
    </message>
    <message>
        <source>退出   </source>
        <translation>종료   </translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>岚析坊 - 连接全球智慧</source>
        <translation>Talvero - 세계의 지혜를 잇다</translation>
    </message>
</context>
</TS>
