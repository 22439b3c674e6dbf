<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>ContentWidget</name>
    <message>
        <source>举报</source>
        <translation>신고</translation>
    </message>
    <message>
        <source>欺诈</source>
        <translation>사기</translation>
    </message>
    <message>
        <source>色情</source>
        <translation>음란물</translation>
    </message>
    <message>
        <source>政治谣言</source>
        <translation>정치적 루머</translation>
    </message>
    <message>
        <source>常识性谣言</source>
        <translation>상식적 루머</translation>
    </message>
    <message>
        <source>诱导分享</source>
        <translation>공유 유도</translation>
    </message>
    <message>
        <source>恶意营销</source>
        <translation>악의적 마케팅</translation>
    </message>
    <message>
        <source>隐私信息收集</source>
        <translation>개인정보 수집</translation>
    </message>
    <message>
        <source>其他侵权类（冒名、诽谤、抄袭）</source>
        <translation>기타 권리 침해(사칭, 비방, 표절)</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>               提交成功！</source>
        <translation>               제출되었습니다!</translation>
    </message>
    <message>
        <source>详情页</source>
        <translation>상세 정보</translation>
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
