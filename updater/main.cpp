#include "ExecutableFile.h"
#include "InstallerSignature.h"
#include "Log.h"
#include "NetworkPolling.h"
#include "PrivateFolder.h"
#include "Settings.h"
#include "UpdaterCommandLine.h"
#include "UpdaterSettings.h"
#include "Widget.h"

#include <QApplication>
#include <QDebug>
#include <QTranslator>

int main(int argc, char *argv[])
{
    stopNetworkPolling();
    // The command line is read below as the updater's own key-value pairs; the application
    // object gets none of it.
    int appArgc = 1;
    char *appArgv[] = {argv[0], nullptr};
    QApplication app(appArgc, appArgv);
    // Why an update was not fetched or not installed belongs in the main program's log.
    installCompanionLog(QStringLiteral("ulq_updat"));

    // The updater's own store, not the programs' shared one.
    const QString language = Settings(Settings::Store::OwnFile).language();
    const QString catalogue = updaterCatalogue(language);
    if (!catalogue.isEmpty()) {
        auto *translator = new QTranslator(&app);
        translator->load(catalogue);
        app.installTranslator(translator);
    }
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    Widget window;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    const UpdaterArguments options = parseUpdaterArguments(arguments);
    window.setUrl(options.url);
    window.setKillAndInstall(options.installMode);
    // No installer could be verified without the publisher's key, nor start from a download
    // folder mounted without execution: end nothing and fetch nothing.
    if (options.installMode) {
        if (installerPublicKey().isEmpty()) {
            qWarning() << "no publisher key is built in: no installer is fetched and no program is ended";
            return 0;
        }
        const QString problem = whyFileCannotBeExecuted(privateTempFolder());
        if (!problem.isEmpty()) {
            qWarning() << "no installer can be started from the download folder:" << problem;
            return 0;
        }
    }
    // The other programs go on while the installer downloads; they are ended only to install it.
    if (options.showWindow)
        window.show();

    window.startDownload();
    app.exec();
    return 0;
}
