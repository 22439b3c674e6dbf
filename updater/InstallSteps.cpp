/*
 * Ends the running programs and puts a finished download in place, as two independent steps whose
 * order the caller decides.
 */
#include "InstallSteps.h"

#include "ProcessControl.h"

#include <QFile>

#include <cstdio>

void endProgramsBeforeInstall()
{
    endProgramsByName(QStringLiteral("ULQ"));
    endProgramsByName(QStringLiteral("ulq_listen"));
    endProgramsByName(QStringLiteral("ulq_popup"));
}

// Both paths must be on one file system, since rename() fails across two.
bool replaceWithDownload(const QString &downloadedPath, const QString &finalPath)
{
    // rename() replaces an existing file atomically; QFile::rename refuses to.
    return std::rename(QFile::encodeName(downloadedPath).constData(), QFile::encodeName(finalPath).constData()) == 0;
}
