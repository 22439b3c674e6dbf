<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>LoginFormWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>绑定手机号</source>
        <translation>Collega cellulare</translation>
    </message>
    <message>
        <source>手机注册</source>
        <translation>Cellulare</translation>
    </message>
    <message>
        <source>邮箱注册</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>          手机：</source>
        <translation>Cellulare:</translation>
    </message>
    <message>
        <source>请输入正确的手机格式</source>
        <translation>Numero di cellulare</translation>
    </message>
    <message>
        <source>手机格式不正确</source>
        <translation>Numero non valido</translation>
    </message>
    <message>
        <source>手机不能为空</source>
        <translation>Numero obbligatorio</translation>
    </message>
    <message>
        <source>手机已存在</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>        用户名：</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>4-20位字符，可由中文、字母及数字组成</source>
        <translation>Da 4 a 20 caratteri</translation>
    </message>
    <message>
        <source>用户名已存在</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Nome utente obbligatorio</translation>
    </message>
    <message>
        <source>用户名格式不正确</source>
        <translation>Nome utente non valido</translation>
    </message>
    <message>
        <source>          密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>6-20位字符，可由中文、字母及数字组成</source>
        <translation>Da 6 a 20 caratteri</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>Password obbligatoria</translation>
    </message>
    <message>
        <source>密码格式不正确</source>
        <translation>Password non valida</translation>
    </message>
    <message>
        <source>      确认密码：</source>
        <translation>Conferma:</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Ripeti la password</translation>
    </message>
    <message>
        <source>密码输入不一致</source>
        <translation>Le password non coincidono</translation>
    </message>
    <message>
        <source>        验证码：</source>
        <translation>Codice:</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>提交失败！</source>
        <translation>Invio non riuscito!</translation>
    </message>
    <message>
        <source>验证码不能为空</source>
        <translation>Codice obbligatorio</translation>
    </message>
    <message>
        <source>验证码不正确</source>
        <translation>Codice errato</translation>
    </message>
    <message>
        <source>          邮箱：</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>请输入正确的邮箱格式</source>
        <translation>Inserisci un’e-mail valida</translation>
    </message>
    <message>
        <source>邮箱格式不正确</source>
        <translation>E-mail non valida</translation>
    </message>
    <message>
        <source>邮箱不能为空</source>
        <translation>E-mail obbligatoria</translation>
    </message>
    <message>
        <source>邮箱已存在</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>看不清，换一张</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>立即注册</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>          账号：</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>KV号/手机号/邮箱</source>
        <translation>ID KV / cellulare / e-mail</translation>
    </message>
    <message>
        <source>邮箱不能为空！</source>
        <translation>E-mail obbligatoria</translation>
    </message>
    <message>
        <source>          密码： </source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>密码不能为空！</source>
        <translation>Password obbligatoria</translation>
    </message>
    <message>
        <source>         账号或密码不正确</source>
        <translation>Account o password errati</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Password dimenticata</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>二维码登录</source>
        <translation>Accedi con codice QR</translation>
    </message>
    <message>
        <source>注册新用户</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt;&quot;&gt;我们向您的邮箱发送了一份激活邮件，请&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt;&quot;&gt;在48小时内完成激活。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Ti abbiamo inviato un’e-mail di attivazione;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;attivala entro 48 ore.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&gt;&gt;去邮箱</source>
        <translation>&gt;&gt;Posta</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>Invia di nuovo</translation>
    </message>
    <message>
        <source>尊敬的用户：邮件在发送的过程中可能会有延迟，请您耐心等待！</source>
        <translation>L’e-mail potrebbe arrivare in ritardo. Attendi, per favore!</translation>
    </message>
    <message>
        <source>如果邮件多次发送均未到达邮箱，请联系我们客服！</source>
        <translation>Se l’e-mail non arriva, contatta l’assistenza!</translation>
    </message>
    <message>
        <source>激活后点击登录</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>手机找回</source>
        <translation>Cellulare</translation>
    </message>
    <message>
        <source>邮箱找回</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>账号不存在</source>
        <translation>Account inesistente</translation>
    </message>
    <message>
        <source>账号格式不正确</source>
        <translation>Account non valido</translation>
    </message>
    <message>
        <source>账号不能为空</source>
        <translation>Account obbligatorio</translation>
    </message>
    <message>
        <source>  请输入新密码：</source>
        <translation>Nuova password:</translation>
    </message>
    <message>
        <source>密码格式错误</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>    确认新密码：</source>
        <translation>Conferma:</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>您的二维码已失效，请点击刷新</source>
        <translation>Il codice QR è scaduto,
fai clic su
Aggiorna</translation>
    </message>
    <message>
        <source>请用岚析坊APP扫二维码登录</source>
        <translation>Scansiona il codice con l’app Talvero</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>Accedi con password</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>立即绑定</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>注册验证</source>
        <translation>Verifica registrazione</translation>
    </message>
    <message>
        <source>无法打开此邮箱链接，请自行登录邮箱</source>
        <translation>Questo link della posta non si può aprire. Apra la casella di posta da sé.</translation>
    </message>
</context>
</TS>
