<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>ContentWidget</name>
    <message>
        <source>举报</source>
        <translation>Signaler</translation>
    </message>
    <message>
        <source>欺诈</source>
        <translation>Fraude</translation>
    </message>
    <message>
        <source>色情</source>
        <translation>Contenu sexuel</translation>
    </message>
    <message>
        <source>政治谣言</source>
        <translation>Rumeur politique</translation>
    </message>
    <message>
        <source>常识性谣言</source>
        <translation>Rumeur</translation>
    </message>
    <message>
        <source>诱导分享</source>
        <translation>Incitation au partage</translation>
    </message>
    <message>
        <source>恶意营销</source>
        <translation>Marketing malveillant</translation>
    </message>
    <message>
        <source>隐私信息收集</source>
        <translation>Collecte d&apos;informations privées</translation>
    </message>
    <message>
        <source>其他侵权类（冒名、诽谤、抄袭）</source>
        <translation>Autre infraction (usurpation, diffamation, plagiat)</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>               提交成功！</source>
        <translation>          Envoyé avec succès !</translation>
    </message>
    <message>
        <source>详情页</source>
        <translation>Détails</translation>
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
