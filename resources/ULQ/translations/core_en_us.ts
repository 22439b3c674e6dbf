<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QWidget</name>
    <message>
        <source>请勿同时打开多个岚析坊软件！</source>
        <translation>Please do not open Talvero more than once !</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>无法建立只属于您的临时文件夹（可能已被其他用户占用）。本次运行收不到推送新闻和弹窗，也无法防止重复打开岚析坊。</source>
        <translation>A temporary folder that belongs only to you could not be made (another user may have taken it). In this run, pushed news and popups cannot arrive, and Talvero cannot prevent being opened twice.</translation>
    </message>
    <message>
        <source>无法写入设置和日志：主文件夹或其数据文件夹不可写。岚析坊照常运行，但本次的设置更改不会被保存。</source>
        <translation>Settings and the log cannot be written: the home folder or its data folders are not writable. Talvero runs as usual, but setting changes made now will not be kept.</translation>
    </message>
    <message>
        <source>岚析坊</source>
        <translation>Talvero</translation>
    </message>
</context>
</TS>
