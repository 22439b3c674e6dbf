#pragma once

#include "LoginResult.h"

#include <QString>
#include <QUrl>

// One reply of the account server as the login window reads it. Numbers are JSON numbers made
// int; a missing key, a string where a number belongs or a fraction reads as 0. Texts are JSON
// strings; anything else reads as empty.
struct LoginReply
{
    enum class Status { Ok, NotJson, NotObject };
    Status status = Status::Ok;
    QString error;    // why the text is not a reply, for the log; never the text itself

    int code = 0;
    int success = 0;
    int kvNumber = 0;
    int id = 0;
    int state = 0;
    int mous = 0;
    QString nickName;
    QString email;
    QString phonenum;
    QString url;
};

LoginReply parseLoginReply(const QString &text);

// The flags of the window's panels that replies and field checks share.
struct LoginCheckFlags
{
    bool loginChecked = false;
    bool emailPanelChecked = false;
    bool phonePanelChecked = false;
    bool phoneSendAllowed = false;
    bool retrieveChecked = false;
    bool retrieveSendAllowed = false;
    int pendingCheck = 0;   // 4 while a user-name check waits for its reply

    bool operator==(const LoginCheckFlags &o) const;
};

// The fields whose account checks carry their name in the request's tag, so that a reply sets
// the flag and label of the field that asked, whatever shows when it arrives.
namespace CheckField {
extern const QString registerEmail;       // lineEdit3_email
extern const QString registerUserName;    // lineEdit3_User
extern const QString phonePanelPhone;     // lineEdit3_Phone
extern const QString phonePanelUserName;  // lineEdit3_User2
extern const QString retrievalAccount;    // lineEdit6_UserId or lineEdit6_phone
} // namespace CheckField

// Whether a reply of `kind` can answer a request sent to `requestPath`: a login answers a login or
// a QR poll, a registration a registration, a mailbox address the mailbox question, and so on.
// Any other pair answers something the window did not ask, and decides nothing.
bool replyKindAnswers(int kind, const QString &requestPath);

// What the window shows and holds when a reply arrives.
struct LoginReplyContext
{
    QString requestPath;            // the path of the request the reply answers
    QString checkField;             // an account check's field (CheckField); empty: untagged
    // A tagged check answers for the value it asked about; only the field's latest check decides
    // (empty latest: the field has changed to a value that needs no answer).
    QString checkedValue;
    QString latestCheckedValue;
    bool phonePanelShown = false;   // the registration page shows its phone panel (untagged checks)
    int autoLogin = 1;
    QString boundPhone;
    LoginCheckFlags flags;
};

struct LoginReplyDecision
{
    enum class Action {
        None,
        LogIn,              // stop the QR cycle, hand `result` on as a login
        PhoneRegistered,    // hand `result` on as a registration
        PasswordRetrieved,  // open the login mode
        PhoneBound,         // hand `result` on as a binding, back to registration mode
        OpenMailbox,        // open `url` in the browser
        RefuseMailbox,      // `url` is not a web address: log it, open nothing
    };
    Action action = Action::None;
    LoginResult result;
    QUrl url;
    QString flashLabel;     // object name of the error label to flash; empty: none
    LoginCheckFlags flags;  // the flags after the reply
};

// The reply handler's decision. Replies that are not objects, kinds that do not answer their
// request and answers for a field's earlier value decide nothing.
LoginReplyDecision decideLoginReply(const LoginReply &reply, const LoginReplyContext &context);
