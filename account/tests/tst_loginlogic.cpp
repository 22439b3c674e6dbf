// How the login window reads account-server replies and what it decides on each, and the small
// rules of its requests.
#include "LoginReply.h"
#include "LoginRequests.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// Lets the enums be used as test data columns. Both declarations must stand outside any class and
// before the first addColumn or QFETCH that names the type.
Q_DECLARE_METATYPE(LoginReply::Status)
Q_DECLARE_METATYPE(LoginReplyDecision::Action)

using Action = LoginReplyDecision::Action;

// Calls the parsing, decision and tag functions directly with texts and values; no window is
// opened and no request is sent.
class TestLoginLogic : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void decide_data();
    void decide();
    void replyActsOnlyOnItsRequest_data();
    void replyActsOnlyOnItsRequest();
    void accountCheck_data();
    void accountCheck();
    void tags_data();
    void tags();
    void diallingCode_data();
    void diallingCode();
    void sixDigitCodes();
};

// Turns a result into nine texts so that one comparison covers it all. The order is the one the
// expected lists in decide_data use: number, deadline, user id, state, name, mailbox, isAuto,
// isError, isExpert. A new field has to be added in both places.
static QStringList resultValues(const LoginResult &r)
{
    return {r.kv_numberString, QString::number(r.deadlineByUtc), QString::number(r.userId), r.state, r.userName,
            r.mailBox, r.isAuto, r.isError, QString::number(r.isExpert)};
}

// A field that is absent or of the wrong type does not spoil the reply: it reads as 0 or empty and
// the status stays Ok. Only text that is not JSON, or JSON whose top level is not an object, is
// turned down.
void TestLoginLogic::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<LoginReply::Status>("status");
    QTest::addColumn<QStringList>("values");  // code, success, kv_number, id, state, mous, texts

    QTest::newRow("login reply")
        << R"({"code":1001,"success":1,"kv_number":123456,"id":7,"state":2,"mous":1,"nick_name":"ann","email":"a@b.c","phonenum":"138","url":"http://m"})"
        << LoginReply::Status::Ok << QStringList{"1001", "1", "123456", "7", "2", "1", "ann", "a@b.c", "138", "http://m"};
    // Digits inside quotes are not converted, so "1001" does not become the login kind.
    QTest::newRow("numbers as strings read 0")
        << R"({"code":"1001","success":"1","kv_number":"123456"})"
        << LoginReply::Status::Ok << QStringList{"0", "0", "0", "0", "0", "0", "", "", "", ""};
    QTest::newRow("absent keys read 0 and empty") << "{}" << LoginReply::Status::Ok
        << QStringList{"0", "0", "0", "0", "0", "0", "", "", "", ""};
    // The fraction is not cut down to 1001, which would have made this a login reply.
    QTest::newRow("fraction reads 0") << R"({"code":1001.5,"success":1})" << LoginReply::Status::Ok
        << QStringList{"0", "1", "0", "0", "0", "0", "", "", "", ""};
    QTest::newRow("texts as numbers read empty") << R"({"nick_name":5,"email":null,"phonenum":[]})"
        << LoginReply::Status::Ok << QStringList{"0", "0", "0", "0", "0", "0", "", "", "", ""};
    // Valid JSON with the wrong top level has a status of its own, apart from text that cannot be
    // parsed. Rows like this carry no values, because parse() stops before comparing them.
    QTest::newRow("array") << "[1001]" << LoginReply::Status::NotObject << QStringList();
    QTest::newRow("html") << "<html>not json</html>" << LoginReply::Status::NotJson << QStringList();
    QTest::newRow("empty") << "" << LoginReply::Status::NotJson << QStringList();
    QTest::newRow("cut short") << R"({"code":1001,"succ)" << LoginReply::Status::NotJson << QStringList();
}

void TestLoginLogic::parse()
{
    QFETCH(QString, text);
    QFETCH(LoginReply::Status, status);
    QFETCH(QStringList, values);
    const LoginReply r = parseLoginReply(text);
    QCOMPARE(r.status, status);
    if (status != LoginReply::Status::Ok) {
        QVERIFY(!r.error.isEmpty());
        // The error text must not repeat the reply, which can hold account data. The empty reply
        // is let off because every string contains the empty string.
        QVERIFY(!r.error.contains(text) || text.isEmpty());
        return;
    }
    const QStringList got{QString::number(r.code), QString::number(r.success), QString::number(r.kvNumber),
                          QString::number(r.id), QString::number(r.state), QString::number(r.mous),
                          r.nickName, r.email, r.phonenum, r.url};
    QCOMPARE(got, values);
}

