<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>CustomSetFuncOrderFormWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>功能定制</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>时区设置</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>来源订阅</source>
        <translation>Подписки</translation>
    </message>
    <message>
        <source>工具条:</source>
        <translation>Бегущая строка:</translation>
    </message>
    <message>
        <source>自动开启</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>手动开启</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>新闻提示声音:</source>
        <translation>Звук новостей:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>播</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>分屏位置:</source>
        <translation>Разделение экрана:</translation>
    </message>
    <message>
        <source>左分屏</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>右分屏</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>不分屏</source>
        <translation>Не делить</translation>
    </message>
    <message>
        <source>弹窗位置:</source>
        <translation>Всплывающее окно:</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>不弹窗</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>弹窗窗口显示时间:</source>
        <translation>Время показа окна:</translation>
    </message>
    <message>
        <source>5秒</source>
        <translation>5 с</translation>
    </message>
    <message>
        <source>10秒</source>
        <translation>10 с</translation>
    </message>
    <message>
        <source>20秒</source>
        <translation>20 с</translation>
    </message>
    <message>
        <source>30秒</source>
        <translation>30 с</translation>
    </message>
    <message>
        <source>1分钟</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>一直停留</source>
        <translation>Постоянно</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>弹窗内容定制: </source>
        <translation>Содержимое окна: </translation>
    </message>
    <message>
        <source>岚析坊快讯</source>
        <translation>Главное</translation>
    </message>
    <message>
        <source>经济信号</source>
        <translation>Сигналы</translation>
    </message>
    <message>
        <source>宏观经济</source>
        <translation>Макро</translation>
    </message>
    <message>
        <source>外汇</source>
        <translation>Форекс</translation>
    </message>
    <message>
        <source>金属</source>
        <translation>Металлы</translation>
    </message>
    <message>
        <source>能源</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>农产品</source>
        <translation>Агро</translation>
    </message>
    <message>
        <source>债券</source>
        <translation>Облигации</translation>
    </message>
    <message>
        <source>全球股市</source>
        <translation>Акции</translation>
    </message>
    <message>
        <source>*只有被勾选的分类才会显示在弹窗中
*弹窗内容定制只支持全球直播栏目下被勾选的分类</source>
        <translation>*В окнах только отмеченные категории
*Доступны только категории, отмеченные в ленте</translation>
    </message>
    <message>
        <source>图</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Sychronized Time : 14:09</source>
        <translation>Синхронное время : 14:09</translation>
    </message>
    <message>
        <source>自动同步时间</source>
        <translation>Определить автоматически</translation>
    </message>
    <message>
        <source>时区:</source>
        <translation>Часовой пояс:</translation>
    </message>
    <message>
        <source>夏令时:</source>
        <translation>Летнее:</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>daylight saving</comment>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>开启</source>
        <comment>daylight saving</comment>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>(当前时间与系统本地时间不匹配)</source>
        <translation>(Не совпадает с местным временем системы)</translation>
    </message>
    <message>
        <source>我的订阅</source>
        <translation>Мои подписки</translation>
    </message>
    <message>
        <source>订阅专家</source>
        <translation>Эксперты</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>华语区专家</source>
        <translation>Эксперты (китайский)</translation>
    </message>
    <message>
        <source>英语区专家</source>
        <translation>Эксперты (английский)</translation>
    </message>
    <message>
        <source>法语区专家</source>
        <translation>Эксперты (франц.)</translation>
    </message>
    <message>
        <source>俄语区专家</source>
        <translation>Эксперты (русский)</translation>
    </message>
    <message>
        <source>西班牙语区专家</source>
        <translation>Эксперты (испанский)</translation>
    </message>
    <message>
        <source>日语区专家</source>
        <translation>Эксперты (японский)</translation>
    </message>
    <message>
        <source>韩语区专家</source>
        <translation>Эксперты (корейский)</translation>
    </message>
    <message>
        <source>意大利语区专家</source>
        <translation>Эксперты (итальян.)</translation>
    </message>
    <message>
        <source>德语区专家</source>
        <translation>Эксперты (немецкий)</translation>
    </message>
    <message>
        <source>葡萄牙语区专家</source>
        <translation>Эксперты (португ.)</translation>
    </message>
    <message>
        <source>请输入专家名称</source>
        <translation>Введите имя эксперта</translation>
    </message>
    <message>
        <source>未能读取您的订阅列表，暂时无法保存更改。保存或重新打开此页时将再次读取。</source>
        <translation>Не удалось загрузить список ваших подписок, поэтому изменения пока нельзя сохранить. Он будет загружен снова при сохранении или повторном открытии этой страницы.</translation>
    </message>
    <message>
        <source>订阅未保存：您的订阅列表尚未读取。</source>
        <translation>Не сохранено: список ваших подписок ещё не загружен.</translation>
    </message>
    <message>
        <source>订阅未保存：部分专家列表尚未读取。</source>
        <translation>Не сохранено: некоторые списки экспертов ещё не загружены.</translation>
    </message>
    <message>
        <source>正在保存订阅…</source>
        <translation>Подписки сохраняются…</translation>
    </message>
    <message>
        <source>订阅未保存，请稍后重试。</source>
        <translation>Подписки не сохранены. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Сохранено!</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>同步时间 : </source>
        <translation>Синхронное время : </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'微软雅黑';                                         font-size:12pt; color:#000000;"&gt;这是同步的时间。当它与您电脑上的时钟完全匹配，软件内的所有时间将以您的本地时间显示，从而免去了进行时间矫正&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'微软雅黑';                                         font-size:12pt; color:#000000;"&gt;Это синхронизированное время. Когда оно точно совпадает с часами вашего компьютера, всё время в программе показывается по вашему местному времени и поправлять его не нужно&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>VariousLanguageAreas</name>
    <message>
        <source>英语区专家</source>
        <translation>Эксперты (английский)</translation>
    </message>
    <message>
        <source>华语区专家</source>
        <translation>Эксперты (китайский)</translation>
    </message>
    <message>
        <source>法语区专家</source>
        <translation>Эксперты (франц.)</translation>
    </message>
    <message>
        <source>俄语区专家</source>
        <translation>Эксперты (русский)</translation>
    </message>
    <message>
        <source>日语区专家</source>
        <translation>Эксперты (японский)</translation>
    </message>
    <message>
        <source>韩语区专家</source>
        <translation>Эксперты (корейский)</translation>
    </message>
    <message>
        <source>德语区专家</source>
        <translation>Эксперты (немецкий)</translation>
    </message>
    <message>
        <source>西班牙语区专家</source>
        <translation>Эксперты (испанский)</translation>
    </message>
    <message>
        <source>意大利语区专家</source>
        <translation>Эксперты (итальян.)</translation>
    </message>
    <message>
        <source>葡萄牙语区专家</source>
        <translation>Эксперты (португ.)</translation>
    </message>
    <message>
        <source>马来语区专家</source>
        <translation>Эксперты (малайский)</translation>
    </message>
    <message>
        <source>印尼语区专家</source>
        <translation>Эксперты (индонез.)</translation>
    </message>
</context>
</TS>
