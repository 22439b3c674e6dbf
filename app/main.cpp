#include "EngineWarmUp.h"
#include "Globals.h"
#include "InstallerSignature.h"
#include "LocalSockets.h"
#include "Log.h"
#include "MainWindow.h"
#include "NetworkPolling.h"
#include "PrivateFolder.h"
#include "ProcessControl.h"
#include "QuitSignals.h"
#include "ServiceAddresses.h"
#include "Settings.h"
#include "SingleInstanceGuard.h"
#include "Startup.h"
#include "UpdateThread.h"

#include <QApplication>
#include <QFile>
#include <QTextCodec>

int main(int argc, char *argv[])
{
    stopNetworkPolling();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("utf-8"));

    // The user's own arguments are read below from argv; the application object gets none of
    // them. (The Windows-only platform arguments have no meaning here.)
    setApplicationAttributes();
    int appArgc = 1;
    char *appArgv[] = {argv[0], nullptr};
    QApplication app(appArgc, appArgv);

    createDataFolders();
    openLogFile();
    qInstallMessageHandler(logMessageHandler);
    prepareSettingsStore();

    // One private folder per user whatever TMPDIR says; the companions are told which.
    const QString privateFolder = settlePrivateFolder();
    // The environment is settled: what the first page needs is loaded on a thread of its own while
    // the windows are built.
    const EngineWarmUp engineWarmUp;

    loadLanguage(app);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    newsServerBaseUrl = baseUrlFromArguments(arguments, ServiceAddresses::newsWebHost());

    // What two copies may share: the private folder (sockets, downloads) and the settings store
    // (a copy with another runtime folder would still write the same settings and show every
    // pushed item a second time).
    SingleInstanceGuard guard(QStringLiteral("ULQ_Single_Process"), {privateFolder, settingsStoreFolder()});
    if (!guard.tryAcquire()) {
        showSecondInstanceMessage();
        return app.exec();
    }

    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setOrganizationName(QStringLiteral("ULQ"));
    QApplication::setApplicationName(QStringLiteral("ULQ"));
    QApplication::setQuitOnLastWindowClosed(false);

    // Companions a killed run of this instance left behind; never those of another instance
    // (one that answers on the socket, or one that runs from this folder with another private
    // folder).
    if (!LocalSockets::isServerRunning(QStringLiteral("ulq_localsocket")))
        endRecordedCompanions();

    // Taken from here on: the window shows itself while it is built, and a request to end that
    // comes meanwhile waits for the event loop instead of ending the program half started.
    auto *quitSignals = new QuitSignals;
    auto *mainWindow = new MainWindow;
    quitSignals->setParent(mainWindow);

    // An instance that found another one answering ends at once: it must not run the updater,
    // which could end the running instance's companions.
    if (mainWindow->runsAsOnlyInstance()) {
        tellStartupProblems(startupProblems(privateFolder, isSettingsStoreWritable(), logFile && logFile->isOpen()));
        // The listener starts as soon as an update description is there; a new version is
        // fetched beside it.
        auto *updateThread = new UpdateThread;
        updateThread->setPublisherKeyBuiltIn(!installerPublicKey().isEmpty());
        QObject::connect(updateThread, SIGNAL(listenThreadCanStarted()), mainWindow, SLOT(onListenThreadNeedRun()));
        mainWindow->setUpdateThread(updateThread);
        updateThread->start(QThread::InheritPriority);
        // Asked to end by the system: the same quit routine as the user's, companions and all.
        QObject::connect(quitSignals, SIGNAL(quitRequested(int)), mainWindow, SLOT(ulqQuit()));
    } else {
        // A second instance ends at once by itself; a signal ends it as it would any program.
        delete quitSignals;
    }

    app.exec();

    guard.release();
    return 0;
}
