<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>CloseVerifyWindow</name>
    <message>
        <source>关闭选项</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>保持弹窗模式</source>
        <translation>通知を続ける</translation>
    </message>
    <message>
        <source>转入静默模式（关闭弹窗和声音）</source>
        <translation>サイレントモード（通知と
音をオフ）</translation>
    </message>
    <message>
        <source>直接退出</source>
        <translation>終了する</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>VersionsWindow</name>
    <message>
        <source>版本信息</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>版本号：</source>
        <translation>バージョン：</translation>
    </message>
    <message>
        <source>官方地址：</source>
        <translation>公式サイト：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p, li { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;等线&apos;; font-size:9pt;&quot;&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;本次更新主要为以下内容：&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;1. 新增专家滚动、专家筛选、我的订阅功能&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;2. 新增脉冲闸门&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p, li { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;等线&apos;; font-size:9pt;&quot;&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;今回の更新内容：&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;1. 専門家の新着順、専門家の絞り込み、マイ購読を追加&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;2. Pulsegate を追加&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SoftNewVersionIntroWindow</name>
    <message>
        <source>跳过</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>立即体验</source>
        <translation>今すぐ試す</translation>
    </message>
    <message>
        <source>开始体验</source>
        <translation>始める</translation>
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
        <translation>最大化   </translation>
    </message>
    <message>
        <source>关于   </source>
        <translation>バージョン情報   </translation>
    </message>
    <message>
        <source>最小化   </source>
        <translation>最小化   </translation>
    </message>
    <message>
        <source>显示主程序   </source>
        <translation>メイン画面   </translation>
    </message>
    <message>
        <source>退出   </source>
        <translation>終了   </translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>岚析坊 - 连接全球智慧</source>
        <translation>Talvero - 世界の知見とつながる</translation>
    </message>
</context>
</TS>
