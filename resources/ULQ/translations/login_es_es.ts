<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>LoginFormWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>绑定手机号</source>
        <translation>Vincular móvil</translation>
    </message>
    <message>
        <source>手机注册</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>邮箱注册</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>          手机：</source>
        <translation>Móvil:</translation>
    </message>
    <message>
        <source>请输入正确的手机格式</source>
        <translation>Número de móvil</translation>
    </message>
    <message>
        <source>手机格式不正确</source>
        <translation>Número incorrecto</translation>
    </message>
    <message>
        <source>手机不能为空</source>
        <translation>Número obligatorio</translation>
    </message>
    <message>
        <source>手机已存在</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>        用户名：</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>4-20位字符，可由中文、字母及数字组成</source>
        <translation>De 4 a 20 caracteres</translation>
    </message>
    <message>
        <source>用户名已存在</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Usuario obligatorio</translation>
    </message>
    <message>
        <source>用户名格式不正确</source>
        <translation>Usuario no válido</translation>
    </message>
    <message>
        <source>          密码：</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>6-20位字符，可由中文、字母及数字组成</source>
        <translation>De 6 a 20 caracteres</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>Contraseña obligatoria</translation>
    </message>
    <message>
        <source>密码格式不正确</source>
        <translation>Contraseña no válida</translation>
    </message>
    <message>
        <source>      确认密码：</source>
        <translation>Confirmar:</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Repita la contraseña</translation>
    </message>
    <message>
        <source>密码输入不一致</source>
        <translation>Las contraseñas no coinciden</translation>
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
        <translation>¡Error al enviar!</translation>
    </message>
    <message>
        <source>验证码不能为空</source>
        <translation>Código obligatorio</translation>
    </message>
    <message>
        <source>验证码不正确</source>
        <translation>Código incorrecto</translation>
    </message>
    <message>
        <source>          邮箱：</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>请输入正确的邮箱格式</source>
        <translation>Introduzca un correo válido</translation>
    </message>
    <message>
        <source>邮箱格式不正确</source>
        <translation>Correo no válido</translation>
    </message>
    <message>
        <source>邮箱不能为空</source>
        <translation>Correo obligatorio</translation>
    </message>
    <message>
        <source>邮箱已存在</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>看不清，换一张</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>立即注册</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>          账号：</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>KV号/手机号/邮箱</source>
        <translation>ID KV / móvil / correo</translation>
    </message>
    <message>
        <source>邮箱不能为空！</source>
        <translation>Correo obligatorio</translation>
    </message>
    <message>
        <source>          密码： </source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>密码不能为空！</source>
        <translation>Contraseña obligatoria</translation>
    </message>
    <message>
        <source>         账号或密码不正确</source>
        <translation>Cuenta o contraseña incorrecta</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>¿Olvidó la contraseña?</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>二维码登录</source>
        <translation>Entrar con código QR</translation>
    </message>
    <message>
        <source>注册新用户</source>
        <translation>Crear cuenta</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt;&quot;&gt;我们向您的邮箱发送了一份激活邮件，请&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt;&quot;&gt;在48小时内完成激活。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Le hemos enviado un correo de activación;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;active su cuenta en un plazo de 48 horas.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&gt;&gt;去邮箱</source>
        <translation>&gt;&gt;Ir a mi correo</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>Reenviar</translation>
    </message>
    <message>
        <source>尊敬的用户：邮件在发送的过程中可能会有延迟，请您耐心等待！</source>
        <translation>El correo puede tardar en llegar. ¡Tenga paciencia!</translation>
    </message>
    <message>
        <source>如果邮件多次发送均未到达邮箱，请联系我们客服！</source>
        <translation>Si el correo no llega, contacte con atención al cliente.</translation>
    </message>
    <message>
        <source>激活后点击登录</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>手机找回</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>邮箱找回</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>账号不存在</source>
        <translation>La cuenta no existe</translation>
    </message>
    <message>
        <source>账号格式不正确</source>
        <translation>Cuenta no válida</translation>
    </message>
    <message>
        <source>账号不能为空</source>
        <translation>Cuenta obligatoria</translation>
    </message>
    <message>
        <source>  请输入新密码：</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>密码格式错误</source>
        <translation>Contraseña incorrecta</translation>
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
        <translation>El código QR ha caducado,
pulse
Actualizar</translation>
    </message>
    <message>
        <source>请用岚析坊APP扫二维码登录</source>
        <translation>Escanee el código con la app Talvero</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>Entrar con contraseña</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>立即绑定</source>
        <translation>Vincular</translation>
    </message>
    <message>
        <source>注册验证</source>
        <translation>Verificación del registro</translation>
    </message>
    <message>
        <source>无法打开此邮箱链接，请自行登录邮箱</source>
        <translation>No se puede abrir este enlace de correo. Abra su buzón usted mismo.</translation>
    </message>
</context>
</TS>
