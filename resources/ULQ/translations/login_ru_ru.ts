<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>LoginFormWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>绑定手机号</source>
        <translation>Привязать телефон</translation>
    </message>
    <message>
        <source>手机注册</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>邮箱注册</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>          手机：</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>请输入正确的手机格式</source>
        <translation>Введите верный номер</translation>
    </message>
    <message>
        <source>手机格式不正确</source>
        <translation>Неверный номер</translation>
    </message>
    <message>
        <source>手机不能为空</source>
        <translation>Введите номер</translation>
    </message>
    <message>
        <source>手机已存在</source>
        <translation>Уже занят</translation>
    </message>
    <message>
        <source>        用户名：</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>4-20位字符，可由中文、字母及数字组成</source>
        <translation>4-20 символов</translation>
    </message>
    <message>
        <source>用户名已存在</source>
        <translation>Уже занято</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Введите имя</translation>
    </message>
    <message>
        <source>用户名格式不正确</source>
        <translation>Неверное имя</translation>
    </message>
    <message>
        <source>          密码：</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>6-20位字符，可由中文、字母及数字组成</source>
        <translation>6-20 символов</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>密码格式不正确</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>      确认密码：</source>
        <translation>Повтор:</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Повторите пароль</translation>
    </message>
    <message>
        <source>密码输入不一致</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>        验证码：</source>
        <translation>Код:</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Выслать</translation>
    </message>
    <message>
        <source>提交失败！</source>
        <translation>Не удалось отправить!</translation>
    </message>
    <message>
        <source>验证码不能为空</source>
        <translation>Введите код</translation>
    </message>
    <message>
        <source>验证码不正确</source>
        <translation>Неверный код</translation>
    </message>
    <message>
        <source>          邮箱：</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>请输入正确的邮箱格式</source>
        <translation>Введите верный e-mail</translation>
    </message>
    <message>
        <source>邮箱格式不正确</source>
        <translation>Неверный e-mail</translation>
    </message>
    <message>
        <source>邮箱不能为空</source>
        <translation>Введите e-mail</translation>
    </message>
    <message>
        <source>邮箱已存在</source>
        <translation>Уже занят</translation>
    </message>
    <message>
        <source>看不清，换一张</source>
        <translation>Другой код</translation>
    </message>
    <message>
        <source>立即注册</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>          账号：</source>
        <translation>Аккаунт:</translation>
    </message>
    <message>
        <source>KV号/手机号/邮箱</source>
        <translation>KV ID / телефон / e-mail</translation>
    </message>
    <message>
        <source>邮箱不能为空！</source>
        <translation>Введите e-mail</translation>
    </message>
    <message>
        <source>          密码： </source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>密码不能为空！</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>         账号或密码不正确</source>
        <translation>Неверный аккаунт или пароль</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>二维码登录</source>
        <translation>Вход по QR-коду</translation>
    </message>
    <message>
        <source>注册新用户</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt;&quot;&gt;我们向您的邮箱发送了一份激活邮件，请&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt;&quot;&gt;在48小时内完成激活。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Мы отправили письмо для активации;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;активируйте аккаунт в течение 48 часов.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&gt;&gt;去邮箱</source>
        <translation>&gt;&gt;Открыть почту</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>Отправить снова</translation>
    </message>
    <message>
        <source>尊敬的用户：邮件在发送的过程中可能会有延迟，请您耐心等待！</source>
        <translation>Письмо может задержаться. Пожалуйста, подождите!</translation>
    </message>
    <message>
        <source>如果邮件多次发送均未到达邮箱，请联系我们客服！</source>
        <translation>Если письмо не пришло, напишите в службу поддержки!</translation>
    </message>
    <message>
        <source>激活后点击登录</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>手机找回</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>邮箱找回</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>账号不存在</source>
        <translation>Аккаунт не найден</translation>
    </message>
    <message>
        <source>账号格式不正确</source>
        <translation>Неверный аккаунт</translation>
    </message>
    <message>
        <source>账号不能为空</source>
        <translation>Введите аккаунт</translation>
    </message>
    <message>
        <source>  请输入新密码：</source>
        <translation>Новый пароль:</translation>
    </message>
    <message>
        <source>密码格式错误</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>    确认新密码：</source>
        <translation>Повтор:</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>您的二维码已失效，请点击刷新</source>
        <translation>QR-код устарел,
нажмите
«Обновить»</translation>
    </message>
    <message>
        <source>请用岚析坊APP扫二维码登录</source>
        <translation>Отсканируйте код в приложении Talvero</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>Вход по паролю</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>立即绑定</source>
        <translation>Привязать</translation>
    </message>
    <message>
        <source>注册验证</source>
        <translation>Подтверждение регистрации</translation>
    </message>
    <message>
        <source>无法打开此邮箱链接，请自行登录邮箱</source>
        <translation>Эту ссылку на почту открыть нельзя. Откройте почтовый ящик сами.</translation>
    </message>
</context>
</TS>
