#pragma once

#include <QString>

// The local rules of the login window's fields. Lengths count UTF-16 units of the text as typed,
// without trimming; the server checks everything again.
namespace LoginRules {

// Not empty, and every character a CJK ideograph (U+4E00..U+9FA5), an ASCII digit or an ASCII
// letter. User names and passwords both follow it.
bool isValidName(const QString &text);
// Letters, digits, "-", "_", "." and "@" only; a first "@" that is not the first character and
// has no "." on either side; a "." somewhere after it; longer than 2; not ending in "@" or ".".
bool isValidEmail(const QString &text);
// 4 to 19 characters and the name rule.
bool isValidUserName(const QString &text);
// 6 to 19 characters and the name rule.
bool isValidPassword(const QString &text);
// At least 4 characters; the server judges the rest.
bool isValidPhone(const QString &text);

} // namespace LoginRules
