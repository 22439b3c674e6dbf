<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Clickwardenwindow</name>
    <message>
        <source>预设条件</source>
        <translation>Condição predefinida</translation>
    </message>
    <message>
        <source>触发值</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>选择瞄准器</source>
        <translation>Escolher miras</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;1. Na janela do Clickwarden, clique em uma mira e arraste-a até a posição a ser clicada&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;2. O Clickwarden clica automaticamente nas posições 1 e 2, uma após a outra&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;3. Se a sua plataforma de negociação executa uma ordem em um só passo, basta arrastar uma mira até a posição a ser clicada&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>等待执行</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>执行成功</source>
        <translation>Executado</translation>
    </message>
    <message>
        <source>执行失败</source>
        <translation>Não executado</translation>
    </message>
    <message>
        <source>此屏幕无法点击</source>
        <translation>Cliques impossíveis</translation>
    </message>
    <message>
        <source>疾点神手</source>
        <translation>Clickwarden</translation>
    </message>
    <message>
        <source>大于预期瞄准器1</source>
        <translation>Acima: mira 1</translation>
    </message>
    <message>
        <source>大于预期瞄准器2</source>
        <translation>Acima: mira 2</translation>
    </message>
    <message>
        <source>小于预期瞄准器1</source>
        <translation>Abaixo: mira 1</translation>
    </message>
    <message>
        <source>小于预期瞄准器2</source>
        <translation>Abaixo: mira 2</translation>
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
        <translation>Acima: mira 1</translation>
    </message>
    <message>
        <source>大于预期瞄准器2</source>
        <translation>Acima: mira 2</translation>
    </message>
    <message>
        <source>小于预期瞄准器1</source>
        <translation>Abaixo: mira 1</translation>
    </message>
    <message>
        <source>小于预期瞄准器2</source>
        <translation>Abaixo: mira 2</translation>
    </message>
</context>
</TS>
