<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK" sourcelanguage="zh_CN">
<context>
    <name>CloseVerifyWindow</name>
    <message>
        <source>关闭选项</source>
        <translation>關閉選項</translation>
    </message>
    <message>
        <source>保持弹窗模式</source>
        <translation>保持彈窗模式</translation>
    </message>
    <message>
        <source>转入静默模式（关闭弹窗和声音）</source>
        <translation>轉入靜默模式（關閉彈窗和聲音）</translation>
    </message>
    <message>
        <source>直接退出</source>
        <translation>直接退出</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>VersionsWindow</name>
    <message>
        <source>版本信息</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>版本号：</source>
        <translation>版本號：</translation>
    </message>
    <message>
        <source>官方地址：</source>
        <translation>官方地址：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p, li { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;等线&apos;; font-size:9pt;&quot;&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;本次更新主要为以下内容：&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;1. 新增专家滚动、专家筛选、我的订阅功能&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;2. 新增脉冲闸门&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p, li { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;等线&apos;; font-size:9pt;&quot;&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;本次更新主要為以下內容：&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;1. 新增專家滾動、專家篩選、我的訂閱功能&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;2. 新增脈衝閘門&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SoftNewVersionIntroWindow</name>
    <message>
        <source>跳过</source>
        <translation>跳過</translation>
    </message>
    <message>
        <source>立即体验</source>
        <translation>立即體驗</translation>
    </message>
    <message>
        <source>开始体验</source>
        <translation>開始體驗</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>疾点神手  </source>
        <translation>疾點神手  </translation>
    </message>
    <message>
        <source>最大化   </source>
        <translation>最大化   </translation>
    </message>
    <message>
        <source>关于   </source>
        <translation>關於   </translation>
    </message>
    <message>
        <source>最小化   </source>
        <translation>最小化   </translation>
    </message>
    <message>
        <source>显示主程序   </source>
        <translation>顯示主程序   </translation>
    </message>
    <message>
        <source>退出   </source>
        <translation>退出   </translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation>系統提示</translation>
    </message>
    <message>
        <source>岚析坊 - 连接全球智慧</source>
        <translation>嵐析坊 - 連接全球智慧</translation>
    </message>
</context>
</TS>
