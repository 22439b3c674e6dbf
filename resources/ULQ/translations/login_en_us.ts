<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>LoginFormWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>绑定手机号</source>
        <translation>Link phone number</translation>
    </message>
    <message>
        <source>手机注册</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>邮箱注册</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>          手机：</source>
        <translation>Mobile number:</translation>
    </message>
    <message>
        <source>请输入正确的手机格式</source>
        <translation>Mobile number</translation>
    </message>
    <message>
        <source>手机格式不正确</source>
        <translation>Incorrect phone number</translation>
    </message>
    <message>
        <source>手机不能为空</source>
        <translation>Phone number required</translation>
    </message>
    <message>
        <source>手机已存在</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>        用户名：</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>4-20位字符，可由中文、字母及数字组成</source>
        <translation>4-20 characters</translation>
    </message>
    <message>
        <source>用户名已存在</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Username Required</translation>
    </message>
    <message>
        <source>用户名格式不正确</source>
        <translation>Invalid username</translation>
    </message>
    <message>
        <source>          密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>6-20位字符，可由中文、字母及数字组成</source>
        <translation>6-20 characters</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>Password Required</translation>
    </message>
    <message>
        <source>密码格式不正确</source>
        <translation>Invalid password</translation>
    </message>
    <message>
        <source>      确认密码：</source>
        <translation>Confirm:</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Re-enter password</translation>
    </message>
    <message>
        <source>密码输入不一致</source>
        <translation>Password don't match</translation>
    </message>
    <message>
        <source>        验证码：</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>提交失败！</source>
        <translation>Submission failed!</translation>
    </message>
    <message>
        <source>验证码不能为空</source>
        <translation>Code Required</translation>
    </message>
    <message>
        <source>验证码不正确</source>
        <translation>Invalid code</translation>
    </message>
    <message>
        <source>          邮箱：</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>请输入正确的邮箱格式</source>
        <translation>Please enter valid email</translation>
    </message>
    <message>
        <source>邮箱格式不正确</source>
        <translation>Incorrect email format</translation>
    </message>
    <message>
        <source>邮箱不能为空</source>
        <translation>Email Required</translation>
    </message>
    <message>
        <source>邮箱已存在</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>看不清，换一张</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>立即注册</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>          账号：</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>KV号/手机号/邮箱</source>
        <translation>KV ID/Mobile/ Email</translation>
    </message>
    <message>
        <source>邮箱不能为空！</source>
        <translation>Email Required</translation>
    </message>
    <message>
        <source>          密码： </source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>密码不能为空！</source>
        <translation>Password Required</translation>
    </message>
    <message>
        <source>         账号或密码不正确</source>
        <translation>Please check email or password</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Remember me</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Forgot Your Password</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>二维码登录</source>
        <translation>Scan QR Code</translation>
    </message>
    <message>
        <source>注册新用户</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt;&quot;&gt;我们向您的邮箱发送了一份激活邮件，请&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt;&quot;&gt;在48小时内完成激活。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;We have sent an activation mail to your mailbox;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;please activate your account within 48 hours.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&gt;&gt;去邮箱</source>
        <translation>&gt;&gt;Open mailbox</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>Resend</translation>
    </message>
    <message>
        <source>尊敬的用户：邮件在发送的过程中可能会有延迟，请您耐心等待！</source>
        <translation>The mail may take a while to arrive. Please be patient!</translation>
    </message>
    <message>
        <source>如果邮件多次发送均未到达邮箱，请联系我们客服！</source>
        <translation>No mail after several tries? Write to support@talvero.com</translation>
    </message>
    <message>
        <source>激活后点击登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>手机找回</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>邮箱找回</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>账号不存在</source>
        <translation>Account does not exist</translation>
    </message>
    <message>
        <source>账号格式不正确</source>
        <translation>Invalid account</translation>
    </message>
    <message>
        <source>账号不能为空</source>
        <translation>Account Required</translation>
    </message>
    <message>
        <source>  请输入新密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>密码格式错误</source>
        <translation>Incorrect password</translation>
    </message>
    <message>
        <source>    确认新密码：</source>
        <translation>Confirm:</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>您的二维码已失效，请点击刷新</source>
        <translation>QR code has expired,
please click
Refresh</translation>
    </message>
    <message>
        <source>请用岚析坊APP扫二维码登录</source>
        <translation>Use Talvero APP to scan QR code to login</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>Password Login</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>立即绑定</source>
        <translation>Link now</translation>
    </message>
    <message>
        <source>注册验证</source>
        <translation>Verify Registration</translation>
    </message>
    <message>
        <source>无法打开此邮箱链接，请自行登录邮箱</source>
        <translation>This mailbox link cannot be opened. Please open your mailbox yourself.</translation>
    </message>
</context>
</TS>
