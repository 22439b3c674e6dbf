<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>CustomSetFuncOrderFormWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>功能定制</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>时区设置</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>来源订阅</source>
        <translation>Fonti</translation>
    </message>
    <message>
        <source>工具条:</source>
        <translation>Barra notizie:</translation>
    </message>
    <message>
        <source>自动开启</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>手动开启</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>新闻提示声音:</source>
        <translation>Suono notizie:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>播</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>分屏位置:</source>
        <translation>Schermo diviso:</translation>
    </message>
    <message>
        <source>左分屏</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>右分屏</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>不分屏</source>
        <translation>Non dividere</translation>
    </message>
    <message>
        <source>弹窗位置:</source>
        <translation>Posizione popup:</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>不弹窗</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>弹窗窗口显示时间:</source>
        <translation>Durata popup:</translation>
    </message>
    <message>
        <source>5秒</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>10秒</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>20秒</source>
        <translation>20 s</translation>
    </message>
    <message>
        <source>30秒</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>1分钟</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>一直停留</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>弹窗内容定制: </source>
        <translation>Contenuto popup: </translation>
    </message>
    <message>
        <source>岚析坊快讯</source>
        <translation>Notizie</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Segnali eco.</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Forex</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Metalli</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agricoltura</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Obbligazioni</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>*只有被勾选的分类才会显示在弹窗中
*弹窗内容定制只支持全球直播栏目下被勾选的分类</source>
        <translation>*Nei popup solo le categorie selezionate
*Valgono solo le categorie selezionate nella diretta</translation>
    </message>
    <message>
        <source>图</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Sychronized Time : 14:09</source>
        <translation>Ora sincronizzata : 14:09</translation>
    </message>
    <message>
        <source>自动同步时间</source>
        <translation>Sincronizza automaticamente</translation>
    </message>
    <message>
        <source>时区:</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>夏令时:</source>
        <translation>Ora legale:</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>daylight saving</comment>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>开启</source>
        <comment>daylight saving</comment>
        <translation>Attivata</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>(当前时间与系统本地时间不匹配)</source>
        <translation>(Non corrisponde all'ora locale del sistema)</translation>
    </message>
    <message>
        <source>我的订阅</source>
        <translation>I miei abbonamenti</translation>
    </message>
    <message>
        <source>订阅专家</source>
        <translation>Esperti</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>华语区专家</source>
        <translation>Esperti cinesi</translation>
    </message>
    <message>
        <source>英语区专家</source>
        <translation>Esperti inglesi</translation>
    </message>
    <message>
        <source>法语区专家</source>
        <translation>Esperti francesi</translation>
    </message>
    <message>
        <source>俄语区专家</source>
        <translation>Esperti russi</translation>
    </message>
    <message>
        <source>西班牙语区专家</source>
        <translation>Esperti spagnoli</translation>
    </message>
    <message>
        <source>日语区专家</source>
        <translation>Esperti giapponesi</translation>
    </message>
    <message>
        <source>韩语区专家</source>
        <translation>Esperti coreani</translation>
    </message>
    <message>
        <source>意大利语区专家</source>
        <translation>Esperti italiani</translation>
    </message>
    <message>
        <source>德语区专家</source>
        <translation>Esperti tedeschi</translation>
    </message>
    <message>
        <source>葡萄牙语区专家</source>
        <translation>Esperti portoghesi</translation>
    </message>
    <message>
        <source>请输入专家名称</source>
        <translation>Nome dell'esperto</translation>
    </message>
    <message>
        <source>未能读取您的订阅列表，暂时无法保存更改。保存或重新打开此页时将再次读取。</source>
        <translation>Impossibile caricare l'elenco delle tue iscrizioni: le modifiche non possono ancora essere salvate. Verrà ricaricato quando salvi o riapri questa pagina.</translation>
    </message>
    <message>
        <source>订阅未保存：您的订阅列表尚未读取。</source>
        <translation>Non salvato: l'elenco delle tue iscrizioni non è ancora stato caricato.</translation>
    </message>
    <message>
        <source>订阅未保存：部分专家列表尚未读取。</source>
        <translation>Non salvato: alcuni elenchi di esperti non sono ancora stati caricati.</translation>
    </message>
    <message>
        <source>正在保存订阅…</source>
        <translation>Salvataggio delle iscrizioni…</translation>
    </message>
    <message>
        <source>订阅未保存，请稍后重试。</source>
        <translation>Iscrizioni non salvate. Riprova più tardi.</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Salvato!</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>同步时间 : </source>
        <translation>Ora sincronizzata : </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'微软雅黑';                                         font-size:12pt; color:#000000;"&gt;这是同步的时间。当它与您电脑上的时钟完全匹配，软件内的所有时间将以您的本地时间显示，从而免去了进行时间矫正&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'微软雅黑';                                         font-size:12pt; color:#000000;"&gt;Questa è l'ora sincronizzata. Quando corrisponde esattamente all'orologio del computer, tutti gli orari del programma sono mostrati nell'ora locale, senza bisogno di correzioni&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>VariousLanguageAreas</name>
    <message>
        <source>英语区专家</source>
        <translation>Esperti inglesi</translation>
    </message>
    <message>
        <source>华语区专家</source>
        <translation>Esperti cinesi</translation>
    </message>
    <message>
        <source>法语区专家</source>
        <translation>Esperti francesi</translation>
    </message>
    <message>
        <source>俄语区专家</source>
        <translation>Esperti russi</translation>
    </message>
    <message>
        <source>日语区专家</source>
        <translation>Esperti giapponesi</translation>
    </message>
    <message>
        <source>韩语区专家</source>
        <translation>Esperti coreani</translation>
    </message>
    <message>
        <source>德语区专家</source>
        <translation>Esperti tedeschi</translation>
    </message>
    <message>
        <source>西班牙语区专家</source>
        <translation>Esperti spagnoli</translation>
    </message>
    <message>
        <source>意大利语区专家</source>
        <translation>Esperti italiani</translation>
    </message>
    <message>
        <source>葡萄牙语区专家</source>
        <translation>Esperti portoghesi</translation>
    </message>
    <message>
        <source>马来语区专家</source>
        <translation>Esperti malesi</translation>
    </message>
    <message>
        <source>印尼语区专家</source>
        <translation>Esperti indonesiani</translation>
    </message>
</context>
</TS>
