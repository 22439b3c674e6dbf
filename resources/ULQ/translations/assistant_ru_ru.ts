<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>Clickwardenwindow</name>
    <message>
        <source>预设条件</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>触发值</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>选择瞄准器</source>
        <translation>Выбор прицелов</translation>
    </message>
    <message>
        <source> 公布值 &gt; 预期值（前值）</source>
        <translation> Факт &gt; Ожид. (пред.)</translation>
    </message>
    <message>
        <source> 公布值 &lt; 预期值（前值）</source>
        <translation> Факт &lt; Ожид. (пред.)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;1.在疾点神手窗口，点击瞄准器，即可拖动瞄准器至点击目标位置&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;2.疾点神手将自动依次点击瞄准的位置1和位置2&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;3.如果您的交易平台只需一个步骤即可执行下单，那只需拖动一个瞄准器至点击目标位置即可&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;1. В окне Clickwarden нажмите на прицел и перетащите его туда, где нужно нажать&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;2. Clickwarden сам нажмёт по очереди на места прицелов 1 и 2&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;3. Если ваша торговая платформа размещает ордер за один шаг, достаточно перетащить туда один прицел&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>等待执行</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>执行成功</source>
        <translation>Выполнено</translation>
    </message>
    <message>
        <source>执行失败</source>
        <translation>Не выполнено</translation>
    </message>
    <message>
        <source>此屏幕无法点击</source>
        <translation>Клики невозможны</translation>
    </message>
    <message>
        <source>疾点神手</source>
        <translation>Clickwarden</translation>
    </message>
    <message>
        <source>大于预期瞄准器1</source>
        <translation>Выше: прицел 1</translation>
    </message>
    <message>
        <source>大于预期瞄准器2</source>
        <translation>Выше: прицел 2</translation>
    </message>
    <message>
        <source>小于预期瞄准器1</source>
        <translation>Ниже: прицел 1</translation>
    </message>
    <message>
        <source>小于预期瞄准器2</source>
        <translation>Ниже: прицел 2</translation>
    </message>
    <message>
        <source>瞄准器1</source>
        <translation>Прицел 1</translation>
    </message>
    <message>
        <source>瞄准器2</source>
        <translation>Прицел 2</translation>
    </message>
</context>
<context>
    <name>ChildPoswindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Прицел</translation>
    </message>
    <message>
        <source>瞄准器1</source>
        <translation>Прицел 1</translation>
    </message>
    <message>
        <source>瞄准器2</source>
        <translation>Прицел 2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>大于预期瞄准器1</source>
        <translation>Выше: прицел 1</translation>
    </message>
    <message>
        <source>大于预期瞄准器2</source>
        <translation>Выше: прицел 2</translation>
    </message>
    <message>
        <source>小于预期瞄准器1</source>
        <translation>Ниже: прицел 1</translation>
    </message>
    <message>
        <source>小于预期瞄准器2</source>
        <translation>Ниже: прицел 2</translation>
    </message>
</context>
</TS>
