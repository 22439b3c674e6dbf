<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>ContentWidget</name>
    <message>
        <source>举报</source>
        <translation>Melden</translation>
    </message>
    <message>
        <source>欺诈</source>
        <translation>Betrug</translation>
    </message>
    <message>
        <source>色情</source>
        <translation>Sexuelle Inhalte</translation>
    </message>
    <message>
        <source>政治谣言</source>
        <translation>Politisches Gerücht</translation>
    </message>
    <message>
        <source>常识性谣言</source>
        <translation>Gerücht</translation>
    </message>
    <message>
        <source>诱导分享</source>
        <translation>Aufforderung zum Teilen</translation>
    </message>
    <message>
        <source>恶意营销</source>
        <translation>Böswilliges Marketing</translation>
    </message>
    <message>
        <source>隐私信息收集</source>
        <translation>Sammeln privater Daten</translation>
    </message>
    <message>
        <source>其他侵权类（冒名、诽谤、抄袭）</source>
        <translation>Andere Verstöße (Nachahmung, Verleumdung, Plagiat)</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>               提交成功！</source>
        <translation>          Erfolgreich gesendet!</translation>
    </message>
    <message>
        <source>详情页</source>
        <translation>Details</translation>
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
