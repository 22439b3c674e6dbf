#pragma once

#include <QString>

class QRandomGenerator;

// The account-server requests of the login window. Every request is a call of the login page's
// LoginRegister with eight values; the page turns them into one JSON body and posts it. The
// builders below fix which value goes where for each kind of request, so the pages of the
// window only decide when to send.
struct LoginRequest
{
    QString path;       // appended to the account server's address
    QString email;
    QString password;
    QString userName;
    QString code;
    QString phone;
    QString number;
    int type = 0;       // 1 account number, 2 phone, 3 e-mail, 4 user name
};

namespace LoginRequests {

extern const QString loginPath;            // "/login"
extern const QString registerPath;         // "/register"
extern const QString phoneBindPath;        // "/phonebind"
extern const QString sendMailPath;         // "/sendmail"
extern const QString mailboxAddressPath;   // "/emailurl"
extern const QString retrievePath;         // "/password/retrieve"
extern const QString verificationPath;     // "/verification"
extern const QString mailCodePath;         // "/sendmailcode"
extern const QString inspectPath;          // "/account/inspect"
extern const QString qrLoginPath;          // "/QRLogin"

// Password login by what the user typed: at most 6 characters without "@" an account number,
// more than 8 without "@" a phone number, anything else an e-mail address.
LoginRequest passwordLogin(const QString &account, const QString &password);
LoginRequest emailRegistration(const QString &email, const QString &password, const QString &userName);
LoginRequest phoneRegistration(const QString &phone, const QString &password, const QString &userName,
                               const QString &code);
LoginRequest phoneBinding(const QString &phone, const QString &code, const QString &accountNumber);
LoginRequest resendActivationMail(const QString &registerEmail);
LoginRequest mailboxAddress(const QString &registerEmail);
// By phone for an account without "@", by e-mail otherwise.
LoginRequest passwordRetrieval(const QString &account, const QString &newPassword, const QString &code);
// A code for a phone goes to the dialling code followed by the phone as typed.
LoginRequest phoneCode(const QString &diallingCode, const QString &phone, const QString &code);
LoginRequest mailCode(const QString &email, const QString &code);
LoginRequest userNameCheck(const QString &userName);
LoginRequest emailCheck(const QString &email);
LoginRequest phoneCheck(const QString &phone);
// The retrieval page's account: a phone without "@", an e-mail address with it.
LoginRequest retrievalAccountCheck(const QString &account);

// The digits after the first "+" of a dialling-code box's text, up to the next "+"; empty when
// the text holds no "+".
QString diallingCode(const QString &boxText);

// Six decimal digits for a code the client makes (SMS, mail and QR codes). Codes guard
// accounts, so they come from the system's random source, never from the clock.
QString sixDigitCode(QRandomGenerator *random);

// The text of a page call: name(arg1, arg2, ...) with every argument a double-quoted string
// literal. Arguments are joined in one step, so no argument's text is searched for markers.
QString pageCall(const QString &function, const QStringList &arguments);

// The tag a reply comes back with: the request's path, optionally followed by "#" and a name
// the sender chooses, so that a reply can be told from others to the same path, and by "#" and
// the value the request asked about, so that an answer can be told from one for another value.
QString tag(const QString &path, const QString &name, const QString &value = QString());
QString requestPathOfTag(const QString &tag);
QString tagName(const QString &tag);
QString tagValue(const QString &tag);

} // namespace LoginRequests
