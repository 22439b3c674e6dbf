<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>ContentWidget</name>
    <message>
        <source>举报</source>
        <translation>Segnala</translation>
    </message>
    <message>
        <source>欺诈</source>
        <translation>Frode</translation>
    </message>
    <message>
        <source>色情</source>
        <translation>Contenuti sessuali</translation>
    </message>
    <message>
        <source>政治谣言</source>
        <translation>Voce politica infondata</translation>
    </message>
    <message>
        <source>常识性谣言</source>
        <translation>Voce infondata</translation>
    </message>
    <message>
        <source>诱导分享</source>
        <translation>Induzione alla condivisione</translation>
    </message>
    <message>
        <source>恶意营销</source>
        <translation>Marketing malevolo</translation>
    </message>
    <message>
        <source>隐私信息收集</source>
        <translation>Raccolta di dati personali</translation>
    </message>
    <message>
        <source>其他侵权类（冒名、诽谤、抄袭）</source>
        <translation>Altra violazione (furto d&apos;identità, diffamazione, plagio)</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>               提交成功！</source>
        <translation>          Inviato con successo!</translation>
    </message>
    <message>
        <source>详情页</source>
        <translation>Dettagli</translation>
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
