<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>Clickwardenwindow</name>
    <message>
        <source>预设条件</source>
        <translation>Condizione</translation>
    </message>
    <message>
        <source>触发值</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>选择瞄准器</source>
        <translation>Scegli i mirini</translation>
    </message>
    <message>
        <source> 公布值 &gt; 预期值（前值）</source>
        <translation> Reale &gt; Atteso (prec.)</translation>
    </message>
    <message>
        <source> 公布值 &lt; 预期值（前值）</source>
        <translation> Reale &lt; Atteso (prec.)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;1.在疾点神手窗口，点击瞄准器，即可拖动瞄准器至点击目标位置&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;2.疾点神手将自动依次点击瞄准的位置1和位置2&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;3.如果您的交易平台只需一个步骤即可执行下单，那只需拖动一个瞄准器至点击目标位置即可&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;1. Nella finestra di Clickwarden, fai clic su un mirino e trascinalo sulla posizione da cliccare&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;2. Clickwarden fa clic automaticamente sulle posizioni 1 e 2, una dopo l&apos;altra&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;3. Se la tua piattaforma di trading esegue un ordine in un solo passaggio, basta trascinare un solo mirino sulla posizione da cliccare&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>等待执行</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>执行成功</source>
        <translation>Eseguito</translation>
    </message>
    <message>
        <source>执行失败</source>
        <translation>Non eseguito</translation>
    </message>
    <message>
        <source>此屏幕无法点击</source>
        <translation>Clic impossibili</translation>
    </message>
    <message>
        <source>疾点神手</source>
        <translation>Clickwarden</translation>
    </message>
    <message>
        <source>大于预期瞄准器1</source>
        <translation>Sopra: mirino 1</translation>
    </message>
    <message>
        <source>大于预期瞄准器2</source>
        <translation>Sopra: mirino 2</translation>
    </message>
    <message>
        <source>小于预期瞄准器1</source>
        <translation>Sotto: mirino 1</translation>
    </message>
    <message>
        <source>小于预期瞄准器2</source>
        <translation>Sotto: mirino 2</translation>
    </message>
    <message>
        <source>瞄准器1</source>
        <translation>Mirino 1</translation>
    </message>
    <message>
        <source>瞄准器2</source>
        <translation>Mirino 2</translation>
    </message>
</context>
<context>
    <name>ChildPoswindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Mirino</translation>
    </message>
    <message>
        <source>瞄准器1</source>
        <translation>Mirino 1</translation>
    </message>
    <message>
        <source>瞄准器2</source>
        <translation>Mirino 2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>大于预期瞄准器1</source>
        <translation>Sopra: mirino 1</translation>
    </message>
    <message>
        <source>大于预期瞄准器2</source>
        <translation>Sopra: mirino 2</translation>
    </message>
    <message>
        <source>小于预期瞄准器1</source>
        <translation>Sotto: mirino 1</translation>
    </message>
    <message>
        <source>小于预期瞄准器2</source>
        <translation>Sotto: mirino 2</translation>
    </message>
</context>
</TS>
