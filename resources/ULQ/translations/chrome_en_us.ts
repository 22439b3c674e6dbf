<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>VersionsWindow</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p, li { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;等线&apos;; font-size:9pt;&quot;&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;本次更新主要为以下内容：&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;1. 新增专家滚动、专家筛选、我的订阅功能&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;2. 新增脉冲闸门&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p, li { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;等线&apos;; font-size:9pt;&quot;&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;New updates:&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-bottom:5px;&quot;&gt;1. Add recent updates, experts filter, my subscription&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
