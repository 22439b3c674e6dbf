/*
 * Turns the text of a server reply into a LoginReply and decides what the window should do with
 * it, without touching the window. Parsing comes first; the decision then starts from the flags
 * the window holds and checks that the reply's kind fits the request's path. What comes out is one
 * value holding an action, a result, a label to flash and the new flags. Account checks take a
 * path of their own, which changes flags and a label but asks for no action.
 */
#include "LoginReply.h"

#include "LoginRequests.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

enum ReplyKind {
    LoginKind = 1001,
    PhoneRegistrationKind = 1011,
    RetrievalKind = 1031,
    PhoneBindingKind = 1051,
    AccountCheckKind = 1061,
    MailboxAddressKind = 3001,
};

int number(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toInt(0);
}

QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// The address comes from the server and may go to the browser, so the scheme and the host are both
// tested. A bare "mail" parses as a URL but has neither, and a "file" address fails on its scheme.
bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// Success 1 means that the account exists. Retrieval needs an existing account and registration a
// free one, so the same answer sets their flags in opposite senses.
void applyAccountCheck(const LoginReply &reply, const LoginReplyContext &context, LoginReplyDecision &d)
{
    const bool exists = reply.success == 1;
    LoginCheckFlags &f = d.flags;
    const QString &field = context.checkField;
    // If the user typed "anna" and then "annab", the answer for "anna" ends here and leaves the
    // flags alone. An untagged check has no field name and skips this test.
    if (!field.isEmpty()
        && (context.latestCheckedValue.isEmpty() || context.checkedValue != context.latestCheckedValue))
        return;
    if (field == CheckField::retrievalAccount) {
        f.retrieveChecked = f.retrieveSendAllowed = exists;
        if (!exists)
            d.flashLabel = QStringLiteral("label6_Email3");
        return;
    }
    if (field == CheckField::registerEmail || field == CheckField::registerUserName) {
        // Only the user-name answer ends the pending check; an e-mail answer that arrives first
        // must leave it waiting.
        if (field == CheckField::registerUserName)
            f.pendingCheck = 0;
        f.emailPanelChecked = !exists;
        if (exists)
            d.flashLabel = field == CheckField::registerUserName ? QStringLiteral("label3_User3")
                                                                  : QStringLiteral("label3_email1");
        return;
    }
    if (field == CheckField::phonePanelPhone || field == CheckField::phonePanelUserName) {
        if (field == CheckField::phonePanelUserName)
            f.pendingCheck = 0;
        // The phone panel also has a sending flag, which follows the same answer: an existing
        // phone or user name bars sending too.
        f.phonePanelChecked = f.phoneSendAllowed = !exists;
        if (exists)
            d.flashLabel = field == CheckField::phonePanelUserName ? QStringLiteral("label3_User3_2")
                                                                    : QStringLiteral("label3_phone1");
        return;
    }
    // An untagged check: the panel showing and the outstanding user-name check decide.
    const bool userNameCheck = f.pendingCheck == 4;
    // userNameCheck is taken before this line clears pendingCheck; in the other order every
    // untagged answer would be treated as a phone or e-mail check.
    f.pendingCheck = 0;
    if (context.phonePanelShown) {
        f.phonePanelChecked = f.phoneSendAllowed = !exists;
        if (exists)
            d.flashLabel = userNameCheck ? QStringLiteral("label3_User3_2") : QStringLiteral("label3_phone1");
        return;
    }
    f.emailPanelChecked = !exists;
    if (exists)
        d.flashLabel = userNameCheck ? QStringLiteral("label3_User3") : QStringLiteral("label3_email1");
}

} // namespace

namespace CheckField {
// These names travel inside request tags, whose parts are separated by "#", so none of them may
// contain that character.
const QString registerEmail = QStringLiteral("email");
const QString registerUserName = QStringLiteral("user");
const QString phonePanelPhone = QStringLiteral("phone");
const QString phonePanelUserName = QStringLiteral("phoneuser");
const QString retrievalAccount = QStringLiteral("retrieval");
} // namespace CheckField

// Compares member by member. A flag added to the struct must be added here as well, or two sets
// that differ only in that flag count as equal.
bool LoginCheckFlags::operator==(const LoginCheckFlags &o) const
{
    return loginChecked == o.loginChecked && emailPanelChecked == o.emailPanelChecked
        && phonePanelChecked == o.phonePanelChecked && phoneSendAllowed == o.phoneSendAllowed
        && retrieveChecked == o.retrieveChecked && retrieveSendAllowed == o.retrieveSendAllowed
        && pendingCheck == o.pendingCheck;
}

