<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>ContentWidget</name>
    <message>
        <source>举报</source>
        <translation>Жалоба</translation>
    </message>
    <message>
        <source>欺诈</source>
        <translation>Мошенничество</translation>
    </message>
    <message>
        <source>色情</source>
        <translation>Порнография</translation>
    </message>
    <message>
        <source>政治谣言</source>
        <translation>Политические слухи</translation>
    </message>
    <message>
        <source>常识性谣言</source>
        <translation>Слухи</translation>
    </message>
    <message>
        <source>诱导分享</source>
        <translation>Навязывание репостов</translation>
    </message>
    <message>
        <source>恶意营销</source>
        <translation>Вредоносный маркетинг</translation>
    </message>
    <message>
        <source>隐私信息收集</source>
        <translation>Сбор личных данных</translation>
    </message>
    <message>
        <source>其他侵权类（冒名、诽谤、抄袭）</source>
        <translation>Другие нарушения (подмена, клевета, плагиат)</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>               提交成功！</source>
        <translation>          Успешно отправлено!</translation>
    </message>
    <message>
        <source>详情页</source>
        <translation>Подробности</translation>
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
