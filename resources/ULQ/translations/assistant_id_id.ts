<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="zh_CN">
<context>
    <name>Clickwardenwindow</name>
    <message>
        <source>预设条件</source>
        <translation>Kondisi preset</translation>
    </message>
    <message>
        <source>触发值</source>
        <translation>Ambang</translation>
    </message>
    <message>
        <source>选择瞄准器</source>
        <translation>Pilih bidikan</translation>
    </message>
    <message>
        <source> 公布值 &gt; 预期值（前值）</source>
        <translation> Rilis &gt; Prediksi (Lalu)</translation>
    </message>
    <message>
        <source> 公布值 &lt; 预期值（前值）</source>
        <translation> Rilis &lt; Prediksi (Lalu)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;1.在疾点神手窗口，点击瞄准器，即可拖动瞄准器至点击目标位置&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;2.疾点神手将自动依次点击瞄准的位置1和位置2&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;3.如果您的交易平台只需一个步骤即可执行下单，那只需拖动一个瞄准器至点击目标位置即可&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;1. Di jendela Clickwarden, klik bidikan lalu seret ke posisi yang akan diklik&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;2. Clickwarden mengklik posisi 1 dan 2 secara otomatis, satu per satu&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;3. Jika platform trading Anda menjalankan order dalam satu langkah, cukup seret satu bidikan ke posisi yang akan diklik&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Berhenti</translation>
    </message>
    <message>
        <source>等待执行</source>
        <translation>Menunggu</translation>
    </message>
    <message>
        <source>执行成功</source>
        <translation>Berhasil</translation>
    </message>
    <message>
        <source>执行失败</source>
        <translation>Gagal</translation>
    </message>
    <message>
        <source>此屏幕无法点击</source>
        <translation>Tidak bisa klik</translation>
    </message>
    <message>
        <source>疾点神手</source>
        <translation>Clickwarden</translation>
    </message>
    <message>
        <source>大于预期瞄准器1</source>
        <translation>Atas: bidikan 1</translation>
    </message>
    <message>
        <source>大于预期瞄准器2</source>
        <translation>Atas: bidikan 2</translation>
    </message>
    <message>
        <source>小于预期瞄准器1</source>
        <translation>Bawah: bidikan 1</translation>
    </message>
    <message>
        <source>小于预期瞄准器2</source>
        <translation>Bawah: bidikan 2</translation>
    </message>
    <message>
        <source>瞄准器1</source>
        <translation>Bidikan 1</translation>
    </message>
    <message>
        <source>瞄准器2</source>
        <translation>Bidikan 2</translation>
    </message>
</context>
<context>
    <name>ChildPoswindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Bidikan</translation>
    </message>
    <message>
        <source>瞄准器1</source>
        <translation>Bidikan 1</translation>
    </message>
    <message>
        <source>瞄准器2</source>
        <translation>Bidikan 2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>大于预期瞄准器1</source>
        <translation>Atas: bidikan 1</translation>
    </message>
    <message>
        <source>大于预期瞄准器2</source>
        <translation>Atas: bidikan 2</translation>
    </message>
    <message>
        <source>小于预期瞄准器1</source>
        <translation>Bawah: bidikan 1</translation>
    </message>
    <message>
        <source>小于预期瞄准器2</source>
        <translation>Bawah: bidikan 2</translation>
    </message>
</context>
</TS>
