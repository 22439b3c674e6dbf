/*
 * Builds the login window's requests as plain values and sends nothing itself. Each builder fills
 * the members its path needs, leaves the others empty and sets the account type. pageCall writes a
 * script call from a function name and its arguments. The tag functions pack path, name and value
 * into one string and take it apart again, which lets a reply be matched to its question.
 */
#include "LoginRequests.h"

#include "ScriptLiteral.h"

#include <QRandomGenerator>
#include <QStringList>

namespace LoginRequests {

// The paths are built at program start, so static initialisers in other files must not read them.
// None may contain "#", because requestPathOfTag cuts at the first one.
const QString loginPath = QStringLiteral("/login");
const QString registerPath = QStringLiteral("/register");
const QString phoneBindPath = QStringLiteral("/phonebind");
const QString sendMailPath = QStringLiteral("/sendmail");
const QString mailboxAddressPath = QStringLiteral("/emailurl");
const QString retrievePath = QStringLiteral("/password/retrieve");
const QString verificationPath = QStringLiteral("/verification");
const QString mailCodePath = QStringLiteral("/sendmailcode");
const QString inspectPath = QStringLiteral("/account/inspect");
const QString qrLoginPath = QStringLiteral("/QRLogin");

namespace {
enum AccountType { AccountNumber = 1, Phone = 2, Email = 3, UserName = 4 };

bool hasAt(const QString &text)
{
    return text.contains(QLatin1Char('@'));
}
} // namespace

LoginRequest passwordLogin(const QString &account, const QString &password)
{
    // Starts as an e-mail login, which the tests below may change. "123456" becomes an account
    // number and "123456789" a phone number; "1234567", with 7 characters, passes neither test and
    // goes out as an e-mail address. Empty text counts as an account number.
    LoginRequest r{loginPath, {}, password, {}, {}, {}, {}, Email};
    if (!hasAt(account) && account.size() <= 6) {
        r.type = AccountNumber;
        r.number = account;
    } else if (!hasAt(account) && account.size() > 8) {
        r.type = Phone;
        r.phone = account;
    } else {
        r.email = account;
    }
    return r;
}

LoginRequest emailRegistration(const QString &email, const QString &password, const QString &userName)
{
    // The values are positional: path, e-mail, password, user name, code, phone, number, type. The
    // first seven are all strings, so a swapped pair still compiles.
    return {registerPath, email, password, userName, {}, {}, {}, Email};
}

LoginRequest phoneRegistration(const QString &phone, const QString &password, const QString &userName,
                               const QString &code)
{
    return {registerPath, {}, password, userName, code, phone, {}, Phone};
}

LoginRequest phoneBinding(const QString &phone, const QString &code, const QString &accountNumber)
{
    return {phoneBindPath, {}, {}, {}, code, phone, accountNumber, Phone};
}

LoginRequest resendActivationMail(const QString &registerEmail)
{
    return {sendMailPath, registerEmail, {}, {}, {}, {}, {}, Email};
}

LoginRequest mailboxAddress(const QString &registerEmail)
{
    return {mailboxAddressPath, registerEmail, {}, {}, {}, {}, {}, Email};
}

LoginRequest passwordRetrieval(const QString &account, const QString &newPassword, const QString &code)
{
    if (hasAt(account))
        return {retrievePath, account, newPassword, {}, code, {}, {}, Email};
    return {retrievePath, {}, newPassword, {}, code, account, {}, Phone};
}

LoginRequest phoneCode(const QString &diallingCode, const QString &phone, const QString &code)
{
    // The two parts are joined without a "+": "44" and "5550100" give "445550100".
    return {verificationPath, {}, {}, {}, code, diallingCode + phone, {}, Phone};
}

LoginRequest mailCode(const QString &email, const QString &code)
{
    return {mailCodePath, email, {}, {}, code, {}, {}, Email};
}

LoginRequest userNameCheck(const QString &userName)
{
    return {inspectPath, {}, {}, userName, {}, {}, {}, UserName};
}

LoginRequest emailCheck(const QString &email)
{
    return {inspectPath, email, {}, {}, {}, {}, {}, Email};
}

LoginRequest phoneCheck(const QString &phone)
{
    return {inspectPath, {}, {}, {}, {}, phone, {}, Phone};
}

LoginRequest retrievalAccountCheck(const QString &account)
{
    return hasAt(account) ? emailCheck(account) : phoneCheck(account);
}

// In "Area +44" the "+" is at 5 and no other follows, so the length -1 takes the rest, "44". In
// "+44+1" they are at 0 and 3, which gives a length of 2 and again "44".
QString diallingCode(const QString &boxText)
{
    const int plus = boxText.indexOf(QLatin1Char('+'));
    if (plus < 0)
        return {};
    const int next = boxText.indexOf(QLatin1Char('+'), plus + 1);
    return boxText.mid(plus + 1, next < 0 ? -1 : next - plus - 1);
}

QString sixDigitCode(QRandomGenerator *random)
{
    QString code;
    // Digits are drawn one at a time, so leading zeros survive and "004217" is as likely as any
    // other code. The caller must pass a generator, not null.
    for (int i = 0; i < 6; ++i)
        code += QChar(QLatin1Char('0').unicode() + random->bounded(10));
    return code;
}

// Only the arguments are quoted. The function name goes into the script as it is, so it must come
// from the program and not from typed text.
QString pageCall(const QString &function, const QStringList &arguments)
{
    QStringList literals;
    literals.reserve(arguments.size());
    for (const QString &argument : arguments)
        literals << ScriptLiteral::quoted(argument, ScriptLiteral::Quote::Double);
    return function + QLatin1Char('(') + literals.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString tag(const QString &path, const QString &name, const QString &value)
{
    // A value without a name is dropped, because it would be read back as the name.
    if (name.isEmpty())
        return path;
    const QString named = path + QLatin1Char('#') + name;
    return value.isEmpty() ? named : named + QLatin1Char('#') + value;
}

QString requestPathOfTag(const QString &tag)
{
    return tag.section(QLatin1Char('#'), 0, 0);
}

QString tagName(const QString &tag)
{
    return tag.section(QLatin1Char('#'), 1, 1);
}

// For "/account/inspect#user#a#b" this gives "a#b"; a tag with fewer than three parts gives empty
// text.
QString tagValue(const QString &tag)
{
    // The value is the rest, "#" and all: it is what the user typed.
    return tag.section(QLatin1Char('#'), 2);
}

} // namespace LoginRequests
