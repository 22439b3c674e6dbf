#pragma once

#include <QString>
#include <QtGlobal>

// Counts, while it lives, the warnings whose text holds a given word, and keeps the last of them;
// every other message goes on to the handler before it. One at a time.
class WarningCount
{
public:
    explicit WarningCount(const QString &word)
    {
        s_word = word;
        s_count = 0;
        s_last.clear();
        s_previous = qInstallMessageHandler(&WarningCount::handle);
    }
    ~WarningCount() { qInstallMessageHandler(s_previous); }
    WarningCount(const WarningCount &) = delete;
    WarningCount &operator=(const WarningCount &) = delete;

    int count() const { return s_count; }
    QString last() const { return s_last; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg && message.contains(s_word)) {
            ++s_count;
            s_last = message;
        } else if (s_previous) {
            s_previous(type, context, message);
        }
    }
    static inline QString s_word;
    static inline int s_count = 0;
    static inline QString s_last;
    static inline QtMessageHandler s_previous = nullptr;
};