// An empty result list means the row makes no claim about the result, not that the result must be
// empty.
void TestLoginLogic::decide_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("requestTag");
    QTest::addColumn<int>("autoLogin");
    QTest::addColumn<QString>("boundPhone");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("flash");
    QTest::addColumn<QStringList>("result");  // the nine values, when the action hands one on
    QTest::addColumn<QString>("url");

    // The common part of the login replies. Traced through a row: kv_number and id are handed on
    // as 123456 and 7, state as 2, and mous 1 ends up as the last value, isExpert.
    const QString user = R"("kv_number":123456,"id":7,"state":2,"mous":1,"nick_name":"ann")";
    // The phone number wins over the e-mail address when both are there. The seventh value, 0, is
    // the row's autoLogin.
    QTest::newRow("login: phone number is the mailbox")
        << R"({"code":1001,"success":1,)" + user + R"(,"email":"a@b.c","phonenum":"13800000001"})" << "/login" << 0 << ""
        << Action::LogIn << "" << QStringList{"123456", "0", "7", "2", "ann", "13800000001", "0", "1", "1"} << "";
    QTest::newRow("login: e-mail when no phone")
        << R"({"code":1001,"success":1,)" + user + R"(,"email":"a@b.c","phonenum":""})" << "/login" << 1 << ""
        << Action::LogIn << "" << QStringList{"123456", "0", "7", "2", "ann", "a@b.c", "1", "1", "1"} << "";
    QTest::newRow("QR login before any password submit")
        << R"({"code":1001,"success":1,)" + user + R"(,"email":"a@b.c"})" << "/QRLogin" << 1 << ""
        << Action::LogIn << "" << QStringList{"123456", "0", "7", "2", "ann", "a@b.c", "1", "1", "1"} << "";
    // With kv_number, id, state and mous absent the login still goes ahead, and zeros are handed
    // on in their places.
    QTest::newRow("login without numbers hands 0")
        << R"({"code":1001,"success":1,"nick_name":"ann"})" << "/login" << 1 << ""
        << Action::LogIn << "" << QStringList{"0", "0", "0", "0", "ann", "", "1", "1", "0"} << "";
    // A refused password login flashes its label, and a reply with no success field counts as
    // refused too.
    QTest::newRow("refused login") << R"({"code":1001,"success":0})" << "/login" << 1 << ""
        << Action::None << "label2_Login" << QStringList() << "";
    QTest::newRow("login without success") << R"({"code":1001})" << "/login" << 1 << ""
        << Action::None << "label2_Login" << QStringList() << "";
    // The same reply to a QR poll stays silent: the code has simply not been scanned yet, and the
    // poll may be repeated many times.
    QTest::newRow("waiting QR poll") << R"({"code":1001,"success":0})" << "/QRLogin" << 1 << ""
        << Action::None << "" << QStringList() << "";
    // The code reads as 0, which is no known kind, so nothing happens in spite of the success
    // value.
    QTest::newRow("kind as a string") << R"({"code":"1001","success":1,"kv_number":1})" << "/login" << 1 << ""
        << Action::None << "" << QStringList() << "";
    // Not everything comes from the reply or the context here: state is handed on as 1 although
    // the reply says 0, and isAuto as 1 although autoLogin is 0. The phone number becomes the
    // mailbox.
    QTest::newRow("phone registration")
        << R"({"code":1011,"success":1,"kv_number":5,"id":9,"state":0,"mous":0,"nick_name":"bob","email":"","phonenum":"139"})"
        << "/register" << 0 << ""
        << Action::PhoneRegistered << "" << QStringList{"5", "0", "9", "1", "bob", "139", "1", "1", "0"} << "";
    // Without a phone number a successful registration leads to no action and no flash, unlike the
    // row before it.
    QTest::newRow("registration with e-mail") << R"({"code":1011,"success":1,"email":"x@y.z"})" << "/register" << 1 << ""
        << Action::None << "" << QStringList() << "";
    QTest::newRow("refused registration") << R"({"code":1011,"success":0})" << "/register" << 1 << ""
        << Action::None << "label3_Code3_2" << QStringList() << "";
    QTest::newRow("password retrieved") << R"({"code":1031,"success":1})" << "/password/retrieve" << 1 << ""
        << Action::PasswordRetrieved << "" << QStringList() << "";
    QTest::newRow("refused retrieval") << R"({"code":1031,"success":0})" << "/password/retrieve" << 1 << ""
        << Action::None << "label6_Code_2" << QStringList() << "";
    // The mailbox is the number kept in the context when the binding was requested, not the
    // reply's own "x". isError is -2 here, where a login hands on 1.
    QTest::newRow("phone bound")
        << R"({"code":1051,"success":1,"kv_number":123456,"id":7,"state":2,"mous":0,"nick_name":"ann","phonenum":"x"})"
        << "/phonebind" << 1 << "13700000009"
        << Action::PhoneBound << "" << QStringList{"123456", "0", "7", "2", "ann", "13700000009", "1", "-2", "0"} << "";
    // Uses the same label as a refused registration.
    QTest::newRow("refused binding") << R"({"code":1051,"success":0})" << "/phonebind" << 1 << "13700000009"
        << Action::None << "label3_Code3_2" << QStringList() << "";
    QTest::newRow("mailbox over https") << R"({"code":3001,"url":"https://mail.example.com/in?a=1"})" << "/emailurl" << 1 << ""
        << Action::OpenMailbox << "" << QStringList() << "https://mail.example.com/in?a=1";
    // The refused address is still handed on in the decision, so the action, not an empty url,
    // tells the caller not to open it.
    QTest::newRow("mailbox as a file") << R"({"code":3001,"url":"file:///etc/passwd"})" << "/emailurl" << 1 << ""
        << Action::RefuseMailbox << "" << QStringList() << "file:///etc/passwd";
    // The x in the raw string's delimiter is needed: the text itself contains )" after alert(1,
    // which would end a plain raw string there.
    QTest::newRow("mailbox as script") << R"x({"code":3001,"url":"javascript:alert(1)"})x" << "/emailurl" << 1 << ""
        << Action::RefuseMailbox << "" << QStringList() << "javascript:alert(1)";
    // The scheme alone is not enough: this address has http but no host and is refused.
    QTest::newRow("mailbox without host") << R"({"code":3001,"url":"http:mail"})" << "/emailurl" << 1 << ""
        << Action::RefuseMailbox << "" << QStringList() << "http:mail";
    QTest::newRow("unknown kind") << R"({"code":9999,"success":1})" << "/login" << 1 << ""
        << Action::None << "" << QStringList() << "";
    QTest::newRow("not JSON") << "<html>" << "/login" << 1 << ""
        << Action::None << "" << QStringList() << "";
    // The element would be a valid login on its own, but replies wrapped in an array are not
    // unpacked.
    QTest::newRow("not an object") << R"([{"code":1001,"success":1}])" << "/login" << 1 << ""
        << Action::None << "" << QStringList() << "";
}

