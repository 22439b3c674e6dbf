<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>CustomSetFuncOrderFormWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>功能定制</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>时区设置</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>来源订阅</source>
        <translation>Abonnements</translation>
    </message>
    <message>
        <source>工具条:</source>
        <translation>Nachrichtenleiste:</translation>
    </message>
    <message>
        <source>自动开启</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>手动开启</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>新闻提示声音:</source>
        <translation>Nachrichtenton:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>播</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>分屏位置:</source>
        <translation>Geteilte Ansicht:</translation>
    </message>
    <message>
        <source>左分屏</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>右分屏</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>不分屏</source>
        <translation>Nicht teilen</translation>
    </message>
    <message>
        <source>弹窗位置:</source>
        <translation>Popup-Position:</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>不弹窗</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>弹窗窗口显示时间:</source>
        <translation>Anzeigedauer:</translation>
    </message>
    <message>
        <source>5秒</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>10秒</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>20秒</source>
        <translation>20 s</translation>
    </message>
    <message>
        <source>30秒</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>1分钟</source>
        <translation>1 Min.</translation>
    </message>
    <message>
        <source>一直停留</source>
        <translation>Dauerhaft</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>弹窗内容定制: </source>
        <translation>Popup-Inhalt: </translation>
    </message>
    <message>
        <source>岚析坊快讯</source>
        <translation>Top-News</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Konjunktur</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Devisen</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Metalle</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agrar</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Anleihen</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Aktien</translation>
    </message>
    <message>
        <source>*只有被勾选的分类才会显示在弹窗中
*弹窗内容定制只支持全球直播栏目下被勾选的分类</source>
        <translation>*Nur markierte Kategorien erscheinen im Popup
*Nur im Live-Feed markierte Kategorien zählen</translation>
    </message>
    <message>
        <source>图</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Sychronized Time : 14:09</source>
        <translation>Synchronisierte Zeit : 14:09</translation>
    </message>
    <message>
        <source>自动同步时间</source>
        <translation>Automatisch abgleichen</translation>
    </message>
    <message>
        <source>时区:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>夏令时:</source>
        <translation>Sommerzeit:</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>daylight saving</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>开启</source>
        <comment>daylight saving</comment>
        <translation>Ein</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>(当前时间与系统本地时间不匹配)</source>
        <translation>(Weicht von der Ortszeit des Systems ab)</translation>
    </message>
    <message>
        <source>我的订阅</source>
        <translation>Meine Abos</translation>
    </message>
    <message>
        <source>订阅专家</source>
        <translation>Experten</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>华语区专家</source>
        <translation>Chinesische Experten</translation>
    </message>
    <message>
        <source>英语区专家</source>
        <translation>Englische Experten</translation>
    </message>
    <message>
        <source>法语区专家</source>
        <translation>Französische Experten</translation>
    </message>
    <message>
        <source>俄语区专家</source>
        <translation>Russische Experten</translation>
    </message>
    <message>
        <source>西班牙语区专家</source>
        <translation>Spanische Experten</translation>
    </message>
    <message>
        <source>日语区专家</source>
        <translation>Japanische Experten</translation>
    </message>
    <message>
        <source>韩语区专家</source>
        <translation>Koreanische Experten</translation>
    </message>
    <message>
        <source>意大利语区专家</source>
        <translation>Italienische Experten</translation>
    </message>
    <message>
        <source>德语区专家</source>
        <translation>Deutsche Experten</translation>
    </message>
    <message>
        <source>葡萄牙语区专家</source>
        <translation>Portugiesische Experten</translation>
    </message>
    <message>
        <source>请输入专家名称</source>
        <translation>Name des Experten</translation>
    </message>
    <message>
        <source>未能读取您的订阅列表，暂时无法保存更改。保存或重新打开此页时将再次读取。</source>
        <translation>Ihre Abonnementliste konnte nicht geladen werden, daher können Änderungen noch nicht gespeichert werden. Sie wird beim Speichern oder erneuten Öffnen dieser Seite neu geladen.</translation>
    </message>
    <message>
        <source>订阅未保存：您的订阅列表尚未读取。</source>
        <translation>Nicht gespeichert: Ihre Abonnementliste wurde noch nicht geladen.</translation>
    </message>
    <message>
        <source>订阅未保存：部分专家列表尚未读取。</source>
        <translation>Nicht gespeichert: Einige Expertenlisten wurden noch nicht geladen.</translation>
    </message>
    <message>
        <source>正在保存订阅…</source>
        <translation>Abonnements werden gespeichert…</translation>
    </message>
    <message>
        <source>订阅未保存，请稍后重试。</source>
        <translation>Abonnements nicht gespeichert. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Gespeichert!</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>同步时间 : </source>
        <translation>Synchronisierte Zeit : </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'微软雅黑';                                         font-size:12pt; color:#000000;"&gt;这是同步的时间。当它与您电脑上的时钟完全匹配，软件内的所有时间将以您的本地时间显示，从而免去了进行时间矫正&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'微软雅黑';                                         font-size:12pt; color:#000000;"&gt;Dies ist die synchronisierte Zeit. Stimmt sie genau mit der Uhr Ihres Computers überein, werden alle Zeiten im Programm in Ihrer Ortszeit angezeigt und müssen nicht korrigiert werden&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>VariousLanguageAreas</name>
    <message>
        <source>英语区专家</source>
        <translation>Englische Experten</translation>
    </message>
    <message>
        <source>华语区专家</source>
        <translation>Chinesische Experten</translation>
    </message>
    <message>
        <source>法语区专家</source>
        <translation>Französische Experten</translation>
    </message>
    <message>
        <source>俄语区专家</source>
        <translation>Russische Experten</translation>
    </message>
    <message>
        <source>日语区专家</source>
        <translation>Japanische Experten</translation>
    </message>
    <message>
        <source>韩语区专家</source>
        <translation>Koreanische Experten</translation>
    </message>
    <message>
        <source>德语区专家</source>
        <translation>Deutsche Experten</translation>
    </message>
    <message>
        <source>西班牙语区专家</source>
        <translation>Spanische Experten</translation>
    </message>
    <message>
        <source>意大利语区专家</source>
        <translation>Italienische Experten</translation>
    </message>
    <message>
        <source>葡萄牙语区专家</source>
        <translation>Portugiesische Experten</translation>
    </message>
    <message>
        <source>马来语区专家</source>
        <translation>Malaiische Experten</translation>
    </message>
    <message>
        <source>印尼语区专家</source>
        <translation>Indonesische Experten</translation>
    </message>
</context>
</TS>
