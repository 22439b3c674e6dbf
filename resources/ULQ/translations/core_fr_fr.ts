<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>QWidget</name>
    <message>
        <source>请勿同时打开多个岚析坊软件！</source>
        <translation>Merci de ne pas ouvrir Talvero plus d'une fois</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>无法建立只属于您的临时文件夹（可能已被其他用户占用）。本次运行收不到推送新闻和弹窗，也无法防止重复打开岚析坊。</source>
        <translation>Impossible de créer un dossier temporaire qui n'appartienne qu'à vous (un autre utilisateur l'occupe peut-être). Pendant cette session, les actualités en direct et les fenêtres contextuelles n'arriveront pas, et Talvero ne pourra pas empêcher une double ouverture.</translation>
    </message>
    <message>
        <source>无法写入设置和日志：主文件夹或其数据文件夹不可写。岚析坊照常运行，但本次的设置更改不会被保存。</source>
        <translation>Impossible d'écrire les paramètres et le journal : le dossier personnel ou ses dossiers de données ne sont pas accessibles en écriture. Talvero fonctionne normalement, mais les changements de paramètres de cette session ne seront pas conservés.</translation>
    </message>
    <message>
        <source>岚析坊</source>
        <translation>Talvero</translation>
    </message>
</context>
</TS>
