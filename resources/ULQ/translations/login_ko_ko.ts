<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>LoginFormWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>关</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>绑定手机号</source>
        <translation>휴대폰 연결</translation>
    </message>
    <message>
        <source>手机注册</source>
        <translation>휴대폰</translation>
    </message>
    <message>
        <source>邮箱注册</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>          手机：</source>
        <translation>휴대폰:</translation>
    </message>
    <message>
        <source>请输入正确的手机格式</source>
        <translation>올바른 휴대폰 번호 입력</translation>
    </message>
    <message>
        <source>手机格式不正确</source>
        <translation>번호 형식 오류</translation>
    </message>
    <message>
        <source>手机不能为空</source>
        <translation>번호를 입력하세요</translation>
    </message>
    <message>
        <source>手机已存在</source>
        <translation>이미 사용 중</translation>
    </message>
    <message>
        <source>        用户名：</source>
        <translation>사용자명:</translation>
    </message>
    <message>
        <source>4-20位字符，可由中文、字母及数字组成</source>
        <translation>4-20자</translation>
    </message>
    <message>
        <source>用户名已存在</source>
        <translation>이미 사용 중</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>사용자명을 입력하세요</translation>
    </message>
    <message>
        <source>用户名格式不正确</source>
        <translation>사용자명 형식 오류</translation>
    </message>
    <message>
        <source>          密码：</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>6-20位字符，可由中文、字母及数字组成</source>
        <translation>6-20자</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>密码格式不正确</source>
        <translation>비밀번호 형식 오류</translation>
    </message>
    <message>
        <source>      确认密码：</source>
        <translation>비밀번호 확인:</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>비밀번호 재입력</translation>
    </message>
    <message>
        <source>密码输入不一致</source>
        <translation>비밀번호가 다릅니다</translation>
    </message>
    <message>
        <source>        验证码：</source>
        <translation>인증 코드:</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>전송</translation>
    </message>
    <message>
        <source>提交失败！</source>
        <translation>제출 실패!</translation>
    </message>
    <message>
        <source>验证码不能为空</source>
        <translation>코드를 입력하세요</translation>
    </message>
    <message>
        <source>验证码不正确</source>
        <translation>코드가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>          邮箱：</source>
        <translation>이메일:</translation>
    </message>
    <message>
        <source>请输入正确的邮箱格式</source>
        <translation>올바른 이메일 입력</translation>
    </message>
    <message>
        <source>邮箱格式不正确</source>
        <translation>이메일 형식 오류</translation>
    </message>
    <message>
        <source>邮箱不能为空</source>
        <translation>이메일을 입력하세요</translation>
    </message>
    <message>
        <source>邮箱已存在</source>
        <translation>이미 사용 중</translation>
    </message>
    <message>
        <source>看不清，换一张</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>立即注册</source>
        <translation>가입하기</translation>
    </message>
    <message>
        <source>          账号：</source>
        <translation>계정:</translation>
    </message>
    <message>
        <source>KV号/手机号/邮箱</source>
        <translation>KV ID/휴대폰/이메일</translation>
    </message>
    <message>
        <source>邮箱不能为空！</source>
        <translation>이메일을 입력하세요</translation>
    </message>
    <message>
        <source>          密码： </source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>密码不能为空！</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>         账号或密码不正确</source>
        <translation>계정 또는 비밀번호가 틀렸습니다</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>자동 로그인</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>비밀번호 찾기</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>二维码登录</source>
        <translation>QR 코드 로그인</translation>
    </message>
    <message>
        <source>注册新用户</source>
        <translation>회원가입</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt;&quot;&gt;我们向您的邮箱发送了一份激活邮件，请&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt;&quot;&gt;在48小时内完成激活。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;활성화 메일을 보내 드렸습니다.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;48시간 내 활성화하세요.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&gt;&gt;去邮箱</source>
        <translation>&gt;&gt;메일함</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>다시 보내기</translation>
    </message>
    <message>
        <source>尊敬的用户：邮件在发送的过程中可能会有延迟，请您耐心等待！</source>
        <translation>메일 도착이 지연될 수 있습니다. 잠시 기다려 주세요!</translation>
    </message>
    <message>
        <source>如果邮件多次发送均未到达邮箱，请联系我们客服！</source>
        <translation>여러 번 보내도 메일이 오지 않으면 고객센터로 문의해 주세요!</translation>
    </message>
    <message>
        <source>激活后点击登录</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>手机找回</source>
        <translation>휴대폰</translation>
    </message>
    <message>
        <source>邮箱找回</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>账号不存在</source>
        <translation>계정이 없습니다</translation>
    </message>
    <message>
        <source>账号格式不正确</source>
        <translation>계정 형식 오류</translation>
    </message>
    <message>
        <source>账号不能为空</source>
        <translation>계정을 입력하세요</translation>
    </message>
    <message>
        <source>  请输入新密码：</source>
        <translation>새 비밀번호:</translation>
    </message>
    <message>
        <source>密码格式错误</source>
        <translation>비밀번호 형식 오류</translation>
    </message>
    <message>
        <source>    确认新密码：</source>
        <translation>비밀번호 확인:</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>您的二维码已失效，请点击刷新</source>
        <translation>QR 코드가 만료되었습니다.
새로 고침을
눌러 주세요</translation>
    </message>
    <message>
        <source>请用岚析坊APP扫二维码登录</source>
        <translation>Talvero 앱으로 스캔해 로그인</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>비밀번호 로그인</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>회원가입</translation>
    </message>
    <message>
        <source>立即绑定</source>
        <translation>연결하기</translation>
    </message>
    <message>
        <source>注册验证</source>
        <translation>가입 인증</translation>
    </message>
    <message>
        <source>无法打开此邮箱链接，请自行登录邮箱</source>
        <translation>이 메일함 링크는 열 수 없습니다. 메일함을 직접 열어 주세요.</translation>
    </message>
</context>
</TS>
