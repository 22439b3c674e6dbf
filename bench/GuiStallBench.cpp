// How long the main window's thread stays away from its event loop, in the main window itself:
// a start with a stored login while the account server takes every connection and never
// answers, then a language switch while logged in. A timer on the window's thread ticks every
// few milliseconds; the longest gap between two ticks (the construction counts as one gap) is
// the figure. Prints "gui_stall_max_ms" and its two parts.
#include "BenchSupport.h"
#include "Globals.h"
#include "MainProgramValues.h"
#include "MainWindow.h"
#include "Settings.h"
#include "StandinService.h"
#include "Startup.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// The longest time between two ticks of a timer on this thread since the last reset.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        m_clock.start();
        m_last = 0;
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.elapsed();
            m_longest = std::max(m_longest, now - m_last - tickMs);
            m_last = now;
        });
        m_timer.start(tickMs);
    }
    qint64 takeLongest()
    {
        const qint64 longest = std::max<qint64>(m_longest, 0);
        m_longest = 0;
        return longest;
    }

private:
    static constexpr int tickMs = 5;
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

} // namespace

int main(int argc, char **argv)
{
    // As ULQ's main has it.
    setApplicationAttributes();
    QApplication app(argc, argv);
    StandinService standin;
    if (!standin.start()) {
        std::fprintf(stderr, "the stand-in did not start: %s\n", qPrintable(standin.errorString()));
        return 1;
    }
    setMainProgramValues(standin);
    writeSettings(QString(), QStringLiteral("funcorder_part3"), {"soft_version"}, {"9.8.000000"});
    writeSettings(QString(), QStringLiteral("state"),
                  {"auto", "kv_number", "userId", "status", "username", "mailbox", "isExpert"},
                  {"1", "100001", "7", "1", "ann", "13800000001", "0"});
    for (const char *path : {"/getexpertsubscribe", "/expertsubscribe"})
        standin.setAccountFault(QString::fromLatin1(path), QStringLiteral("hang"), 100);

    StallMeter meter;
    auto window = std::make_unique<MainWindow>();
    if (standin.waitForPageCalls(1, QStringLiteral("/Expresslive"), QStringLiteral("pageLoaded"), 30000).isEmpty())
        std::fprintf(stderr, "the live page did not load\n");
    wait(3000);
    const qint64 start = meter.takeLongest();

    auto *box = window->findChild<QComboBox *>(QStringLiteral("BoxChangeLanguage"));
    box->setCurrentIndex(1);
    wait(6000);
    const qint64 languageSwitch = meter.takeLongest();

    print("gui_stall_start_ms", double(start), "ms");
    print("gui_stall_language_switch_ms", double(languageSwitch), "ms");
    print("gui_stall_max_ms", double(std::max(start, languageSwitch)), "ms");
    window.reset();
    standin.stop();
    return 0;
}
