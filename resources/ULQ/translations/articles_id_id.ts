<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="zh_CN">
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
        <translation>Konten seksual</translation>
    </message>
    <message>
        <source>政治谣言</source>
        <translation>Hoaks politik</translation>
    </message>
    <message>
        <source>常识性谣言</source>
        <translation>Hoaks</translation>
    </message>
    <message>
        <source>诱导分享</source>
        <translation>Ajakan berbagi</translation>
    </message>
    <message>
        <source>恶意营销</source>
        <translation>Pemasaran jahat</translation>
    </message>
    <message>
        <source>隐私信息收集</source>
        <translation>Pengumpulan informasi pribadi</translation>
    </message>
    <message>
        <source>其他侵权类（冒名、诽谤、抄袭）</source>
        <translation>Pelanggaran lain (peniruan, fitnah, plagiarisme)</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>               提交成功！</source>
        <translation>          Berhasil dikirim!</translation>
    </message>
    <message>
        <source>详情页</source>
        <translation>Detail</translation>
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
