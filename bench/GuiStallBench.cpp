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

#include <algorithm>
#include <cstdio>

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
