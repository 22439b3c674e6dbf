#pragma once

#include <QString>

// The programs the updater ends before it installs. Programs are ended by their file name and
// only for the current user.

// After a complete, verified download, and only then: the main program, the listener and the
// popup.
void endProgramsBeforeInstall();

// Moves a finished download over its final name in one step, so that readers see either the
// old file or the whole new one.
bool replaceWithDownload(const QString &downloadedPath, const QString &finalPath);
