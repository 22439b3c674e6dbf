<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>岚析坊快讯</source>
        <translation>Headline News</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Macro Economy</translation>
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
        <source>    桌面通知</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source> 分   屏  </source>
        <translation>Split View</translation>
    </message>
    <message>
        <source>疾点神手</source>
        <translation>Clickwarden</translation>
    </message>
    <message>
        <source>功能定制</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>工 具 条 </source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>专家平台</source>
        <translation>Professional Platform</translation>
    </message>
    <message>
        <source>脉冲闸门</source>
        <translation>Pulsegate  </translation>
    </message>
    <message>
        <source>财经日历</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>实时行情</source>
        <translation>Markets</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Econ. Signals</translation>
    </message>
    <message>
        <source>每日要闻</source>
        <translation>Top Stories</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>About Us</translation>
    </message>
    <message>
        <source>投稿</source>
        <translation>Contribution</translation>
    </message>
    <message>
        <source>岚析坊</source>
        <translation>Talvero</translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>岚析坊 - 连接全球智慧</source>
        <translation>Talvero - Connect Global Intelligence</translation>
    </message>
    <message>
        <source>疾点神手  </source>
        <translation>Clickwarden</translation>
    </message>
    <message>
        <source>最大化   </source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>关于   </source>
        <translation>About</translation>
    </message>
    <message>
        <source>最小化   </source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>显示主程序   </source>
        <translation>Main Window</translation>
    </message>
    <message>
        <source>退出   </source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>:/img/logo_zh_cn.png</source>
        <translation>:/img/logo_en_us.png</translation>
    </message>
</context>
<context>
    <name>CloseVerifyWindow</name>
    <message>
        <source>关闭选项</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>保持弹窗模式</source>
        <translation>News Notification model</translation>
    </message>
    <message>
        <source>转入静默模式（关闭弹窗和声音）</source>
        <translation>Silent model (close News
Notification and alerts)</translation>
    </message>
    <message>
        <source>直接退出</source>
        <translation>Log off</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>:/img/logo_zh_cn.png</source>
        <translation>:/img/logo_en_us.png</translation>
    </message>
</context>
<context>
    <name>VersionsWindow</name>
    <message>
        <source>版本信息</source>
        <translation>About</translation>
    </message>
    <message>
        <source>版本号：</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>官方地址：</source>
        <translation>Website:  </translation>
    </message>
    <message>
        <source>:/img/logo_zh_cn.png</source>
        <translation>:/img/logo_en_us.png</translation>
    </message>
</context>
<context>
    <name>SoftNewVersionIntroWindow</name>
    <message>
        <source>跳过</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>立即体验</source>
        <translation>Try Start </translation>
    </message>
    <message>
        <source>开始体验</source>
        <translation>Try Now </translation>
    </message>
</context>
<context>
    <name>Miniwindow</name>
    <message>
        <source>直播</source>
        <translation>News Feed</translation>
    </message>
    <message>
        <source>日历</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>行情</source>
        <translation>Markets</translation>
    </message>
    <message>
        <source>:/img/logo_zh_cn.png</source>
        <translation>:/img/logo_en_us.png</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Stocks</translation>
    </message>
    <message>
        <source>行业报道</source>
        <translation>Industry</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>详情页</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>关闭选项</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>:/img/item_gongnengdingzhi_text_chs.png</source>
        <translation>:/img/item_gongnengdingzhi_text_chs.png</translation>
    </message>
    <message>
        <source>:/img/item_minimoshi_text_chn.png</source>
        <translation>:/img/item_minimoshi_text_chn.png</translation>
    </message>
    <message>
        <source>:/img/item_toolbar_text_chn.png</source>
        <translation>:/img/item_toolbar_text_chn.png</translation>
    </message>
    <message>
        <source>:/img/item_subscribe_text_chn.png</source>
        <translation>:/img/item_subscribe_text_chn.png</translation>
    </message>
</context>
<context>
    <name>VersionsWindow</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p, li { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;等线&apos;; font-size:9pt;&quot;&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;本次更新主要为以下内容：&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;1. 新增专家滚动、专家筛选、我的订阅功能&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;2. 新增脉冲闸门&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p, li { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;等线&apos;; font-size:9pt;&quot;&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;New updates:&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;1. Add recent updates, experts filter, my subscription&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Miniwindow</name>
    <message>
        <source>Miniwindow</source>
        <translation>Split View</translation>
    </message>
</context>
</TS>
