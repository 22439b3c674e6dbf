<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>CloseVerifyWindow</name>
    <message>
        <source>关闭选项</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>保持弹窗模式</source>
        <translation>Mantener avisos</translation>
    </message>
    <message>
        <source>转入静默模式（关闭弹窗和声音）</source>
        <translation>Modo silencioso (sin
avisos ni sonido)</translation>
    </message>
    <message>
        <source>直接退出</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>VersionsWindow</name>
    <message>
        <source>版本信息</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>版本号：</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>官方地址：</source>
        <translation>Sitio web:  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p, li { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;等线&apos;; font-size:9pt;&quot;&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;本次更新主要为以下内容：&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;1. 新增专家滚动、专家筛选、我的订阅功能&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;2. 新增脉冲闸门&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p, li { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;等线&apos;; font-size:9pt;&quot;&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;Novedades de esta versión:&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;1. Nuevo: novedades de expertos, filtro de expertos y Mis suscripciones&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;2. Nuevo: Pulsegate&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SoftNewVersionIntroWindow</name>
    <message>
        <source>跳过</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>立即体验</source>
        <translation>Probar ya</translation>
    </message>
    <message>
        <source>开始体验</source>
        <translation>Empezar</translation>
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
        <translation>Maximizar   </translation>
    </message>
    <message>
        <source>关于   </source>
        <translation>Acerca de   </translation>
    </message>
    <message>
        <source>最小化   </source>
        <translation>Minimizar   </translation>
    </message>
    <message>
        <source>显示主程序   </source>
        <translation>Ventana principal   </translation>
    </message>
    <message>
        <source>退出   </source>
        <translation>Salir   </translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>岚析坊 - 连接全球智慧</source>
        <translation>Talvero - conecta con el saber global</translation>
    </message>
</context>
</TS>
