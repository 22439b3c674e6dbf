<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>LoginFormWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>绑定手机号</source>
        <translation>Handy verknüpfen</translation>
    </message>
    <message>
        <source>手机注册</source>
        <translation>Handy</translation>
    </message>
    <message>
        <source>邮箱注册</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>          手机：</source>
        <translation>Handynummer:</translation>
    </message>
    <message>
        <source>请输入正确的手机格式</source>
        <translation>Handynummer</translation>
    </message>
    <message>
        <source>手机格式不正确</source>
        <translation>Ungültige Nummer</translation>
    </message>
    <message>
        <source>手机不能为空</source>
        <translation>Nummer erforderlich</translation>
    </message>
    <message>
        <source>手机已存在</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>        用户名：</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>4-20位字符，可由中文、字母及数字组成</source>
        <translation>4-20 Zeichen</translation>
    </message>
    <message>
        <source>用户名已存在</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Benutzername erforderlich</translation>
    </message>
    <message>
        <source>用户名格式不正确</source>
        <translation>Ungültiger Benutzername</translation>
    </message>
    <message>
        <source>          密码：</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>6-20位字符，可由中文、字母及数字组成</source>
        <translation>6-20 Zeichen</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>Passwort erforderlich</translation>
    </message>
    <message>
        <source>密码格式不正确</source>
        <translation>Ungültiges Passwort</translation>
    </message>
    <message>
        <source>      确认密码：</source>
        <translation>Bestätigen:</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>密码输入不一致</source>
        <translation>Passwörter ungleich</translation>
    </message>
    <message>
        <source>        验证码：</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>提交失败！</source>
        <translation>Senden fehlgeschlagen!</translation>
    </message>
    <message>
        <source>验证码不能为空</source>
        <translation>Code erforderlich</translation>
    </message>
    <message>
        <source>验证码不正确</source>
        <translation>Falscher Code</translation>
    </message>
    <message>
        <source>          邮箱：</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>请输入正确的邮箱格式</source>
        <translation>Gültige E-Mail eingeben</translation>
    </message>
    <message>
        <source>邮箱格式不正确</source>
        <translation>Ungültige E-Mail</translation>
    </message>
    <message>
        <source>邮箱不能为空</source>
        <translation>E-Mail erforderlich</translation>
    </message>
    <message>
        <source>邮箱已存在</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>看不清，换一张</source>
        <translation>Neues Bild</translation>
    </message>
    <message>
        <source>立即注册</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>          账号：</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>KV号/手机号/邮箱</source>
        <translation>KV-ID / Handy / E-Mail</translation>
    </message>
    <message>
        <source>邮箱不能为空！</source>
        <translation>E-Mail erforderlich</translation>
    </message>
    <message>
        <source>          密码： </source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>密码不能为空！</source>
        <translation>Passwort erforderlich</translation>
    </message>
    <message>
        <source>         账号或密码不正确</source>
        <translation>Konto oder Passwort falsch</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Passwort vergessen</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>二维码登录</source>
        <translation>Mit QR-Code anmelden</translation>
    </message>
    <message>
        <source>注册新用户</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt;&quot;&gt;我们向您的邮箱发送了一份激活邮件，请&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt;&quot;&gt;在48小时内完成激活。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Wir haben Ihnen eine Aktivierungs-E-Mail gesendet;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;bitte aktivieren Sie das Konto binnen 48 Stunden.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&gt;&gt;去邮箱</source>
        <translation>&gt;&gt;Zum Postfach</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>Erneut senden</translation>
    </message>
    <message>
        <source>尊敬的用户：邮件在发送的过程中可能会有延迟，请您耐心等待！</source>
        <translation>Die E-Mail kann sich verzögern. Bitte etwas Geduld!</translation>
    </message>
    <message>
        <source>如果邮件多次发送均未到达邮箱，请联系我们客服！</source>
        <translation>Kommt keine E-Mail an, wenden Sie sich an den Kundendienst!</translation>
    </message>
    <message>
        <source>激活后点击登录</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>手机找回</source>
        <translation>Handy</translation>
    </message>
    <message>
        <source>邮箱找回</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>账号不存在</source>
        <translation>Konto existiert nicht</translation>
    </message>
    <message>
        <source>账号格式不正确</source>
        <translation>Ungültiges Konto</translation>
    </message>
    <message>
        <source>账号不能为空</source>
        <translation>Konto erforderlich</translation>
    </message>
    <message>
        <source>  请输入新密码：</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>密码格式错误</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>    确认新密码：</source>
        <translation>Bestätigen:</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>您的二维码已失效，请点击刷新</source>
        <translation>Der QR-Code ist abgelaufen,
bitte auf
Aktualisieren klicken</translation>
    </message>
    <message>
        <source>请用岚析坊APP扫二维码登录</source>
        <translation>Mit der Talvero-App scannen</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>Mit Passwort anmelden</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Registrierung</translation>
    </message>
    <message>
        <source>立即绑定</source>
        <translation>Verknüpfen</translation>
    </message>
    <message>
        <source>注册验证</source>
        <translation>Registrierung bestätigen</translation>
    </message>
    <message>
        <source>无法打开此邮箱链接，请自行登录邮箱</source>
        <translation>Dieser Postfach-Link lässt sich nicht öffnen. Bitte öffnen Sie Ihr Postfach selbst.</translation>
    </message>
</context>
</TS>