void TestLoginLogic::decide()
{
    QFETCH(QString, reply);
    QFETCH(QString, requestTag);
    QFETCH(int, autoLogin);
    QFETCH(QString, boundPhone);
    QFETCH(Action, action);
    QFETCH(QString, flash);
    QFETCH(QStringList, result);
    QFETCH(QString, url);

    LoginReplyContext context;
    // The path is taken from the tag through the same function that reads tags with a name or
    // value, so rows can give the tag alone.
    context.requestPath = LoginRequests::requestPathOfTag(requestTag);
    context.autoLogin = autoLogin;
    context.boundPhone = boundPhone;
    // Set away from the other flags so that a decision which resets the flags, rather than handing
    // them on, fails the comparison at the end.
    context.flags.emailPanelChecked = true;
    const LoginReplyDecision d = decideLoginReply(parseLoginReply(reply), context);
    QCOMPARE(d.action, action);
    QCOMPARE(d.flashLabel, flash);
    if (!result.isEmpty())
        QCOMPARE(resultValues(d.result), result);
    QCOMPARE(d.url.toString(), url);
    // Only account checks touch the flags.
    QCOMPARE(d.flags, context.flags);
}

// Crosses six kinds of reply with twelve tags, 72 rows in all, of which seven act: login answers
// two requests and the other kinds one each.
void TestLoginLogic::replyActsOnlyOnItsRequest_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("requestTag");
    QTest::addColumn<bool>("acts");

    // A reply of each kind that acts as the answer to its own request.
    const QList<QPair<const char *, QStringList>> kinds = {
        {R"({"code":1001,"success":1,"kv_number":1})", {"/login", "/QRLogin"}},
        {R"({"code":1011,"success":1,"phonenum":"139"})", {"/register"}},
        {R"({"code":1031,"success":1})", {"/password/retrieve"}},
        {R"({"code":1051,"success":1})", {"/phonebind"}},
        {R"({"code":1061,"success":1})", {"/account/inspect"}},
        {R"({"code":3001,"url":"https://mail.example.com/"})", {"/emailurl"}},
    };
    // Holds requests that none of the kinds above answers, such as /sendmail, as well as an empty
    // and an unknown tag, so a reply arriving with any of these must do nothing.
    const QStringList tags = {"/login", "/QRLogin", "/register", "/phonebind", "/sendmail", "/emailurl",
                              "/password/retrieve", "/verification", "/sendmailcode", "/account/inspect",
                              "", "/other"};
    for (const auto &kind : kinds) {
        const QString reply = QLatin1String(kind.first);
        // The code's digits follow {"code": which is eight characters long, so each reply above
        // must begin with exactly that, without spaces.
        const QString code = reply.mid(8, 4);
        for (const QString &tag : tags) {
            QTest::addRow("%s answers %s", qPrintable(code), tag.isEmpty() ? "no tag" : qPrintable(tag))
                << reply << tag << kind.second.contains(tag);
        }
    }
}

