<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>QWidget</name>
    <message>
        <source>请勿同时打开多个岚析坊软件！</source>
        <translation>Por favor, não abre Talvero mais de uma vez</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>无法建立只属于您的临时文件夹（可能已被其他用户占用）。本次运行收不到推送新闻和弹窗，也无法防止重复打开岚析坊。</source>
        <translation>Não foi possível criar uma pasta temporária só sua (outro utilizador pode tê-la ocupado). Nesta sessão não chegarão notícias enviadas nem pop-ups, e o Talvero não poderá impedir que seja aberto duas vezes.</translation>
    </message>
    <message>
        <source>无法写入设置和日志：主文件夹或其数据文件夹不可写。岚析坊照常运行，但本次的设置更改不会被保存。</source>
        <translation>Não é possível gravar as definições nem o registo: a pasta pessoal ou as suas pastas de dados não permitem escrita. O Talvero funciona normalmente, mas as alterações às definições nesta sessão não serão guardadas.</translation>
    </message>
    <message>
        <source>岚析坊</source>
        <translation>Talvero</translation>
    </message>
</context>
</TS>
