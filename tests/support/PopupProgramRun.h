#pragma once

#include "PrivateFolder.h"
#include "StandinService.h"
#include "Waits.h"

#include <QLocalServer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// ulq_popup as the main program runs it, with a test in the main program's place.

// Listens where the companion programs look for the main program.
inline bool listenAsTheMainProgram(QLocalServer &server)
{
    const QString path = localSocketPath(QStringLiteral("ulq_localsocket"));
    QLocalServer::removeServer(path);
    return server.listen(path);
}

// Starts the popup program with "-host", its output merged. It writes its debug lines, among
// them the one that says its page has loaded ("load success"), which an item must wait for.
inline bool startPopupProgram(QProcess &program, const StandinService &standin)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("ulq.debug=true"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(qEnvironmentVariable("ULQ_BIN_DIR") + QStringLiteral("/ulq_popup"),
                  {QStringLiteral("-host"), standin.webBaseUrl()});
    return program.waitForStarted(5000);
}

// Until the popup program says its page has loaded: it takes its page as loaded once the document
// is complete, which can come after the page's own load event on a busy machine, and drops an
// item before that. What it wrote meanwhile is added to `output`.
inline bool waitForPopupPage(QProcess &program, QByteArray &output, int timeoutMs)
{
    return waitUntil([&] { return (output += program.readAll()).contains("load success"); }, timeoutMs);
}