void TestLoginLogic::replyActsOnlyOnItsRequest()
{
    QFETCH(QString, reply);
    QFETCH(QString, requestTag);
    QFETCH(bool, acts);
    const LoginReply parsed = parseLoginReply(reply);
    // The check on the code alone and the full decision below must agree for every row; otherwise
    // a reply could be let through by one and dropped by the other.
    QCOMPARE(replyKindAnswers(parsed.code, requestTag), acts);

    LoginReplyContext context;
    context.requestPath = LoginRequests::requestPathOfTag(requestTag);
    context.flags.emailPanelChecked = true;
    // An account check leads to no action, so its effect must be visible in the flags. With this
    // pending check and the panel flag set, a "taken" answer clears both.
    context.flags.pendingCheck = 4;
    const LoginReplyDecision d = decideLoginReply(parsed, context);
    // A decision can show itself in three ways, an action, a flash or changed flags, and a reply
    // to the wrong request must show none of them.
    const bool acted = d.action != Action::None || !d.flashLabel.isEmpty() || !(d.flags == context.flags);
    QCOMPARE(acted, acts);
}

// Success 1 means the account exists. That is good news when retrieving a password and bad news
// when registering, so the same value sets flags in the first row and clears them in the
// registration rows.
void TestLoginLogic::accountCheck_data()
{
    QTest::addColumn<QString>("checkField");
    // The value the answer is for, and the value of the field's latest check.
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("latest");
    QTest::addColumn<bool>("phonePanelShown");
    QTest::addColumn<int>("success");
    // retrieveChecked, retrieveSendAllowed, emailPanelChecked, phonePanelChecked, phoneSendAllowed,
    // pendingCheck: before and after the reply
    QTest::addColumn<QVector<int>>("before");
    QTest::addColumn<QVector<int>>("after");
    QTest::addColumn<QString>("flash");

    QTest::newRow("retrieval account exists") << CheckField::retrievalAccount << "v" << "v" << false << 1
        << QVector<int>{0, 0, 1, 1, 1, 4} << QVector<int>{1, 1, 1, 1, 1, 4} << "";
    // Both retrieval flags fall together, so no code can be sent to an account that is not known.
    QTest::newRow("retrieval account unknown") << CheckField::retrievalAccount << "v" << "v" << false << 0
        << QVector<int>{1, 1, 0, 0, 0, 0} << QVector<int>{0, 0, 0, 0, 0, 0} << "label6_Email3";
    // Without a field in the tag, the panel showing and pendingCheck decide what was asked: 4
    // stands for the user name, 0 for the phone number or e-mail address. The answer sets
    // pendingCheck back to 0.
    QTest::newRow("phone panel: user name taken") << QString() << "" << "" << true << 1
        << QVector<int>{1, 1, 1, 1, 1, 4} << QVector<int>{1, 1, 1, 0, 0, 0} << "label3_User3_2";
    QTest::newRow("phone panel: phone taken") << QString() << "" << "" << true << 1
        << QVector<int>{0, 0, 0, 1, 1, 0} << QVector<int>{0, 0, 0, 0, 0, 0} << "label3_phone1";
    // A free name on the phone panel also allows sending the code; on the e-mail panel there is
    // just the one flag to set.
    QTest::newRow("phone panel: free") << QString() << "" << "" << true << 0
        << QVector<int>{0, 0, 0, 0, 0, 4} << QVector<int>{0, 0, 0, 1, 1, 0} << "";
    QTest::newRow("e-mail panel: user name taken") << QString() << "" << "" << false << 1
        << QVector<int>{1, 1, 1, 1, 1, 4} << QVector<int>{1, 1, 0, 1, 1, 0} << "label3_User3";
    QTest::newRow("e-mail panel: e-mail taken") << QString() << "" << "" << false << 1
        << QVector<int>{0, 0, 1, 0, 0, 0} << QVector<int>{0, 0, 0, 0, 0, 0} << "label3_email1";
    QTest::newRow("e-mail panel: free") << QString() << "" << "" << false << 0
        << QVector<int>{0, 0, 0, 0, 0, 4} << QVector<int>{0, 0, 1, 0, 0, 0} << "";
    // Tagged checks answer their own field, whatever panel shows and whatever else is pending.
    QTest::newRow("tagged e-mail taken while a user-name check waits") << CheckField::registerEmail << "v" << "v"
        << true << 1
        << QVector<int>{0, 0, 1, 1, 1, 4} << QVector<int>{0, 0, 0, 1, 1, 4} << "label3_email1";
    // The tag outweighs the panel: the e-mail panel's flag is cleared and its label flashed while
    // the phone panel shows. As this was the user-name check, the pending 4 is cleared too.
    QTest::newRow("tagged user name taken, phone panel showing") << CheckField::registerUserName << "v" << "v"
        << true << 1
        << QVector<int>{0, 0, 1, 1, 1, 4} << QVector<int>{0, 0, 0, 1, 1, 0} << "label3_User3";
    QTest::newRow("tagged phone-panel user name free, e-mail panel showing") << CheckField::phonePanelUserName
        << "v" << "v" << false << 0 << QVector<int>{0, 0, 1, 0, 0, 4} << QVector<int>{0, 0, 1, 1, 1, 0} << "";
    // An answer about the phone number leaves the pending 4 alone, because the user-name check it
    // stands for is still open.
    QTest::newRow("tagged phone taken, a user-name check waits") << CheckField::phonePanelPhone << "v" << "v"
        << false << 1
        << QVector<int>{0, 0, 0, 1, 1, 4} << QVector<int>{0, 0, 0, 0, 0, 4} << "label3_phone1";
    // An answer for a field's earlier value, or for a value the field no longer waits on, decides
    // nothing.
    QTest::newRow("taken e-mail answered after a newer check") << CheckField::registerEmail << "ann@x.cn"
        << "bob@x.cn" << false << 1 << QVector<int>{0, 0, 1, 0, 0, 0} << QVector<int>{0, 0, 1, 0, 0, 0} << "";
    // Emptying the field leaves no latest value, so "1380" no longer matches and the late "free"
    // must not set the panel's flags.
    QTest::newRow("free phone answered after the field was emptied") << CheckField::phonePanelPhone << "1380"
        << "" << true << 0 << QVector<int>{0, 0, 0, 0, 0, 0} << QVector<int>{0, 0, 0, 0, 0, 0} << "";
    QTest::newRow("retrieval account answered after a newer check") << CheckField::retrievalAccount << "a@x.cn"
        << "b@x.cn" << false << 0 << QVector<int>{1, 1, 0, 0, 0, 0} << QVector<int>{1, 1, 0, 0, 0, 0} << "";
    // The pending 4 stays because the check for "annie" is still to be answered; clearing it here
    // would lose that wait.
    QTest::newRow("user name answered after a newer check") << CheckField::registerUserName << "ann"
        << "annie" << false << 1 << QVector<int>{0, 0, 1, 0, 0, 4} << QVector<int>{0, 0, 1, 0, 0, 4} << "";
}

