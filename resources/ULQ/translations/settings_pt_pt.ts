<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="zh_CN">
<context>
    <name>CustomSetFuncOrderFormWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>功能定制</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>时区设置</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>来源订阅</source>
        <translation>Assinaturas</translation>
    </message>
    <message>
        <source>工具条:</source>
        <translation>Barra de notícias:</translation>
    </message>
    <message>
        <source>自动开启</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>手动开启</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>新闻提示声音:</source>
        <translation>Som de notícias:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>播</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>分屏位置:</source>
        <translation>Tela dividida:</translation>
    </message>
    <message>
        <source>左分屏</source>
        <translation>Esq.</translation>
    </message>
    <message>
        <source>右分屏</source>
        <translation>Dir.</translation>
    </message>
    <message>
        <source>不分屏</source>
        <translation>Sem divisão</translation>
    </message>
    <message>
        <source>弹窗位置:</source>
        <translation>Posição do pop-up:</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>不弹窗</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>弹窗窗口显示时间:</source>
        <translation>Tempo de exibição:</translation>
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
        <translation>Fixo</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>弹窗内容定制: </source>
        <translation>Conteúdo do pop-up: </translation>
    </message>
    <message>
        <source>岚析坊快讯</source>
        <translation>Manchetes</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Sinais eco.</translation>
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
        <translation>Metais</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Agricultura</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>*只有被勾选的分类才会显示在弹窗中
*弹窗内容定制只支持全球直播栏目下被勾选的分类</source>
        <translation>*Só as categorias marcadas aparecem no pop-up
*Só contam as categorias marcadas no feed ao vivo</translation>
    </message>
    <message>
        <source>图</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Sychronized Time : 14:09</source>
        <translation>Hora sincronizada : 14:09</translation>
    </message>
    <message>
        <source>自动同步时间</source>
        <translation>Sincronizar automaticamente</translation>
    </message>
    <message>
        <source>时区:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <source>夏令时:</source>
        <translation>Horário de verão:</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>daylight saving</comment>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>开启</source>
        <comment>daylight saving</comment>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>(当前时间与系统本地时间不匹配)</source>
        <translation>(Não corresponde à hora local do sistema)</translation>
    </message>
    <message>
        <source>我的订阅</source>
        <translation>Minhas assinaturas</translation>
    </message>
    <message>
        <source>订阅专家</source>
        <translation>Especialistas</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>华语区专家</source>
        <translation>Especialistas chineses</translation>
    </message>
    <message>
        <source>英语区专家</source>
        <translation>Especialistas ingleses</translation>
    </message>
    <message>
        <source>法语区专家</source>
        <translation>Especialistas franceses</translation>
    </message>
    <message>
        <source>俄语区专家</source>
        <translation>Especialistas russos</translation>
    </message>
    <message>
        <source>西班牙语区专家</source>
        <translation>Especialistas espanhóis</translation>
    </message>
    <message>
        <source>日语区专家</source>
        <translation>Especialistas japoneses</translation>
    </message>
    <message>
        <source>韩语区专家</source>
        <translation>Especialistas coreanos</translation>
    </message>
    <message>
        <source>意大利语区专家</source>
        <translation>Especialistas italianos</translation>
    </message>
    <message>
        <source>德语区专家</source>
        <translation>Especialistas alemães</translation>
    </message>
    <message>
        <source>葡萄牙语区专家</source>
        <translation>Especialistas lusos</translation>
    </message>
    <message>
        <source>请输入专家名称</source>
        <translation>Nome do especialista</translation>
    </message>
    <message>
        <source>未能读取您的订阅列表，暂时无法保存更改。保存或重新打开此页时将再次读取。</source>
        <translation>Não foi possível carregar a sua lista de assinaturas, por isso as alterações ainda não podem ser salvas. Ela será carregada novamente quando você salvar ou reabrir esta página.</translation>
    </message>
    <message>
        <source>订阅未保存：您的订阅列表尚未读取。</source>
        <translation>Não salvo: sua lista de assinaturas ainda não foi carregada.</translation>
    </message>
    <message>
        <source>订阅未保存：部分专家列表尚未读取。</source>
        <translation>Não salvo: algumas listas de especialistas ainda não foram carregadas.</translation>
    </message>
    <message>
        <source>正在保存订阅…</source>
        <translation>Salvando assinaturas…</translation>
    </message>
    <message>
        <source>订阅未保存，请稍后重试。</source>
        <translation>Assinaturas não salvas. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Salvo!</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>同步时间 : </source>
        <translation>Hora sincronizada : </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'微软雅黑';                                         font-size:12pt; color:#000000;"&gt;这是同步的时间。当它与您电脑上的时钟完全匹配，软件内的所有时间将以您的本地时间显示，从而免去了进行时间矫正&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'微软雅黑';                                         font-size:12pt; color:#000000;"&gt;Esta é a hora sincronizada. Quando coincide exatamente com o relógio do seu computador, todos os horários do programa são mostrados na sua hora local, sem necessidade de correção&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>VariousLanguageAreas</name>
    <message>
        <source>英语区专家</source>
        <translation>Especialistas ingleses</translation>
    </message>
    <message>
        <source>华语区专家</source>
        <translation>Especialistas chineses</translation>
    </message>
    <message>
        <source>法语区专家</source>
        <translation>Especialistas franceses</translation>
    </message>
    <message>
        <source>俄语区专家</source>
        <translation>Especialistas russos</translation>
    </message>
    <message>
        <source>日语区专家</source>
        <translation>Especialistas japoneses</translation>
    </message>
    <message>
        <source>韩语区专家</source>
        <translation>Especialistas coreanos</translation>
    </message>
    <message>
        <source>德语区专家</source>
        <translation>Especialistas alemães</translation>
    </message>
    <message>
        <source>西班牙语区专家</source>
        <translation>Especialistas espanhóis</translation>
    </message>
    <message>
        <source>意大利语区专家</source>
        <translation>Especialistas italianos</translation>
    </message>
    <message>
        <source>葡萄牙语区专家</source>
        <translation>Especialistas lusos</translation>
    </message>
    <message>
        <source>马来语区专家</source>
        <translation>Especialistas malaios</translation>
    </message>
    <message>
        <source>印尼语区专家</source>
        <translation>Especialistas indonésios</translation>
    </message>
</context>
</TS>
