<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>CustomSetFuncOrderFormWindow</name>
    <message>
        <source>正在保存订阅…</source>
        <translation>Enregistrement des abonnements…</translation>
    </message>
    <message>
        <source>订阅未保存，请稍后重试。</source>
        <translation>Abonnements non enregistrés. Veuillez réessayer plus tard.</translation>
    </message>
</context>
</TS>