void TestLoginLogic::accountCheck()
{
    QFETCH(QString, checkField);
    QFETCH(QString, checked);
    QFETCH(QString, latest);
    QFETCH(bool, phonePanelShown);
    QFETCH(int, success);
    QFETCH(QVector<int>, before);
    QFETCH(QVector<int>, after);
    QFETCH(QString, flash);

    LoginReplyContext context;
    context.requestPath = LoginRequests::inspectPath;
    context.checkField = checkField;
    context.checkedValue = checked;
    context.latestCheckedValue = latest;
    context.phonePanelShown = phonePanelShown;
    // The struct's order differs from the columns': the table starts with the two retrieval flags,
    // which the struct holds after the panel flags. Hence the indices 2, 3, 4, 0, 1, 5, with
    // loginChecked set to true in front.
    context.flags = {true, bool(before[2]), bool(before[3]), bool(before[4]), bool(before[0]), bool(before[1]),
                     before[5]};
    const QString reply = QStringLiteral(R"({"code":1061,"success":%1})").arg(success);
    const LoginReplyDecision d = decideLoginReply(parseLoginReply(reply), context);
    const LoginCheckFlags &f = d.flags;
    QCOMPARE((QVector<int>{f.retrieveChecked, f.retrieveSendAllowed, f.emailPanelChecked, f.phonePanelChecked,
                           f.phoneSendAllowed, f.pendingCheck}),
             after);
    // Given as true in each row and expected to survive: account checks have no say over it.
    QVERIFY(f.loginChecked);
    QCOMPARE(d.flashLabel, flash);
    QCOMPARE(d.action, Action::None);
}

