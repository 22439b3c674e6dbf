#include "Startup.h"

#include "Globals.h"
#include "Log.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTranslator>

QString baseUrlFromArguments(const QStringList &arguments, const QString &defaultHost)
{
    QString base = QStringLiteral("http://") + defaultHost;
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-host"))
            base = QStringLiteral("http://") + arguments.at(i + 1);
    }
    return base;
}

void createDataFolders()
{
    const QStandardPaths::StandardLocation locations[] = {QStandardPaths::GenericCacheLocation,
                                                          QStandardPaths::GenericDataLocation};
    for (QStandardPaths::StandardLocation location : locations)
        QDir().mkpath(QStandardPaths::writableLocation(location) + QStringLiteral("/ULQ"));
}

void openLogFile()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/ULQ/") + logFileName(QDateTime::currentSecsSinceEpoch());
    logFile = new QFile(path);
    logFile->open(QIODevice::WriteOnly | QIODevice::Append);
}

static void installTranslator(QCoreApplication &app, const QString &resource)
{
    auto *translator = new QTranslator;
    translator->load(resource);
    app.installTranslator(translator);
}

void loadLanguage(QCoreApplication &app)
{
    const QString fileName = QStringLiteral("configs/config.ini");
    const QString stored = readSettings(fileName, QStringLiteral("change_language"),
                                        {QStringLiteral("language")}).value(0);
    languageIndex = stored.isEmpty() ? QStringLiteral("0") : stored;
    if (languageIndex == QLatin1String("0"))
        installTranslator(app, QStringLiteral(":/qt_zh_cn.qm"));
    selectLanguageValues(languageIndex);
    statisticsCookieName = selectLanguageValue(statisticsCookieNameList(), languageIndex);
    installTranslator(app, selectLanguageValue(translationFileList, languageIndex));
    if (stored.isEmpty())
        writeSettings(fileName, QStringLiteral("change_language"), {QStringLiteral("language")}, {languageIndex});
}
