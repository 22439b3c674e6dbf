#pragma once

#include <QString>

// Removes every CR LF pair in one pass; a CR or LF on its own stays. The listener, the main
// program and the popup all clean pushed item text this way.
QString removeCrLfPairs(QString text);

// The one news item in a pushed text, in the form it travels between the programs.
//
// A pushed item is one extra character, a JSON object and one extra character (white space
// around them allowed). Its strings are outside input and may hold the words that begin the
// messages of the two local sockets; a reader that splits at those words would take the rest of
// the item for a message of the popup's or the main program's own. So every occurrence of such a
// word inside a JSON string has its "_" written as the JSON escape \u005f: a JSON reader gets
// exactly the same text, and no word is left in the item's bytes. Where words overlap, breaking
// one breaks the other. Everything else stays as it was pushed, an ordinary item byte for byte.
// The time taken grows with the text's length alone, whatever the text holds.
struct SafeNewsItem
{
    // False when the text holds no such item (no object after one character, an object that is
    // no valid JSON, nothing after it); text is empty then.
    bool isItem = false;
    // The extra characters and the object, without what came around or after them.
    QString text;
};
SafeNewsItem safeNewsItem(const QString &pushedText);
