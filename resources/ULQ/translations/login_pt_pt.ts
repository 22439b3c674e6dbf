<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="zh_CN">
<context>
    <name>LoginFormWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>绑定手机号</source>
        <translation>Vincular celular</translation>
    </message>
    <message>
        <source>手机注册</source>
        <translation>Celular</translation>
    </message>
    <message>
        <source>邮箱注册</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>          手机：</source>
        <translation>Celular:</translation>
    </message>
    <message>
        <source>请输入正确的手机格式</source>
        <translation>Número de celular</translation>
    </message>
    <message>
        <source>手机格式不正确</source>
        <translation>Número inválido</translation>
    </message>
    <message>
        <source>手机不能为空</source>
        <translation>Número obrigatório</translation>
    </message>
    <message>
        <source>手机已存在</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>        用户名：</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>4-20位字符，可由中文、字母及数字组成</source>
        <translation>4 a 20 caracteres</translation>
    </message>
    <message>
        <source>用户名已存在</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Usuário obrigatório</translation>
    </message>
    <message>
        <source>用户名格式不正确</source>
        <translation>Usuário inválido</translation>
    </message>
    <message>
        <source>          密码：</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>6-20位字符，可由中文、字母及数字组成</source>
        <translation>6 a 20 caracteres</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>Senha obrigatória</translation>
    </message>
    <message>
        <source>密码格式不正确</source>
        <translation>Senha inválida</translation>
    </message>
    <message>
        <source>      确认密码：</source>
        <translation>Confirmar:</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Repita a senha</translation>
    </message>
    <message>
        <source>密码输入不一致</source>
        <translation>As senhas não conferem</translation>
    </message>
    <message>
        <source>        验证码：</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>提交失败！</source>
        <translation>Falha no envio!</translation>
    </message>
    <message>
        <source>验证码不能为空</source>
        <translation>Código obrigatório</translation>
    </message>
    <message>
        <source>验证码不正确</source>
        <translation>Código incorreto</translation>
    </message>
    <message>
        <source>          邮箱：</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>请输入正确的邮箱格式</source>
        <translation>Informe um e-mail válido</translation>
    </message>
    <message>
        <source>邮箱格式不正确</source>
        <translation>E-mail inválido</translation>
    </message>
    <message>
        <source>邮箱不能为空</source>
        <translation>E-mail obrigatório</translation>
    </message>
    <message>
        <source>邮箱已存在</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>看不清，换一张</source>
        <translation>Trocar</translation>
    </message>
    <message>
        <source>立即注册</source>
        <translation>Cadastrar</translation>
    </message>
    <message>
        <source>          账号：</source>
        <translation>Conta:</translation>
    </message>
    <message>
        <source>KV号/手机号/邮箱</source>
        <translation>ID KV / celular / e-mail</translation>
    </message>
    <message>
        <source>邮箱不能为空！</source>
        <translation>E-mail obrigatório</translation>
    </message>
    <message>
        <source>          密码： </source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>密码不能为空！</source>
        <translation>Senha obrigatória</translation>
    </message>
    <message>
        <source>         账号或密码不正确</source>
        <translation>Conta ou senha incorreta</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Lembrar-me</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Esqueceu a senha</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>二维码登录</source>
        <translation>Entrar com QR code</translation>
    </message>
    <message>
        <source>注册新用户</source>
        <translation>Criar conta</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt;&quot;&gt;我们向您的邮箱发送了一份激活邮件，请&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt;&quot;&gt;在48小时内完成激活。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Enviamos um e-mail de ativação para você;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;ative sua conta em até 48 horas.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&gt;&gt;去邮箱</source>
        <translation>&gt;&gt;Abrir meu e-mail</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>Reenviar</translation>
    </message>
    <message>
        <source>尊敬的用户：邮件在发送的过程中可能会有延迟，请您耐心等待！</source>
        <translation>O e-mail pode demorar a chegar. Aguarde, por favor!</translation>
    </message>
    <message>
        <source>如果邮件多次发送均未到达邮箱，请联系我们客服！</source>
        <translation>Se o e-mail não chegar, fale com o suporte!</translation>
    </message>
    <message>
        <source>激活后点击登录</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>手机找回</source>
        <translation>Celular</translation>
    </message>
    <message>
        <source>邮箱找回</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>账号不存在</source>
        <translation>Conta inexistente</translation>
    </message>
    <message>
        <source>账号格式不正确</source>
        <translation>Conta inválida</translation>
    </message>
    <message>
        <source>账号不能为空</source>
        <translation>Conta obrigatória</translation>
    </message>
    <message>
        <source>  请输入新密码：</source>
        <translation>Nova senha:</translation>
    </message>
    <message>
        <source>密码格式错误</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <source>    确认新密码：</source>
        <translation>Confirmar:</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>您的二维码已失效，请点击刷新</source>
        <translation>O QR code expirou,
clique em
Atualizar</translation>
    </message>
    <message>
        <source>请用岚析坊APP扫二维码登录</source>
        <translation>Escaneie o código com o app Talvero</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>Entrar com senha</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Cadastro</translation>
    </message>
    <message>
        <source>立即绑定</source>
        <translation>Vincular</translation>
    </message>
    <message>
        <source>注册验证</source>
        <translation>Verificação do cadastro</translation>
    </message>
    <message>
        <source>无法打开此邮箱链接，请自行登录邮箱</source>
        <translation>Não é possível abrir este link de e-mail. Abra sua caixa de entrada você mesmo.</translation>
    </message>
</context>
</TS>
