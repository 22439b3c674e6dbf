<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>ContentWidget</name>
    <message>
        <source>举报</source>
        <translation>Denunciar</translation>
    </message>
    <message>
        <source>欺诈</source>
        <translation>Fraude</translation>
    </message>
    <message>
        <source>色情</source>
        <translation>Conteúdo sexual</translation>
    </message>
    <message>
        <source>政治谣言</source>
        <translation>Boato político</translation>
    </message>
    <message>
        <source>常识性谣言</source>
        <translation>Boato</translation>
    </message>
    <message>
        <source>诱导分享</source>
        <translation>Incentivo ao compartilhamento</translation>
    </message>
    <message>
        <source>恶意营销</source>
        <translation>Marketing malicioso</translation>
    </message>
    <message>
        <source>隐私信息收集</source>
        <translation>Coleta de dados privados</translation>
    </message>
    <message>
        <source>其他侵权类（冒名、诽谤、抄袭）</source>
        <translation>Outra infração (falsidade ideológica, difamação, plágio)</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>               提交成功！</source>
        <translation>          Enviado com sucesso!</translation>
    </message>
    <message>
        <source>详情页</source>
        <translation>Detalhes</translation>
    </message>
</context>
<context>
    <name>PostWindow</name>
    <message>
        <source>Form</source>
        <translation>Talvero</translation>
    </message>
</context>
</TS>
