<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>LoginFormWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>绑定手机号</source>
        <translation>Lier un mobile</translation>
    </message>
    <message>
        <source>手机注册</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>邮箱注册</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>          手机：</source>
        <translation>Mobile :</translation>
    </message>
    <message>
        <source>请输入正确的手机格式</source>
        <translation>Numéro de mobile</translation>
    </message>
    <message>
        <source>手机格式不正确</source>
        <translation>Numéro incorrect</translation>
    </message>
    <message>
        <source>手机不能为空</source>
        <translation>Numéro requis</translation>
    </message>
    <message>
        <source>手机已存在</source>
        <translation>Déjà utilisé</translation>
    </message>
    <message>
        <source>        用户名：</source>
        <translation>Identifiant :</translation>
    </message>
    <message>
        <source>4-20位字符，可由中文、字母及数字组成</source>
        <translation>4 à 20 caractères</translation>
    </message>
    <message>
        <source>用户名已存在</source>
        <translation>Déjà utilisé</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Identifiant requis</translation>
    </message>
    <message>
        <source>用户名格式不正确</source>
        <translation>Identifiant invalide</translation>
    </message>
    <message>
        <source>          密码：</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>6-20位字符，可由中文、字母及数字组成</source>
        <translation>6 à 20 caractères</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>Mot de passe requis</translation>
    </message>
    <message>
        <source>密码格式不正确</source>
        <translation>Mot de passe invalide</translation>
    </message>
    <message>
        <source>      确认密码：</source>
        <translation>Confirmer :</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Ressaisissez le mot de passe</translation>
    </message>
    <message>
        <source>密码输入不一致</source>
        <translation>Mots de passe différents</translation>
    </message>
    <message>
        <source>        验证码：</source>
        <translation>Code :</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>提交失败！</source>
        <translation>Échec de l’envoi !</translation>
    </message>
    <message>
        <source>验证码不能为空</source>
        <translation>Code requis</translation>
    </message>
    <message>
        <source>验证码不正确</source>
        <translation>Code incorrect</translation>
    </message>
    <message>
        <source>          邮箱：</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>请输入正确的邮箱格式</source>
        <translation>Saisissez un e-mail valide</translation>
    </message>
    <message>
        <source>邮箱格式不正确</source>
        <translation>E-mail invalide</translation>
    </message>
    <message>
        <source>邮箱不能为空</source>
        <translation>E-mail requis</translation>
    </message>
    <message>
        <source>邮箱已存在</source>
        <translation>Déjà utilisé</translation>
    </message>
    <message>
        <source>看不清，换一张</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>立即注册</source>
        <translation>S’inscrire</translation>
    </message>
    <message>
        <source>          账号：</source>
        <translation>Compte :</translation>
    </message>
    <message>
        <source>KV号/手机号/邮箱</source>
        <translation>ID KV / mobile / e-mail</translation>
    </message>
    <message>
        <source>邮箱不能为空！</source>
        <translation>E-mail requis</translation>
    </message>
    <message>
        <source>          密码： </source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>密码不能为空！</source>
        <translation>Mot de passe requis</translation>
    </message>
    <message>
        <source>         账号或密码不正确</source>
        <translation>Compte ou mot de passe incorrect</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Mot de passe oublié</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>二维码登录</source>
        <translation>Connexion par QR code</translation>
    </message>
    <message>
        <source>注册新用户</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt;&quot;&gt;我们向您的邮箱发送了一份激活邮件，请&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt;&quot;&gt;在48小时内完成激活。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Un e-mail d’activation vous a été envoyé ;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;activez-le sous 48 h.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&gt;&gt;去邮箱</source>
        <translation>&gt;&gt;Mail</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>Renvoyer</translation>
    </message>
    <message>
        <source>尊敬的用户：邮件在发送的过程中可能会有延迟，请您耐心等待！</source>
        <translation>L’e-mail peut arriver avec du retard. Merci de patienter !</translation>
    </message>
    <message>
        <source>如果邮件多次发送均未到达邮箱，请联系我们客服！</source>
        <translation>Si l’e-mail n’arrive pas, contactez notre service client !</translation>
    </message>
    <message>
        <source>激活后点击登录</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>手机找回</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>邮箱找回</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>账号不存在</source>
        <translation>Compte inexistant</translation>
    </message>
    <message>
        <source>账号格式不正确</source>
        <translation>Compte invalide</translation>
    </message>
    <message>
        <source>账号不能为空</source>
        <translation>Compte requis</translation>
    </message>
    <message>
        <source>  请输入新密码：</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>密码格式错误</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>    确认新密码：</source>
        <translation>Confirmer :</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>您的二维码已失效，请点击刷新</source>
        <translation>Le QR code a expiré,
cliquez sur
Actualiser</translation>
    </message>
    <message>
        <source>请用岚析坊APP扫二维码登录</source>
        <translation>Scannez le code avec l’app Talvero</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>Connexion par mot de passe</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>立即绑定</source>
        <translation>Lier</translation>
    </message>
    <message>
        <source>注册验证</source>
        <translation>Vérification de l’inscription</translation>
    </message>
    <message>
        <source>无法打开此邮箱链接，请自行登录邮箱</source>
        <translation>Ce lien de messagerie ne peut pas être ouvert. Ouvrez votre boîte mail vous-même.</translation>
    </message>
</context>
</TS>
