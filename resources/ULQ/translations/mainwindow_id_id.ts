<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>:/img/logo_zh_cn.png</source>
        <translation>:/img/logo_en_us.png</translation>
    </message>
</context>
<context>
    <name>CloseVerifyWindow</name>
    <message>
        <source>:/img/logo_zh_cn.png</source>
        <translation>:/img/logo_en_us.png</translation>
    </message>
</context>
<context>
    <name>VersionsWindow</name>
    <message>
        <source>:/img/logo_zh_cn.png</source>
        <translation>:/img/logo_en_us.png</translation>
    </message>
</context>
<context>
    <name>Miniwindow</name>
    <message>
        <source>直播</source>
        <translation>Berita</translation>
    </message>
    <message>
        <source>日历</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>行情</source>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>:/img/logo_zh_cn.png</source>
        <translation>:/img/logo_en_us.png</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Daftar</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>岚析坊快讯</source>
        <translation>Berita Utama</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Makroekonomi</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Forex</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Logam</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Pertanian</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Obligasi</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Saham</translation>
    </message>
    <message>
        <source>    桌面通知</source>
        <translation>Notifikasi</translation>
    </message>
    <message>
        <source> 分   屏  </source>
        <translation>Tampilan Terbagi</translation>
    </message>
    <message>
        <source>疾点神手</source>
        <translation>Clickwarden</translation>
    </message>
    <message>
        <source>功能定制</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>工 具 条 </source>
        <translation>Bilah Alat</translation>
    </message>
    <message>
        <source>专家平台</source>
        <translation>Platform Pakar</translation>
    </message>
    <message>
        <source>脉冲闸门</source>
        <translation>Pulsegate</translation>
    </message>
    <message>
        <source>财经日历</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>实时行情</source>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Sinyal Eko.</translation>
    </message>
    <message>
        <source>每日要闻</source>
        <translation>Berita Pilihan</translation>
    </message>
    <message>
        <source>行业报道</source>
        <translation>Industri</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Tentang Kami</translation>
    </message>
    <message>
        <source>投稿</source>
        <translation>Kontribusi</translation>
    </message>
    <message>
        <source>岚析坊</source>
        <translation>Talvero</translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation>Pemberitahuan</translation>
    </message>
    <message>
        <source>岚析坊 - 连接全球智慧</source>
        <translation>Talvero - Menghubungkan Wawasan Global</translation>
    </message>
    <message>
        <source>疾点神手  </source>
        <translation>Clickwarden  </translation>
    </message>
    <message>
        <source>最大化   </source>
        <translation>Maksimalkan   </translation>
    </message>
    <message>
        <source>关于   </source>
        <translation>Tentang   </translation>
    </message>
    <message>
        <source>最小化   </source>
        <translation>Minimalkan   </translation>
    </message>
    <message>
        <source>显示主程序   </source>
        <translation>Jendela Utama   </translation>
    </message>
    <message>
        <source>退出   </source>
        <translation>Keluar   </translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Lewati</translation>
    </message>
    <message>
        <source>详情页</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>关闭选项</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>:/img/item_gongnengdingzhi_text_chs.png</source>
        <translation>:/img/item_gongnengdingzhi_text_chs.png</translation>
    </message>
    <message>
        <source>:/img/item_minimoshi_text_chn.png</source>
        <translation>:/img/item_minimoshi_text_chn.png</translation>
    </message>
    <message>
        <source>:/img/item_toolbar_text_chn.png</source>
        <translation>:/img/item_toolbar_text_chn.png</translation>
    </message>
    <message>
        <source>:/img/item_subscribe_text_chn.png</source>
        <translation>:/img/item_subscribe_text_chn.png</translation>
    </message>
</context>
<context>
    <name>CloseVerifyWindow</name>
    <message>
        <source>关闭选项</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>保持弹窗模式</source>
        <translation>Tetap tampilkan notifikasi</translation>
    </message>
    <message>
        <source>转入静默模式（关闭弹窗和声音）</source>
        <translation>Mode senyap (tanpa
notifikasi dan suara)</translation>
    </message>
    <message>
        <source>直接退出</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>VersionsWindow</name>
    <message>
        <source>版本信息</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>版本号：</source>
        <translation>Versi:</translation>
    </message>
    <message>
        <source>官方地址：</source>
        <translation>Situs web:  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p, li { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;等线&apos;; font-size:9pt;&quot;&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;本次更新主要为以下内容：&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;1. 新增专家滚动、专家筛选、我的订阅功能&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;2. 新增脉冲闸门&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p, li { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;等线&apos;; font-size:9pt;&quot;&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;Pembaruan ini menghadirkan:&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;1. Baru: pembaruan pakar, filter pakar, dan Langganan Saya&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;2. Baru: Pulsegate&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SoftNewVersionIntroWindow</name>
    <message>
        <source>跳过</source>
        <translation>Lewati</translation>
    </message>
    <message>
        <source>立即体验</source>
        <translation>Coba sekarang</translation>
    </message>
    <message>
        <source>开始体验</source>
        <translation>Mulai</translation>
    </message>
</context>
<context>
    <name>Miniwindow</name>
    <message>
        <source>Miniwindow</source>
        <translation>Tampilan Terbagi</translation>
    </message>
</context>
</TS>
