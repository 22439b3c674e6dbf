<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>Clickwardenwindow</name>
    <message>
        <source>预设条件</source>
        <translation>Condición prefijada</translation>
    </message>
    <message>
        <source>触发值</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>选择瞄准器</source>
        <translation>Elegir miras</translation>
    </message>
    <message>
        <source> 公布值 &gt; 预期值（前值）</source>
        <translation> Real &gt; Previsto (Ant.)</translation>
    </message>
    <message>
        <source> 公布值 &lt; 预期值（前值）</source>
        <translation> Real &lt; Previsto (Ant.)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;1.在疾点神手窗口，点击瞄准器，即可拖动瞄准器至点击目标位置&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;2.疾点神手将自动依次点击瞄准的位置1和位置2&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;3.如果您的交易平台只需一个步骤即可执行下单，那只需拖动一个瞄准器至点击目标位置即可&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;1. En la ventana de Clickwarden, haga clic en una mira y arrástrela hasta la posición donde hacer clic&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;2. Clickwarden hace clic automáticamente en las posiciones 1 y 2, una tras otra&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;3. Si su plataforma de trading ejecuta una orden en un solo paso, basta con arrastrar una mira a la posición donde hacer clic&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>等待执行</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>执行成功</source>
        <translation>Ejecutado</translation>
    </message>
    <message>
        <source>执行失败</source>
        <translation>No ejecutado</translation>
    </message>
    <message>
        <source>此屏幕无法点击</source>
        <translation>Clics imposibles</translation>
    </message>
    <message>
        <source>疾点神手</source>
        <translation>Clickwarden</translation>
    </message>
    <message>
        <source>大于预期瞄准器1</source>
        <translation>Mayor: mira 1</translation>
    </message>
    <message>
        <source>大于预期瞄准器2</source>
        <translation>Mayor: mira 2</translation>
    </message>
    <message>
        <source>小于预期瞄准器1</source>
        <translation>Menor: mira 1</translation>
    </message>
    <message>
        <source>小于预期瞄准器2</source>
        <translation>Menor: mira 2</translation>
    </message>
    <message>
        <source>瞄准器1</source>
        <translation>Mira 1</translation>
    </message>
    <message>
        <source>瞄准器2</source>
        <translation>Mira 2</translation>
    </message>
</context>
<context>
    <name>ChildPoswindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Mira</translation>
    </message>
    <message>
        <source>瞄准器1</source>
        <translation>Mira 1</translation>
    </message>
    <message>
        <source>瞄准器2</source>
        <translation>Mira 2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>大于预期瞄准器1</source>
        <translation>Mayor: mira 1</translation>
    </message>
    <message>
        <source>大于预期瞄准器2</source>
        <translation>Mayor: mira 2</translation>
    </message>
    <message>
        <source>小于预期瞄准器1</source>
        <translation>Menor: mira 1</translation>
    </message>
    <message>
        <source>小于预期瞄准器2</source>
        <translation>Menor: mira 2</translation>
    </message>
</context>
</TS>