LoginReply parseLoginReply(const QString &text)
{
    LoginReply reply;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        reply.status = LoginReply::Status::NotJson;
        // The offset counts bytes of the UTF-8 form, so it lies beyond the character position when
        // non-ASCII text comes before the error.
        reply.error = error.errorString() + QStringLiteral(" at offset ") + QString::number(error.offset);
        return reply;
    }
    // Valid JSON can still be an array, such as [1], which has no keys to read.
    if (!document.isObject()) {
        reply.status = LoginReply::Status::NotObject;
        reply.error = QStringLiteral("the reply is not a JSON object");
        return reply;
    }
    const QJsonObject o = document.object();
    reply.code = number(o, "code");
    reply.success = number(o, "success");
    reply.kvNumber = number(o, "kv_number");
    reply.id = number(o, "id");
    reply.state = number(o, "state");
    reply.mous = number(o, "mous");
    // The leading "::" is needed because the parameter named text hides the helper function of the
    // same name.
    reply.nickName = ::text(o, "nick_name");
    reply.email = ::text(o, "email");
    reply.phonenum = ::text(o, "phonenum");
    reply.url = ::text(o, "url");
    return reply;
}

bool replyKindAnswers(int kind, const QString &requestPath)
{
    using namespace LoginRequests;
    switch (kind) {
    // A password login and a QR poll share one reply kind; decideLoginReply tells them apart by
    // the path.
    case LoginKind: return requestPath == loginPath || requestPath == qrLoginPath;
    case PhoneRegistrationKind: return requestPath == registerPath;
    case RetrievalKind: return requestPath == retrievePath;
    case PhoneBindingKind: return requestPath == phoneBindPath;
    case AccountCheckKind: return requestPath == inspectPath;
    case MailboxAddressKind: return requestPath == mailboxAddressPath;
    // A reply without a "code" has kind 0 and ends here. Sending a mail, a mail code or a phone
    // code has no kind in this list, so replies to those paths decide nothing.
    default: return false;
    }
}

LoginReplyDecision decideLoginReply(const LoginReply &reply, const LoginReplyContext &context)
{
    using Action = LoginReplyDecision::Action;
    LoginReplyDecision d;
    // Copied before the first return, so that a reply that decides nothing hands the window's own
    // flags back instead of cleared ones.
    d.flags = context.flags;
    if (reply.status != LoginReply::Status::Ok || !replyKindAnswers(reply.code, context.requestPath))
        return d;

    const bool succeeded = reply.success == 1;
    const bool qrPoll = context.requestPath == LoginRequests::qrLoginPath;
    // The values every result takes from the reply; absent keys give 0.
    LoginResult r;
    // These are only prepared here. They reach the caller where a branch assigns d.result, so a
    // failed reply leaves the result at its defaults.
    r.kv_numberString = QString::number(reply.kvNumber);
    r.userId = reply.id;
    r.state = QString::number(reply.state);
    r.userName = reply.nickName;
    r.isExpert = reply.mous;

    switch (reply.code) {
    case LoginKind:
        if (succeeded) {
            d.action = Action::LogIn;
            // The phone number wins when the reply carries both; the e-mail address is used only
            // without one.
            r.mailBox = reply.phonenum.isEmpty() ? reply.email : reply.phonenum;
            r.isAuto = QString::number(context.autoLogin);
            r.isError = QStringLiteral("1");
            d.result = r;
        } else if (!qrPoll) {
            // A poll that is still waiting is no failed login.
            d.flashLabel = QStringLiteral("label2_Login");
        }
        break;
    case PhoneRegistrationKind:
        // A success that carries an e-mail address takes neither branch: no action follows and no
        // label flashes.
        if (succeeded && reply.email.isEmpty()) {
            d.action = Action::PhoneRegistered;
            // Replaces the state read from the reply. The automatic login is also fixed at "1"
            // here, whatever context.autoLogin holds.
            r.state = QStringLiteral("1");
            r.mailBox = reply.phonenum;
            r.isAuto = QStringLiteral("1");
            r.isError = QStringLiteral("1");
            d.result = r;
        } else if (!succeeded) {
            d.flashLabel = QStringLiteral("label3_Code3_2");
        }
        break;
    case RetrievalKind:
        if (succeeded)
            d.action = Action::PasswordRetrieved;
        else
            d.flashLabel = QStringLiteral("label6_Code_2");
        break;
    case PhoneBindingKind:
        if (succeeded) {
            d.action = Action::PhoneBound;
            // The number comes from the context, not from the reply's phonenum.
            r.mailBox = context.boundPhone;
            r.isAuto = QString::number(context.autoLogin);
            r.isError = QStringLiteral("-2");
            d.result = r;
        } else {
            d.flashLabel = QStringLiteral("label3_Code3_2");
        }
        break;
    case AccountCheckKind:
        applyAccountCheck(reply, context, d);
        break;
    case MailboxAddressKind:
        d.url = QUrl(reply.url);
        d.action = isWebAddress(d.url) ? Action::OpenMailbox : Action::RefuseMailbox;
        break;
    default:
        break;
    }
    return d;
}
