<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>Clickwardenwindow</name>
    <message>
        <source>预设条件</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <source>触发值</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>选择瞄准器</source>
        <translation>Visiere wählen</translation>
    </message>
    <message>
        <source> 公布值 &gt; 预期值（前值）</source>
        <translation> Ist &gt; Erwartet (Vorher)</translation>
    </message>
    <message>
        <source> 公布值 &lt; 预期值（前值）</source>
        <translation> Ist &lt; Erwartet (Vorher)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;1.在疾点神手窗口，点击瞄准器，即可拖动瞄准器至点击目标位置&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;2.疾点神手将自动依次点击瞄准的位置1和位置2&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;3.如果您的交易平台只需一个步骤即可执行下单，那只需拖动一个瞄准器至点击目标位置即可&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;1. Klicken Sie im Clickwarden-Fenster auf ein Visier und ziehen Sie es auf die Stelle, die geklickt werden soll&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;2. Clickwarden klickt die Stellen 1 und 2 automatisch nacheinander an&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;3. Führt Ihre Handelsplattform eine Order mit einem einzigen Klick aus, genügt ein Visier auf der Klickstelle&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>等待执行</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>执行成功</source>
        <translation>Ausgeführt</translation>
    </message>
    <message>
        <source>执行失败</source>
        <translation>Nicht ausgeführt</translation>
    </message>
    <message>
        <source>此屏幕无法点击</source>
        <translation>Keine Klicks möglich</translation>
    </message>
    <message>
        <source>疾点神手</source>
        <translation>Clickwarden</translation>
    </message>
    <message>
        <source>大于预期瞄准器1</source>
        <translation>Höher: Visier 1</translation>
    </message>
    <message>
        <source>大于预期瞄准器2</source>
        <translation>Höher: Visier 2</translation>
    </message>
    <message>
        <source>小于预期瞄准器1</source>
        <translation>Tiefer: Visier 1</translation>
    </message>
    <message>
        <source>小于预期瞄准器2</source>
        <translation>Tiefer: Visier 2</translation>
    </message>
    <message>
        <source>瞄准器1</source>
        <translation>Visier 1</translation>
    </message>
    <message>
        <source>瞄准器2</source>
        <translation>Visier 2</translation>
    </message>
</context>
<context>
    <name>ChildPoswindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Visier</translation>
    </message>
    <message>
        <source>瞄准器1</source>
        <translation>Visier 1</translation>
    </message>
    <message>
        <source>瞄准器2</source>
        <translation>Visier 2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>大于预期瞄准器1</source>
        <translation>Höher: Visier 1</translation>
    </message>
    <message>
        <source>大于预期瞄准器2</source>
        <translation>Höher: Visier 2</translation>
    </message>
    <message>
        <source>小于预期瞄准器1</source>
        <translation>Tiefer: Visier 1</translation>
    </message>
    <message>
        <source>小于预期瞄准器2</source>
        <translation>Tiefer: Visier 2</translation>
    </message>
</context>
</TS>
