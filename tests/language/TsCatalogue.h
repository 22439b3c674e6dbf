#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One message of a translation catalogue (.ts), as lupdate writes it and lrelease reads it.
struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // "", "unfinished", "vanished" or "obsolete"
    QString file;

    QString key() const { return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment; }
};

struct TsRead
{
    QList<TsMessage> messages;
    QString error; // empty when the file was read whole
};

TsRead readTsFile(const QString &path);

// The "%1" to "%99" markers of a text, sorted, each once.
QStringList placeholdersOf(const QString &text);

// True when the text holds a Han character, i.e. is written in Chinese already.
bool holdsChinese(const QString &text);
