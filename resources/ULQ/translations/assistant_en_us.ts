<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>Clickwardenwindow</name>
    <message>
        <source>预设条件</source>
        <translation>Preset condition</translation>
    </message>
    <message>
        <source>触发值</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>选择瞄准器</source>
        <translation>Choose sights</translation>
    </message>
    <message>
        <source> 公布值 &gt; 预期值（前值）</source>
        <translation> Actual &gt; Exp. (Prev.)</translation>
    </message>
    <message>
        <source> 公布值 &lt; 预期值（前值）</source>
        <translation> Actual &lt; Exp. (Prev.)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;1.在疾点神手窗口，点击瞄准器，即可拖动瞄准器至点击目标位置&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;2.疾点神手将自动依次点击瞄准的位置1和位置2&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;3.如果您的交易平台只需一个步骤即可执行下单，那只需拖动一个瞄准器至点击目标位置即可&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;1. In the Clickwarden window, click a sight and drag it onto the position to be clicked&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;2. Clickwarden clicks the aimed positions 1 and 2 in turn&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;3. If your trading platform places an order in a single step, drag just one sight onto the position to be clicked&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Save parameters</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>等待执行</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>执行成功</source>
        <translation>Executed</translation>
    </message>
    <message>
        <source>执行失败</source>
        <translation>Not executed</translation>
    </message>
    <message>
        <source>此屏幕无法点击</source>
        <translation>No clicks on this display</translation>
    </message>
    <message>
        <source>疾点神手</source>
        <translation>Clickwarden</translation>
    </message>
    <message>
        <source>大于预期瞄准器1</source>
        <translation>Above: Sight 1</translation>
    </message>
    <message>
        <source>大于预期瞄准器2</source>
        <translation>Above: Sight 2</translation>
    </message>
    <message>
        <source>小于预期瞄准器1</source>
        <translation>Below: Sight 1</translation>
    </message>
    <message>
        <source>小于预期瞄准器2</source>
        <translation>Below: Sight 2</translation>
    </message>
    <message>
        <source>瞄准器1</source>
        <translation>Sight 1</translation>
    </message>
    <message>
        <source>瞄准器2</source>
        <translation>Sight 2</translation>
    </message>
</context>
<context>
    <name>ChildPoswindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Sight</translation>
    </message>
    <message>
        <source>瞄准器1</source>
        <translation>Sight 1</translation>
    </message>
    <message>
        <source>瞄准器2</source>
        <translation>Sight 2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>大于预期瞄准器1</source>
        <translation>Above: Sight 1</translation>
    </message>
    <message>
        <source>大于预期瞄准器2</source>
        <translation>Above: Sight 2</translation>
    </message>
    <message>
        <source>小于预期瞄准器1</source>
        <translation>Below: Sight 1</translation>
    </message>
    <message>
        <source>小于预期瞄准器2</source>
        <translation>Below: Sight 2</translation>
    </message>
</context>
</TS>
