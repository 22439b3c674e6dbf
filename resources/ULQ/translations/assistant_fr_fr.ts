<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>Clickwardenwindow</name>
    <message>
        <source>预设条件</source>
        <translation>Condition prédéfinie</translation>
    </message>
    <message>
        <source>触发值</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>选择瞄准器</source>
        <translation>Choix des viseurs</translation>
    </message>
    <message>
        <source> 公布值 &gt; 预期值（前值）</source>
        <translation> Réel &gt; Prévu (Préc.)</translation>
    </message>
    <message>
        <source> 公布值 &lt; 预期值（前值）</source>
        <translation> Réel &lt; Prévu (Préc.)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;1.在疾点神手窗口，点击瞄准器，即可拖动瞄准器至点击目标位置&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;2.疾点神手将自动依次点击瞄准的位置1和位置2&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;3.如果您的交易平台只需一个步骤即可执行下单，那只需拖动一个瞄准器至点击目标位置即可&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;1. Dans la fenêtre Clickwarden, cliquez sur un viseur et faites-le glisser sur la position à cliquer&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;2. Clickwarden clique automatiquement sur les positions 1 et 2, l&apos;une après l&apos;autre&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;3. Si votre plateforme de trading passe un ordre en une seule étape, faites glisser un seul viseur sur la position à cliquer&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>等待执行</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>执行成功</source>
        <translation>Exécuté</translation>
    </message>
    <message>
        <source>执行失败</source>
        <translation>Non exécuté</translation>
    </message>
    <message>
        <source>此屏幕无法点击</source>
        <translation>Clics impossibles</translation>
    </message>
    <message>
        <source>疾点神手</source>
        <translation>Clickwarden</translation>
    </message>
    <message>
        <source>大于预期瞄准器1</source>
        <translation>Hausse : viseur 1</translation>
    </message>
    <message>
        <source>大于预期瞄准器2</source>
        <translation>Hausse : viseur 2</translation>
    </message>
    <message>
        <source>小于预期瞄准器1</source>
        <translation>Baisse : viseur 1</translation>
    </message>
    <message>
        <source>小于预期瞄准器2</source>
        <translation>Baisse : viseur 2</translation>
    </message>
    <message>
        <source>瞄准器1</source>
        <translation>Viseur 1</translation>
    </message>
    <message>
        <source>瞄准器2</source>
        <translation>Viseur 2</translation>
    </message>
</context>
<context>
    <name>ChildPoswindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Viseur</translation>
    </message>
    <message>
        <source>瞄准器1</source>
        <translation>Viseur 1</translation>
    </message>
    <message>
        <source>瞄准器2</source>
        <translation>Viseur 2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>大于预期瞄准器1</source>
        <translation>Hausse : viseur 1</translation>
    </message>
    <message>
        <source>大于预期瞄准器2</source>
        <translation>Hausse : viseur 2</translation>
    </message>
    <message>
        <source>小于预期瞄准器1</source>
        <translation>Baisse : viseur 1</translation>
    </message>
    <message>
        <source>小于预期瞄准器2</source>
        <translation>Baisse : viseur 2</translation>
    </message>
</context>
</TS>
