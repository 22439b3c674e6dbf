<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>QWidget</name>
    <message>
        <source>请勿同时打开多个岚析坊软件！</source>
        <translation>한 번 이상 Talvero를 열지 말아주세요</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>无法建立只属于您的临时文件夹（可能已被其他用户占用）。本次运行收不到推送新闻和弹窗，也无法防止重复打开岚析坊。</source>
        <translation>사용자 전용 임시 폴더를 만들 수 없습니다(다른 사용자가 이미 사용 중일 수 있습니다). 이번 실행에서는 푸시 뉴스와 팝업을 받을 수 없으며, Talvero의 중복 실행도 막을 수 없습니다.</translation>
    </message>
    <message>
        <source>无法写入设置和日志：主文件夹或其数据文件夹不可写。岚析坊照常运行，但本次的设置更改不会被保存。</source>
        <translation>설정과 로그를 기록할 수 없습니다: 홈 폴더 또는 데이터 폴더에 쓸 수 없습니다. Talvero는 정상적으로 실행되지만 이번에 변경한 설정은 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>岚析坊</source>
        <translation>Talvero</translation>
    </message>
</context>
</TS>
