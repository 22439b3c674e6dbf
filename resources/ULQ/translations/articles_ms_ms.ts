<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms_MY" sourcelanguage="zh_CN">
<context>
    <name>ContentWidget</name>
    <message>
        <source>举报</source>
        <translation>Laporkan</translation>
    </message>
    <message>
        <source>欺诈</source>
        <translation>Penipuan</translation>
    </message>
    <message>
        <source>色情</source>
        <translation>Kandungan seksual</translation>
    </message>
    <message>
        <source>政治谣言</source>
        <translation>Khabar angin politik</translation>
    </message>
    <message>
        <source>常识性谣言</source>
        <translation>Khabar angin</translation>
    </message>
    <message>
        <source>诱导分享</source>
        <translation>Dorongan berkongsi</translation>
    </message>
    <message>
        <source>恶意营销</source>
        <translation>Pemasaran berniat jahat</translation>
    </message>
    <message>
        <source>隐私信息收集</source>
        <translation>Pengumpulan maklumat peribadi</translation>
    </message>
    <message>
        <source>其他侵权类（冒名、诽谤、抄袭）</source>
        <translation>Pelanggaran lain (penyamaran, fitnah, plagiat)</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Hantar</translation>
    </message>
    <message>
        <source>               提交成功！</source>
        <translation>          Berjaya dihantar!</translation>
    </message>
    <message>
        <source>详情页</source>
        <translation>Butiran</translation>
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
