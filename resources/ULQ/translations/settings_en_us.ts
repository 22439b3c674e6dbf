<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CustomSetFuncOrderFormWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>功能定制</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>General</translation>
    </message>
    <message>
        <source>时区设置</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>来源订阅</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>工具条:</source>
        <translation>Toolbar:</translation>
    </message>
    <message>
        <source>自动开启</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>手动开启</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>新闻提示声音:</source>
        <translation>News sound:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>播</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>分屏位置:</source>
        <translation>Split view:</translation>
    </message>
    <message>
        <source>左分屏</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右分屏</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>不分屏</source>
        <translation>No split</translation>
    </message>
    <message>
        <source>弹窗位置:</source>
        <translation>Popup position:</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>不弹窗</source>
        <translation>None</translation>
    </message>
    <message>
        <source>弹窗窗口显示时间:</source>
        <translation>Popup display time:</translation>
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
        <translation>1 min</translation>
    </message>
    <message>
        <source>一直停留</source>
        <translation>Until closed</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>弹窗内容定制: </source>
        <translation>Popup content: </translation>
    </message>
    <message>
        <source>岚析坊快讯</source>
        <translation>Headlines</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Econ. Signals</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Macro Econ.</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Forex</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agriculture</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Bond</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>*只有被勾选的分类才会显示在弹窗中
*弹窗内容定制只支持全球直播栏目下被勾选的分类</source>
        <translation>*Only checked categories are shown in popups
*Only categories checked in the live feed count</translation>
    </message>
    <message>
        <source>图</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Sychronized Time : 14:09</source>
        <translation>Synchronized time : 14:09</translation>
    </message>
    <message>
        <source>自动同步时间</source>
        <translation>Sync time automatically</translation>
    </message>
    <message>
        <source>时区:</source>
        <translation>Time zone:</translation>
    </message>
    <message>
        <source>夏令时:</source>
        <translation>Daylight:</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>daylight saving</comment>
        <translation>Off</translation>
    </message>
    <message>
        <source>开启</source>
        <comment>daylight saving</comment>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>(当前时间与系统本地时间不匹配)</source>
        <translation>(Does not match your computer's local time)</translation>
    </message>
    <message>
        <source>我的订阅</source>
        <translation>My subscriptions</translation>
    </message>
    <message>
        <source>订阅专家</source>
        <translation>Experts</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>华语区专家</source>
        <translation>Chinese experts</translation>
    </message>
    <message>
        <source>英语区专家</source>
        <translation>English experts</translation>
    </message>
    <message>
        <source>法语区专家</source>
        <translation>French experts</translation>
    </message>
    <message>
        <source>俄语区专家</source>
        <translation>Russian experts</translation>
    </message>
    <message>
        <source>西班牙语区专家</source>
        <translation>Spanish experts</translation>
    </message>
    <message>
        <source>日语区专家</source>
        <translation>Japanese experts</translation>
    </message>
    <message>
        <source>韩语区专家</source>
        <translation>Korean experts</translation>
    </message>
    <message>
        <source>意大利语区专家</source>
        <translation>Italian experts</translation>
    </message>
    <message>
        <source>德语区专家</source>
        <translation>German experts</translation>
    </message>
    <message>
        <source>葡萄牙语区专家</source>
        <translation>Portuguese experts</translation>
    </message>
    <message>
        <source>请输入专家名称</source>
        <translation>Enter an expert's name</translation>
    </message>
    <message>
        <source>未能读取您的订阅列表，暂时无法保存更改。保存或重新打开此页时将再次读取。</source>
        <translation>Your subscription list could not be loaded, so changes cannot be saved yet. It is loaded again when you save or reopen this page.</translation>
    </message>
    <message>
        <source>订阅未保存：您的订阅列表尚未读取。</source>
        <translation>Not saved: your subscription list has not been loaded yet.</translation>
    </message>
    <message>
        <source>订阅未保存：部分专家列表尚未读取。</source>
        <translation>Not saved: some expert lists have not been loaded yet.</translation>
    </message>
    <message>
        <source>正在保存订阅…</source>
        <translation>Saving subscriptions…</translation>
    </message>
    <message>
        <source>订阅未保存，请稍后重试。</source>
        <translation>Subscriptions not saved. Please try again later.</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Saved!</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>同步时间 : </source>
        <translation>Synchronized time : </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'微软雅黑';                                         font-size:12pt; color:#000000;"&gt;这是同步的时间。当它与您电脑上的时钟完全匹配，软件内的所有时间将以您的本地时间显示，从而免去了进行时间矫正&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'微软雅黑';                                         font-size:12pt; color:#000000;"&gt;This is the synchronized time. When it matches the clock on your computer exactly, all times in the software are shown in your local time, so no time correction is needed&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>VariousLanguageAreas</name>
    <message>
        <source>英语区专家</source>
        <translation>English experts</translation>
    </message>
    <message>
        <source>华语区专家</source>
        <translation>Chinese experts</translation>
    </message>
    <message>
        <source>法语区专家</source>
        <translation>French experts</translation>
    </message>
    <message>
        <source>俄语区专家</source>
        <translation>Russian experts</translation>
    </message>
    <message>
        <source>日语区专家</source>
        <translation>Japanese experts</translation>
    </message>
    <message>
        <source>韩语区专家</source>
        <translation>Korean experts</translation>
    </message>
    <message>
        <source>德语区专家</source>
        <translation>German experts</translation>
    </message>
    <message>
        <source>西班牙语区专家</source>
        <translation>Spanish experts</translation>
    </message>
    <message>
        <source>意大利语区专家</source>
        <translation>Italian experts</translation>
    </message>
    <message>
        <source>葡萄牙语区专家</source>
        <translation>Portuguese experts</translation>
    </message>
    <message>
        <source>马来语区专家</source>
        <translation>Malaysian experts</translation>
    </message>
    <message>
        <source>印尼语区专家</source>
        <translation>Indonesian experts</translation>
    </message>
</context>
</TS>
