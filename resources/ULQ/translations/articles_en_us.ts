<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>ContentWidget</name>
    <message>
        <source>举报</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>欺诈</source>
        <translation>Fraud</translation>
    </message>
    <message>
        <source>色情</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>政治谣言</source>
        <translation>Political Rumor</translation>
    </message>
    <message>
        <source>常识性谣言</source>
        <translation>Rumor</translation>
    </message>
    <message>
        <source>诱导分享</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>恶意营销</source>
        <translation>Malicious marketing </translation>
    </message>
    <message>
        <source>隐私信息收集</source>
        <translation>Collect private information</translation>
    </message>
    <message>
        <source>其他侵权类（冒名、诽谤、抄袭）</source>
        <translation> Other infringement(imposter,slander, plagiarism)</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>               提交成功！</source>
        <translation>          Submit successfully！</translation>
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
