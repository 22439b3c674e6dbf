<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>SubscribeWidget</name>
    <message>
        <source>
推荐订阅</source>
        <translation>
Recomendados</translation>
    </message>
    <message>
        <source>专家滚动（任何专家有新的观点或评论就会前置在专家滚动）</source>
        <translation>Desplazamiento de expertos (un experto con una nueva opinión o comentario pasa al principio)</translation>
    </message>
    <message>
        <source>专家列表暂时无法加载，稍后再打开此区域即可重试。</source>
        <translation>No se pudo cargar la lista de expertos. Vuelva a abrir esta zona más tarde para reintentarlo.</translation>
    </message>
</context>
</TS>
