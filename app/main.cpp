#include "Globals.h"
#include "Log.h"
#include "MainWindow.h"
#include "ProcessControl.h"
#include "ServiceAddresses.h"
#include "Settings.h"
#include "SingleInstanceGuard.h"
#include "Startup.h"
#include "UpdateThread.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextCodec>

int main(int argc, char *argv[])
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("utf-8"));

    // The user's own arguments are read below from argv; the application object gets none of
    // them. (The Windows-only platform arguments have no meaning here.)
    int appArgc = 1;
    char *appArgv[] = {argv[0], nullptr};
    QApplication app(appArgc, appArgv);

    createDataFolders();
    openLogFile();
    qInstallMessageHandler(logMessageHandler);
    prepareSettingsStore();

    loadLanguage(app);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    newsServerBaseUrl = baseUrlFromArguments(arguments, ServiceAddresses::newsWebHost());

    SingleInstanceGuard guard(QStringLiteral("ULQ_Single_Process"));
    if (!guard.tryAcquire()) {
        QMessageBox box;
        box.setText(QApplication::translate("QWidget", "请勿同时打开多个岚析坊软件！"));
        box.show();
        return app.exec();
    }

    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setOrganizationName(QStringLiteral("ULQ"));
    QApplication::setApplicationName(QStringLiteral("ULQ"));
    QApplication::setQuitOnLastWindowClosed(false);

    endProgramsByName(QStringLiteral("ulq_listen"));
    endProgramsByName(QStringLiteral("ulq_popup"));

    auto *mainWindow = new MainWindow;

    // The listener starts only once the update check is over (and nothing was installed).
    auto *updateThread = new UpdateThread;
    QObject::connect(updateThread, SIGNAL(listenThreadCanStarted()), mainWindow, SLOT(onListenThreadNeedRun()));
    QObject::connect(updateThread, SIGNAL(popupProgramNeedsRestart()), mainWindow, SLOT(onPopupProgramNeedsRestart()));
    updateThread->start(QThread::InheritPriority);

    app.exec();

    guard.release();
    return 0;
}
