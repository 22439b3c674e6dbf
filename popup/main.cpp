/*
 * Runs the popup process from logging set-up to the end of the event loop. The base URL and
 * language query are globals the window reads when it loads its page, which its constructor may
 * already do, so both are set before it is built.
 */
#include "Globals.h"
#include "DebugLog.h"
#include "Log.h"
#include "NetworkPolling.h"
#include "AppStyleSheet.h"
#include "PopupStartup.h"
#include "PopupWidget.h"
#include "ServiceAddresses.h"
#include "Settings.h"

#include <QApplication>
#include <QDebug>
#include <QTextCodec>
#include <QTranslator>

int main(int argc, char *argv[])
{
    installCompanionLog(QStringLiteral("ulq_popup"));
    stopNetworkPolling();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("utf-8"));

    // The program's own arguments are read below; the application object gets none of them.
    int appArgc = 1;
    // QApplication keeps using the count and array it is given, so both are locals that outlive
    // it.
    char *appArgv[] = {argv[0], nullptr};
    QApplication app(appArgc, appArgv);
    QApplication::setQuitOnLastWindowClosed(false);

    const QString language = Settings::shared().language();
    newsServerBaseUrl = QStringLiteral("http://") + ServiceAddresses::newsWebHost();

    const popup::PopupLanguage choice = popup::popupLanguage(language);
    // Installed before the window exists, so its texts are translated as they are set up.
    QTranslator translator;
    if (!choice.translation.isEmpty()) {
        if (translator.load(choice.translation))
            qCDebug(ulqDebug).noquote() << "Lang:" + choice.translation;
        else
            qWarning().noquote() << "Lang: could not load" << choice.translation;
        app.installTranslator(&translator);
    } else if (language != QLatin1String("0")) {
        qCDebug(ulqDebug) << "Lang:zh_cn";
    }
    languageQuery = choice.languageQuery;

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    newsServerBaseUrl = popup::popupBaseUrl(arguments, newsServerBaseUrl);

    auto *window = new PopupWidget;
    // A popup program lives only as long as the main program that started it.
    QObject::connect(window, &PopupWidget::mainProgramGone, &app, &QCoreApplication::quit);
    loadAppStyleSheet(QStringLiteral(":/source/popupwidget.css"));

    const int code = app.exec();
    // The window has no parent to delete it, and widgets must go before the application object
    // does.
    delete window;
    return code;
}
