<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>CustomSetFuncOrderFormWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>功能定制</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>时区设置</source>
        <translation>Fuseau</translation>
    </message>
    <message>
        <source>来源订阅</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>工具条:</source>
        <translation>Bandeau :</translation>
    </message>
    <message>
        <source>自动开启</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>手动开启</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>新闻提示声音:</source>
        <translation>Son des nouvelles :</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>播</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>分屏位置:</source>
        <translation>Écran partagé :</translation>
    </message>
    <message>
        <source>左分屏</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>右分屏</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>不分屏</source>
        <translation>Sans partage</translation>
    </message>
    <message>
        <source>弹窗位置:</source>
        <translation>Position du popup :</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>不弹窗</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>弹窗窗口显示时间:</source>
        <translation>Durée d'affichage :</translation>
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
        <translation>Permanent</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>弹窗内容定制: </source>
        <translation>Contenu du popup : </translation>
    </message>
    <message>
        <source>岚析坊快讯</source>
        <translation>À la une</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Signaux éco.</translation>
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
        <translation>Métaux</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agriculture</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Obligations</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>*只有被勾选的分类才会显示在弹窗中
*弹窗内容定制只支持全球直播栏目下被勾选的分类</source>
        <translation>*Seules les catégories cochées sont affichées
*Seules les catégories cochées dans le direct comptent</translation>
    </message>
    <message>
        <source>图</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Sychronized Time : 14:09</source>
        <translation>Heure synchronisée : 14:09</translation>
    </message>
    <message>
        <source>自动同步时间</source>
        <translation>Heure automatique</translation>
    </message>
    <message>
        <source>时区:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>夏令时:</source>
        <translation>Été :</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>daylight saving</comment>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>开启</source>
        <comment>daylight saving</comment>
        <translation>Activée</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>(当前时间与系统本地时间不匹配)</source>
        <translation>(Ne correspond pas à l'heure locale du système)</translation>
    </message>
    <message>
        <source>我的订阅</source>
        <translation>Mes abonnements</translation>
    </message>
    <message>
        <source>订阅专家</source>
        <translation>Experts</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>华语区专家</source>
        <translation>Experts chinois</translation>
    </message>
    <message>
        <source>英语区专家</source>
        <translation>Experts anglais</translation>
    </message>
    <message>
        <source>法语区专家</source>
        <translation>Experts français</translation>
    </message>
    <message>
        <source>俄语区专家</source>
        <translation>Experts russes</translation>
    </message>
    <message>
        <source>西班牙语区专家</source>
        <translation>Experts espagnols</translation>
    </message>
    <message>
        <source>日语区专家</source>
        <translation>Experts japonais</translation>
    </message>
    <message>
        <source>韩语区专家</source>
        <translation>Experts coréens</translation>
    </message>
    <message>
        <source>意大利语区专家</source>
        <translation>Experts italiens</translation>
    </message>
    <message>
        <source>德语区专家</source>
        <translation>Experts allemands</translation>
    </message>
    <message>
        <source>葡萄牙语区专家</source>
        <translation>Experts portugais</translation>
    </message>
    <message>
        <source>请输入专家名称</source>
        <translation>Nom de l'expert</translation>
    </message>
    <message>
        <source>未能读取您的订阅列表，暂时无法保存更改。保存或重新打开此页时将再次读取。</source>
        <translation>Votre liste d'abonnements n'a pas pu être chargée : les modifications ne peuvent pas encore être enregistrées. Elle sera rechargée lorsque vous enregistrerez ou rouvrirez cette page.</translation>
    </message>
    <message>
        <source>订阅未保存：您的订阅列表尚未读取。</source>
        <translation>Non enregistré : votre liste d'abonnements n'est pas encore chargée.</translation>
    </message>
    <message>
        <source>订阅未保存：部分专家列表尚未读取。</source>
        <translation>Non enregistré : certaines listes d'experts ne sont pas encore chargées.</translation>
    </message>
    <message>
        <source>正在保存订阅…</source>
        <translation>Enregistrement des abonnements…</translation>
    </message>
    <message>
        <source>订阅未保存，请稍后重试。</source>
        <translation>Abonnements non enregistrés. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Enregistré !</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>同步时间 : </source>
        <translation>Heure synchronisée : </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'微软雅黑';                                         font-size:12pt; color:#000000;"&gt;这是同步的时间。当它与您电脑上的时钟完全匹配，软件内的所有时间将以您的本地时间显示，从而免去了进行时间矫正&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'微软雅黑';                                         font-size:12pt; color:#000000;"&gt;Voici l'heure synchronisée. Lorsqu'elle correspond exactement à l'horloge de votre ordinateur, toutes les heures du logiciel s'affichent à votre heure locale, sans correction à faire&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>VariousLanguageAreas</name>
    <message>
        <source>英语区专家</source>
        <translation>Experts anglais</translation>
    </message>
    <message>
        <source>华语区专家</source>
        <translation>Experts chinois</translation>
    </message>
    <message>
        <source>法语区专家</source>
        <translation>Experts français</translation>
    </message>
    <message>
        <source>俄语区专家</source>
        <translation>Experts russes</translation>
    </message>
    <message>
        <source>日语区专家</source>
        <translation>Experts japonais</translation>
    </message>
    <message>
        <source>韩语区专家</source>
        <translation>Experts coréens</translation>
    </message>
    <message>
        <source>德语区专家</source>
        <translation>Experts allemands</translation>
    </message>
    <message>
        <source>西班牙语区专家</source>
        <translation>Experts espagnols</translation>
    </message>
    <message>
        <source>意大利语区专家</source>
        <translation>Experts italiens</translation>
    </message>
    <message>
        <source>葡萄牙语区专家</source>
        <translation>Experts portugais</translation>
    </message>
    <message>
        <source>马来语区专家</source>
        <translation>Experts malais</translation>
    </message>
    <message>
        <source>印尼语区专家</source>
        <translation>Experts indonés.</translation>
    </message>
</context>
</TS>
