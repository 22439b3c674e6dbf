<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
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
            <source>&lt;html&gt;&lt;head&gt;&lt;style type="text/css"&gt;p, li { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'等线'; font-size:9pt;"&gt;&lt;p style="-qt-paragraph-type:empty; margin:0px;"&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;本次更新主要为以下内容：&lt;/p&gt;&lt;p style="-qt-paragraph-type:empty; margin:0px;"&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style="margin-bottom:5px;"&gt;1. 新增专家滚动、专家筛选、我的订阅功能&lt;/p&gt;&lt;p style="margin-bottom:5px;"&gt;2. 新增脉冲闸门&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head&gt;&lt;style type="text/css"&gt;p, li { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'等线'; font-size:9pt;"&gt;&lt;p style="-qt-paragraph-type:empty; margin:0px;"&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style="margin:0px;"&gt;New updates:&lt;/p&gt;&lt;p style="-qt-paragraph-type:empty; margin:0px;"&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style="margin-bottom:5px;"&gt;1. Add recent updates, experts filter, my subscription&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <name>MainWindow</name>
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
            <source>系统提示</source>
            <translation>Notice</translation>
        </message>
        <message>
            <source>岚析坊 - 连接全球智慧</source>
            <translation>Talvero - Connect Global Intelligence</translation>
        </message>
    </context>
</TS>
