<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>CustomSetFuncOrderFormWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>功能定制</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>General</translation>
    </message>
    <message>
        <source>时区设置</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>来源订阅</source>
        <translation>Suscripciones</translation>
    </message>
    <message>
        <source>工具条:</source>
        <translation>Barra de noticias:</translation>
    </message>
    <message>
        <source>自动开启</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>手动开启</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>新闻提示声音:</source>
        <translation>Sonido de noticias:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>播</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>分屏位置:</source>
        <translation>Pantalla dividida:</translation>
    </message>
    <message>
        <source>左分屏</source>
        <translation>Izq.</translation>
    </message>
    <message>
        <source>右分屏</source>
        <translation>Der.</translation>
    </message>
    <message>
        <source>不分屏</source>
        <translation>Sin dividir</translation>
    </message>
    <message>
        <source>弹窗位置:</source>
        <translation>Posición del aviso:</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>不弹窗</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>弹窗窗口显示时间:</source>
        <translation>Tiempo en pantalla:</translation>
    </message>
    <message>
        <source>5秒</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>10秒</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>20秒</source>
        <translation>20 s</translation>
    </message>
    <message>
        <source>30秒</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>1分钟</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>一直停留</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>弹窗内容定制: </source>
        <translation>Contenido del aviso: </translation>
    </message>
    <message>
        <source>岚析坊快讯</source>
        <translation>Titulares</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Señales eco.</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Forex</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Metales</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agricultura</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Bonos</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>*只有被勾选的分类才会显示在弹窗中
*弹窗内容定制只支持全球直播栏目下被勾选的分类</source>
        <translation>*Solo se muestran las categorías marcadas
*Solo cuentan las categorías marcadas en el directo</translation>
    </message>
    <message>
        <source>图</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Sychronized Time : 14:09</source>
        <translation>Hora sincronizada : 14:09</translation>
    </message>
    <message>
        <source>自动同步时间</source>
        <translation>Sincronizar automáticamente</translation>
    </message>
    <message>
        <source>时区:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>夏令时:</source>
        <translation>Verano:</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>daylight saving</comment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>开启</source>
        <comment>daylight saving</comment>
        <translation>Activado</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>(当前时间与系统本地时间不匹配)</source>
        <translation>(No coincide con la hora local del sistema)</translation>
    </message>
    <message>
        <source>我的订阅</source>
        <translation>Mis suscripciones</translation>
    </message>
    <message>
        <source>订阅专家</source>
        <translation>Expertos</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>华语区专家</source>
        <translation>Expertos en chino</translation>
    </message>
    <message>
        <source>英语区专家</source>
        <translation>Expertos en inglés</translation>
    </message>
    <message>
        <source>法语区专家</source>
        <translation>Expertos en francés</translation>
    </message>
    <message>
        <source>俄语区专家</source>
        <translation>Expertos en ruso</translation>
    </message>
    <message>
        <source>西班牙语区专家</source>
        <translation>Expertos en español</translation>
    </message>
    <message>
        <source>日语区专家</source>
        <translation>Expertos en japonés</translation>
    </message>
    <message>
        <source>韩语区专家</source>
        <translation>Expertos en coreano</translation>
    </message>
    <message>
        <source>意大利语区专家</source>
        <translation>Expertos en italiano</translation>
    </message>
    <message>
        <source>德语区专家</source>
        <translation>Expertos en alemán</translation>
    </message>
    <message>
        <source>葡萄牙语区专家</source>
        <translation>Expertos en portugués</translation>
    </message>
    <message>
        <source>请输入专家名称</source>
        <translation>Nombre del experto</translation>
    </message>
    <message>
        <source>未能读取您的订阅列表，暂时无法保存更改。保存或重新打开此页时将再次读取。</source>
        <translation>No se pudo cargar su lista de suscripciones, por lo que aún no se pueden guardar los cambios. Se cargará de nuevo al guardar o al volver a abrir esta página.</translation>
    </message>
    <message>
        <source>订阅未保存：您的订阅列表尚未读取。</source>
        <translation>No guardado: su lista de suscripciones aún no se ha cargado.</translation>
    </message>
    <message>
        <source>订阅未保存：部分专家列表尚未读取。</source>
        <translation>No guardado: algunas listas de expertos aún no se han cargado.</translation>
    </message>
    <message>
        <source>正在保存订阅…</source>
        <translation>Guardando suscripciones…</translation>
    </message>
    <message>
        <source>订阅未保存，请稍后重试。</source>
        <translation>Suscripciones no guardadas. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>¡Guardado!</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>同步时间 : </source>
        <translation>Hora sincronizada : </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'微软雅黑';                                         font-size:12pt; color:#000000;"&gt;这是同步的时间。当它与您电脑上的时钟完全匹配，软件内的所有时间将以您的本地时间显示，从而免去了进行时间矫正&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'微软雅黑';                                         font-size:12pt; color:#000000;"&gt;Esta es la hora sincronizada. Cuando coincide exactamente con el reloj de su ordenador, todas las horas del programa se muestran en su hora local y no hace falta corregirlas&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>VariousLanguageAreas</name>
    <message>
        <source>英语区专家</source>
        <translation>Expertos en inglés</translation>
    </message>
    <message>
        <source>华语区专家</source>
        <translation>Expertos en chino</translation>
    </message>
    <message>
        <source>法语区专家</source>
        <translation>Expertos en francés</translation>
    </message>
    <message>
        <source>俄语区专家</source>
        <translation>Expertos en ruso</translation>
    </message>
    <message>
        <source>日语区专家</source>
        <translation>Expertos en japonés</translation>
    </message>
    <message>
        <source>韩语区专家</source>
        <translation>Expertos en coreano</translation>
    </message>
    <message>
        <source>德语区专家</source>
        <translation>Expertos en alemán</translation>
    </message>
    <message>
        <source>西班牙语区专家</source>
        <translation>Expertos en español</translation>
    </message>
    <message>
        <source>意大利语区专家</source>
        <translation>Expertos en italiano</translation>
    </message>
    <message>
        <source>葡萄牙语区专家</source>
        <translation>Expertos en portugués</translation>
    </message>
    <message>
        <source>马来语区专家</source>
        <translation>Expertos en malayo</translation>
    </message>
    <message>
        <source>印尼语区专家</source>
        <translation>Expertos en indonesio</translation>
    </message>
</context>
</TS>
