<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="zh_CN">
<context>
    <name>CustomSetFuncOrderFormWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>功能定制</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>时区设置</source>
        <translation>Zona waktu</translation>
    </message>
    <message>
        <source>来源订阅</source>
        <translation>Langganan</translation>
    </message>
    <message>
        <source>工具条:</source>
        <translation>Bilah alat:</translation>
    </message>
    <message>
        <source>自动开启</source>
        <translation>Otomatis</translation>
    </message>
    <message>
        <source>手动开启</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>新闻提示声音:</source>
        <translation>Suara berita:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>播</source>
        <translation>Putar</translation>
    </message>
    <message>
        <source>分屏位置:</source>
        <translation>Layar terbagi:</translation>
    </message>
    <message>
        <source>左分屏</source>
        <translation>Kiri</translation>
    </message>
    <message>
        <source>右分屏</source>
        <translation>Kanan</translation>
    </message>
    <message>
        <source>不分屏</source>
        <translation>Tanpa bagi</translation>
    </message>
    <message>
        <source>弹窗位置:</source>
        <translation>Posisi pop-up:</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>Kiri</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>Kanan</translation>
    </message>
    <message>
        <source>不弹窗</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>弹窗窗口显示时间:</source>
        <translation>Durasi tampil:</translation>
    </message>
    <message>
        <source>5秒</source>
        <translation>5 detik</translation>
    </message>
    <message>
        <source>10秒</source>
        <translation>10 detik</translation>
    </message>
    <message>
        <source>20秒</source>
        <translation>20 detik</translation>
    </message>
    <message>
        <source>30秒</source>
        <translation>30 detik</translation>
    </message>
    <message>
        <source>1分钟</source>
        <translation>1 menit</translation>
    </message>
    <message>
        <source>一直停留</source>
        <translation>Tetap</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>弹窗内容定制: </source>
        <translation>Isi pop-up: </translation>
    </message>
    <message>
        <source>岚析坊快讯</source>
        <translation>Utama</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Sinyal Ekonomi</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Makro</translation>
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
        <source>*只有被勾选的分类才会显示在弹窗中
*弹窗内容定制只支持全球直播栏目下被勾选的分类</source>
        <translation>*Hanya kategori tercentang yang ditampilkan
*Hanya kategori tercentang di siaran langsung</translation>
    </message>
    <message>
        <source>图</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>Sychronized Time : 14:09</source>
        <translation>Waktu sinkron : 14:09</translation>
    </message>
    <message>
        <source>自动同步时间</source>
        <translation>Sinkronkan otomatis</translation>
    </message>
    <message>
        <source>时区:</source>
        <translation>Zona waktu:</translation>
    </message>
    <message>
        <source>夏令时:</source>
        <translation>Waktu musim panas:</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>daylight saving</comment>
        <translation>Nonaktif</translation>
    </message>
    <message>
        <source>开启</source>
        <comment>daylight saving</comment>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>(当前时间与系统本地时间不匹配)</source>
        <translation>(Tidak cocok dengan waktu lokal sistem)</translation>
    </message>
    <message>
        <source>我的订阅</source>
        <translation>Langganan saya</translation>
    </message>
    <message>
        <source>订阅专家</source>
        <translation>Pakar</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>华语区专家</source>
        <translation>Pakar Mandarin</translation>
    </message>
    <message>
        <source>英语区专家</source>
        <translation>Pakar Inggris</translation>
    </message>
    <message>
        <source>法语区专家</source>
        <translation>Pakar Prancis</translation>
    </message>
    <message>
        <source>俄语区专家</source>
        <translation>Pakar Rusia</translation>
    </message>
    <message>
        <source>西班牙语区专家</source>
        <translation>Pakar Spanyol</translation>
    </message>
    <message>
        <source>日语区专家</source>
        <translation>Pakar Jepang</translation>
    </message>
    <message>
        <source>韩语区专家</source>
        <translation>Pakar Korea</translation>
    </message>
    <message>
        <source>意大利语区专家</source>
        <translation>Pakar Italia</translation>
    </message>
    <message>
        <source>德语区专家</source>
        <translation>Pakar Jerman</translation>
    </message>
    <message>
        <source>葡萄牙语区专家</source>
        <translation>Pakar Portugis</translation>
    </message>
    <message>
        <source>请输入专家名称</source>
        <translation>Masukkan nama pakar</translation>
    </message>
    <message>
        <source>未能读取您的订阅列表，暂时无法保存更改。保存或重新打开此页时将再次读取。</source>
        <translation>Daftar langganan Anda tidak dapat dimuat, jadi perubahan belum dapat disimpan. Daftar akan dimuat lagi saat Anda menyimpan atau membuka kembali halaman ini.</translation>
    </message>
    <message>
        <source>订阅未保存：您的订阅列表尚未读取。</source>
        <translation>Tidak disimpan: daftar langganan Anda belum dimuat.</translation>
    </message>
    <message>
        <source>订阅未保存：部分专家列表尚未读取。</source>
        <translation>Tidak disimpan: beberapa daftar pakar belum dimuat.</translation>
    </message>
    <message>
        <source>正在保存订阅…</source>
        <translation>Menyimpan langganan…</translation>
    </message>
    <message>
        <source>订阅未保存，请稍后重试。</source>
        <translation>Langganan tidak disimpan. Silakan coba lagi nanti.</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Tersimpan!</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>同步时间 : </source>
        <translation>Waktu sinkron : </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'微软雅黑';                                         font-size:12pt; color:#000000;"&gt;这是同步的时间。当它与您电脑上的时钟完全匹配，软件内的所有时间将以您的本地时间显示，从而免去了进行时间矫正&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'微软雅黑';                                         font-size:12pt; color:#000000;"&gt;Ini adalah waktu yang disinkronkan. Jika sama persis dengan jam komputer Anda, semua waktu di perangkat lunak ditampilkan dalam waktu lokal Anda tanpa perlu koreksi&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>VariousLanguageAreas</name>
    <message>
        <source>英语区专家</source>
        <translation>Pakar Inggris</translation>
    </message>
    <message>
        <source>华语区专家</source>
        <translation>Pakar Mandarin</translation>
    </message>
    <message>
        <source>法语区专家</source>
        <translation>Pakar Prancis</translation>
    </message>
    <message>
        <source>俄语区专家</source>
        <translation>Pakar Rusia</translation>
    </message>
    <message>
        <source>日语区专家</source>
        <translation>Pakar Jepang</translation>
    </message>
    <message>
        <source>韩语区专家</source>
        <translation>Pakar Korea</translation>
    </message>
    <message>
        <source>德语区专家</source>
        <translation>Pakar Jerman</translation>
    </message>
    <message>
        <source>西班牙语区专家</source>
        <translation>Pakar Spanyol</translation>
    </message>
    <message>
        <source>意大利语区专家</source>
        <translation>Pakar Italia</translation>
    </message>
    <message>
        <source>葡萄牙语区专家</source>
        <translation>Pakar Portugis</translation>
    </message>
    <message>
        <source>马来语区专家</source>
        <translation>Pakar Melayu</translation>
    </message>
    <message>
        <source>印尼语区专家</source>
        <translation>Pakar Indonesia</translation>
    </message>
</context>
</TS>