// A tag is the path, then the name, then the value, joined by #. Parts that are empty at the end
// are left out together with their separator.
void TestLoginLogic::tags_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("tag");
    QTest::newRow("path alone") << "" << "" << "/account/inspect";
    QTest::newRow("named") << "email" << "" << "/account/inspect#email";
    QTest::newRow("with the value checked") << "email" << "a@b.cn" << "/account/inspect#email#a@b.cn";
    // Only the first two separators divide the tag, so a value may contain more of them: from
    // /account/inspect#user#a#b# the name is user and the value a#b#.
    QTest::newRow("value holding the separator") << "user" << "a#b#" << "/account/inspect#user#a#b#";
}

void TestLoginLogic::tags()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, tag);
    QCOMPARE(LoginRequests::tag(LoginRequests::inspectPath, name, value), tag);
    // Reading back what was just built keeps the writing and reading functions in step; the value
    // must return unchanged because it is compared with the field's latest one.
    QCOMPARE(LoginRequests::requestPathOfTag(tag), LoginRequests::inspectPath);
    QCOMPARE(LoginRequests::tagName(tag), name);
    QCOMPARE(LoginRequests::tagValue(tag), value);
}

// The code is what follows the first plus, up to the next plus or the end, so "+1+2" gives 1. Text
// without a plus gives an empty code rather than the country's name.
void TestLoginLogic::diallingCode_data()
{
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("code");
    QTest::newRow("bare code") << "+86" << "86";
    QTest::newRow("country and code") << QString::fromUtf8("中国  +86") << "86";
    QTest::newRow("up to the next plus") << "+1+2" << "1";
    QTest::newRow("no plus") << QString::fromUtf8("中国") << "";
    QTest::newRow("empty") << "" << "";
}

void TestLoginLogic::diallingCode()
{
    QFETCH(QString, boxText);
    QFETCH(QString, code);
    QCOMPARE(LoginRequests::diallingCode(boxText), code);
}

void TestLoginLogic::sixDigitCodes()
{
    // Codes made one right after another differ: nothing ties them to the clock.
    const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
    // A set keeps equal codes once, so its size is the number of different codes drawn.
    QSet<QString> codes;
    for (int i = 0; i < 20; ++i) {
        // Six characters are required even for small numbers, so leading zeros have to be kept: 42
        // must come out as 000042.
        const QString code = LoginRequests::sixDigitCode(QRandomGenerator::system());
        QVERIFY2(sixDigits.match(code).hasMatch(), qPrintable(code));
        codes.insert(code);
    }
    // Chance may repeat a code, so a few doubles among the 20 are allowed. Codes taken from the
    // time in seconds would nearly all be equal and fail.
    QVERIFY(codes.size() > 15);
}

QTEST_MAIN(TestLoginLogic)
#include "tst_loginlogic.moc"
