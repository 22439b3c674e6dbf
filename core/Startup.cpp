/*
 * Settles the server address, data folders, log file and language at start, and shows the messages
 * for a troubled or second start. The steps build on each other: createDataFolders makes the
 * folder that openLogFile puts its file in, and loadLanguage installs the translators that the
 * later messages need to appear in the chosen language. The message boxes are shown without
 * waiting, so they need a running event loop and delete themselves on closing.
 */
#include "Startup.h"

#include "LanguageTranslators.h"

#include "Globals.h"
#include "Log.h"
#include "LogAppend.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

QString baseUrlFromArguments(const QStringList &arguments, const QString &defaultHost)
{
    QString base = QStringLiteral("http://") + defaultHost;
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-host"))
            base = QStringLiteral("http://") + arguments.at(i + 1);
    }
    return base;
}

void setApplicationAttributes()
{
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}

void createDataFolders()
{
    const QStandardPaths::StandardLocation locations[] = {QStandardPaths::GenericCacheLocation,
                                                          QStandardPaths::GenericDataLocation};
    // mkpath also makes missing parent folders and accepts a folder that already exists, so this
    // can run at every start.
    for (QStandardPaths::StandardLocation location : locations)
        QDir().mkpath(QStandardPaths::writableLocation(location) + QStringLiteral("/ULQ"));
}

void openLogFile()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/ULQ/") + logFileName(QDateTime::currentSecsSinceEpoch());
    // Set before the opening is tried, so after a failure logFile is not null but a file that is
    // not open.
    logFile = new QFile(path);
    // The log names accounts and pages; like the settings store, only its owner reads it.
    const int descriptor = openLogForAppending(path, LogOpening::CreateFile);
    // AutoCloseHandle hands the descriptor to the QFile, which closes it together with itself.
    if (descriptor >= 0 && logFile->open(descriptor, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        logFile->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qputenv(logFileVariable, QFile::encodeName(path)); // the companions' warnings go there too
    } else {
        // Clears a value inherited from the parent process, so the companions do not write to a
        // log this run does not use.
        qunsetenv(logFileVariable);
    }
}

void loadLanguage(QCoreApplication &app)
{
    Settings &settings = Settings::shared();
    const QString stored = settings.language();
    // An empty stored text counts as absent, here and in the write below; any other text is passed
    // on unchanged.
    languageIndex = stored.isEmpty() ? QStringLiteral("0") : stored;
    selectLanguageValues(languageIndex);
    statisticsCookieName = selectLanguageValue(statisticsCookieNameList(), languageIndex);
    LanguageTranslators::shared().install(app, languageIndex);
    if (stored.isEmpty())
        settings.setLanguage(languageIndex);
}

QStringList startupProblems(const QString &privateFolder, bool settingsWritable, bool logWritable)
{
    QStringList problems;
    if (privateFolder.isEmpty())
        problems << QCoreApplication::translate(
            "Startup", "无法建立只属于您的临时文件夹（可能已被其他用户占用）。本次运行收不到推送新闻和弹窗，也无法防止重复打开岚析坊。");
    // One text covers both failures, so the list holds at most two entries.
    if (!settingsWritable || !logWritable)
        problems << QCoreApplication::translate(
            "Startup", "无法写入设置和日志：主文件夹或其数据文件夹不可写。岚析坊照常运行，但本次的设置更改不会被保存。");
    return problems;
}

void tellStartupProblems(const QStringList &problems)
{
    if (problems.isEmpty())
        return;
    for (const QString &problem : problems) {
        std::fprintf(stderr, "ULQ: %s\n", problem.toLocal8Bit().constData());
        // noquote keeps the text free of added quotation marks and escapes.
        qWarning().noquote() << problem;
    }
    std::fflush(stderr);
    auto *box = new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("Startup", "岚析坊"),
                                problems.join(QStringLiteral("\n\n")), QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("startupProblems"));
    box->show();
}

QMessageBox *showSecondInstanceMessage(int closeAfterMs)
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, QString(),
                                QCoreApplication::translate("QWidget", "请勿同时打开多个岚析坊软件！"), QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("secondInstance"));
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->show();
    box->raise();
    box->activateWindow();
    // The box is the timer's context object: when the user closes it earlier, its deletion cancels
    // the call, so close() never reaches a dead box.
    QTimer::singleShot(closeAfterMs, box, &QWidget::close);
    return box;
}
