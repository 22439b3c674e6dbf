<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>QWidget</name>
    <message>
        <source>请勿同时打开多个岚析坊软件！</source>
        <translation>Öffnen Sie bitte Talvero mehr nicht als einmal</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>无法建立只属于您的临时文件夹（可能已被其他用户占用）。本次运行收不到推送新闻和弹窗，也无法防止重复打开岚析坊。</source>
        <translation>Ein temporärer Ordner, der nur Ihnen gehört, konnte nicht angelegt werden (möglicherweise belegt ihn ein anderer Benutzer). In dieser Sitzung kommen keine Push-Nachrichten und Popups an, und Talvero kann ein doppeltes Öffnen nicht verhindern.</translation>
    </message>
    <message>
        <source>无法写入设置和日志：主文件夹或其数据文件夹不可写。岚析坊照常运行，但本次的设置更改不会被保存。</source>
        <translation>Einstellungen und Protokoll können nicht geschrieben werden: Der Benutzerordner oder seine Datenordner sind schreibgeschützt. Talvero läuft normal weiter, aber Änderungen an den Einstellungen in dieser Sitzung werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>岚析坊</source>
        <translation>Talvero</translation>
    </message>
</context>
</TS>
