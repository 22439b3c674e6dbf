<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="zh_CN">
<context>
    <name>LoginFormWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>绑定手机号</source>
        <translation>Tautkan ponsel</translation>
    </message>
    <message>
        <source>手机注册</source>
        <translation>Ponsel</translation>
    </message>
    <message>
        <source>邮箱注册</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>          手机：</source>
        <translation>No. ponsel:</translation>
    </message>
    <message>
        <source>请输入正确的手机格式</source>
        <translation>Nomor ponsel</translation>
    </message>
    <message>
        <source>手机格式不正确</source>
        <translation>Nomor tidak valid</translation>
    </message>
    <message>
        <source>手机不能为空</source>
        <translation>Nomor wajib diisi</translation>
    </message>
    <message>
        <source>手机已存在</source>
        <translation>Tidak tersedia</translation>
    </message>
    <message>
        <source>        用户名：</source>
        <translation>Nama pengguna:</translation>
    </message>
    <message>
        <source>4-20位字符，可由中文、字母及数字组成</source>
        <translation>4-20 karakter</translation>
    </message>
    <message>
        <source>用户名已存在</source>
        <translation>Tidak tersedia</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Nama pengguna wajib diisi</translation>
    </message>
    <message>
        <source>用户名格式不正确</source>
        <translation>Nama pengguna tidak valid</translation>
    </message>
    <message>
        <source>          密码：</source>
        <translation>Kata sandi:</translation>
    </message>
    <message>
        <source>6-20位字符，可由中文、字母及数字组成</source>
        <translation>6-20 karakter</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>Kata sandi wajib diisi</translation>
    </message>
    <message>
        <source>密码格式不正确</source>
        <translation>Kata sandi tidak valid</translation>
    </message>
    <message>
        <source>      确认密码：</source>
        <translation>Konfirmasi:</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Ulangi kata sandi</translation>
    </message>
    <message>
        <source>密码输入不一致</source>
        <translation>Kata sandi tidak cocok</translation>
    </message>
    <message>
        <source>        验证码：</source>
        <translation>Kode:</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>提交失败！</source>
        <translation>Pengiriman gagal!</translation>
    </message>
    <message>
        <source>验证码不能为空</source>
        <translation>Kode wajib diisi</translation>
    </message>
    <message>
        <source>验证码不正确</source>
        <translation>Kode salah</translation>
    </message>
    <message>
        <source>          邮箱：</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>请输入正确的邮箱格式</source>
        <translation>Masukkan email yang valid</translation>
    </message>
    <message>
        <source>邮箱格式不正确</source>
        <translation>Format email salah</translation>
    </message>
    <message>
        <source>邮箱不能为空</source>
        <translation>Email wajib diisi</translation>
    </message>
    <message>
        <source>邮箱已存在</source>
        <translation>Tidak tersedia</translation>
    </message>
    <message>
        <source>看不清，换一张</source>
        <translation>Ganti</translation>
    </message>
    <message>
        <source>立即注册</source>
        <translation>Daftar</translation>
    </message>
    <message>
        <source>          账号：</source>
        <translation>Akun:</translation>
    </message>
    <message>
        <source>KV号/手机号/邮箱</source>
        <translation>ID KV / ponsel / email</translation>
    </message>
    <message>
        <source>邮箱不能为空！</source>
        <translation>Email wajib diisi</translation>
    </message>
    <message>
        <source>          密码： </source>
        <translation>Kata sandi:</translation>
    </message>
    <message>
        <source>密码不能为空！</source>
        <translation>Kata sandi wajib diisi</translation>
    </message>
    <message>
        <source>         账号或密码不正确</source>
        <translation>Akun atau kata sandi salah</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Ingat saya</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Lupa kata sandi</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>二维码登录</source>
        <translation>Masuk dengan kode QR</translation>
    </message>
    <message>
        <source>注册新用户</source>
        <translation>Daftar baru</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt;&quot;&gt;我们向您的邮箱发送了一份激活邮件，请&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt;&quot;&gt;在48小时内完成激活。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Kami telah mengirim email aktivasi;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;aktifkan dalam 48 jam.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&gt;&gt;去邮箱</source>
        <translation>&gt;&gt;Email</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>Kirim ulang</translation>
    </message>
    <message>
        <source>尊敬的用户：邮件在发送的过程中可能会有延迟，请您耐心等待！</source>
        <translation>Email mungkin terlambat tiba. Mohon bersabar!</translation>
    </message>
    <message>
        <source>如果邮件多次发送均未到达邮箱，请联系我们客服！</source>
        <translation>Jika email tidak sampai, hubungi layanan pelanggan kami.</translation>
    </message>
    <message>
        <source>激活后点击登录</source>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>手机找回</source>
        <translation>Ponsel</translation>
    </message>
    <message>
        <source>邮箱找回</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>账号不存在</source>
        <translation>Akun tidak ada</translation>
    </message>
    <message>
        <source>账号格式不正确</source>
        <translation>Akun tidak valid</translation>
    </message>
    <message>
        <source>账号不能为空</source>
        <translation>Akun wajib diisi</translation>
    </message>
    <message>
        <source>  请输入新密码：</source>
        <translation>Kata sandi baru:</translation>
    </message>
    <message>
        <source>密码格式错误</source>
        <translation>Kata sandi salah</translation>
    </message>
    <message>
        <source>    确认新密码：</source>
        <translation>Konfirmasi:</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>您的二维码已失效，请点击刷新</source>
        <translation>Kode QR sudah kedaluwarsa,
silakan klik
Muat ulang</translation>
    </message>
    <message>
        <source>请用岚析坊APP扫二维码登录</source>
        <translation>Pindai kode dengan aplikasi Talvero</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Muat ulang</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>Masuk dengan kata sandi</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Daftar</translation>
    </message>
    <message>
        <source>立即绑定</source>
        <translation>Tautkan</translation>
    </message>
    <message>
        <source>注册验证</source>
        <translation>Verifikasi pendaftaran</translation>
    </message>
    <message>
        <source>无法打开此邮箱链接，请自行登录邮箱</source>
        <translation>Tautan kotak surat ini tidak dapat dibuka. Silakan buka kotak surat Anda sendiri.</translation>
    </message>
</context>
</TS>
