<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>QWidget</name>
    <message>
        <source>请勿同时打开多个岚析坊软件！</source>
        <translation>Пожалуйста, не открывайте Talvero больше одного раза</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>无法建立只属于您的临时文件夹（可能已被其他用户占用）。本次运行收不到推送新闻和弹窗，也无法防止重复打开岚析坊。</source>
        <translation>Не удалось создать временную папку, принадлежащую только вам (возможно, её занял другой пользователь). В этом сеансе push-новости и всплывающие окна не поступят, и Talvero не сможет предотвратить повторный запуск.</translation>
    </message>
    <message>
        <source>无法写入设置和日志：主文件夹或其数据文件夹不可写。岚析坊照常运行，但本次的设置更改不会被保存。</source>
        <translation>Невозможно записать настройки и журнал: домашняя папка или её папки данных недоступны для записи. Talvero работает как обычно, но изменения настроек в этом сеансе не сохранятся.</translation>
    </message>
    <message>
        <source>岚析坊</source>
        <translation>Talvero</translation>
    </message>
</context>
</TS>
