<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>Clickwardenwindow</name>
    <message>
        <source>预设条件</source>
        <translation>設定条件</translation>
    </message>
    <message>
        <source>触发值</source>
        <translation>トリガー値</translation>
    </message>
    <message>
        <source>选择瞄准器</source>
        <translation>照準器の選択</translation>
    </message>
    <message>
        <source> 公布值 &gt; 预期值（前值）</source>
        <translation> 結果 &gt; 予想（前回）</translation>
    </message>
    <message>
        <source> 公布值 &lt; 预期值（前值）</source>
        <translation> 結果 &lt; 予想（前回）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;1.在疾点神手窗口，点击瞄准器，即可拖动瞄准器至点击目标位置&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;2.疾点神手将自动依次点击瞄准的位置1和位置2&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;3.如果您的交易平台只需一个步骤即可执行下单，那只需拖动一个瞄准器至点击目标位置即可&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;1.Clickwarden ウィンドウで照準器をクリックし、クリックしたい位置までドラッグします&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;2.Clickwarden が位置1と位置2を順番に自動でクリックします&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;3.取引プラットフォームが1回の操作で注文できる場合は、照準器を1つだけクリック位置にドラッグしてください&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>等待执行</source>
        <translation>実行待ち</translation>
    </message>
    <message>
        <source>执行成功</source>
        <translation>実行完了</translation>
    </message>
    <message>
        <source>执行失败</source>
        <translation>実行失敗</translation>
    </message>
    <message>
        <source>此屏幕无法点击</source>
        <translation>この画面はクリック不可</translation>
    </message>
    <message>
        <source>疾点神手</source>
        <translation>Clickwarden</translation>
    </message>
    <message>
        <source>大于预期瞄准器1</source>
        <translation>上振れ 照準器1</translation>
    </message>
    <message>
        <source>大于预期瞄准器2</source>
        <translation>上振れ 照準器2</translation>
    </message>
    <message>
        <source>小于预期瞄准器1</source>
        <translation>下振れ 照準器1</translation>
    </message>
    <message>
        <source>小于预期瞄准器2</source>
        <translation>下振れ 照準器2</translation>
    </message>
    <message>
        <source>瞄准器1</source>
        <translation>照準器1</translation>
    </message>
    <message>
        <source>瞄准器2</source>
        <translation>照準器2</translation>
    </message>
</context>
<context>
    <name>ChildPoswindow</name>
    <message>
        <source>MainWindow</source>
        <translation>照準器</translation>
    </message>
    <message>
        <source>瞄准器1</source>
        <translation>照準器1</translation>
    </message>
    <message>
        <source>瞄准器2</source>
        <translation>照準器2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>大于预期瞄准器1</source>
        <translation>上振れ 照準器1</translation>
    </message>
    <message>
        <source>大于预期瞄准器2</source>
        <translation>上振れ 照準器2</translation>
    </message>
    <message>
        <source>小于预期瞄准器1</source>
        <translation>下振れ 照準器1</translation>
    </message>
    <message>
        <source>小于预期瞄准器2</source>
        <translation>下振れ 照準器2</translation>
    </message>
</context>
</TS>
