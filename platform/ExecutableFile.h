#pragma once

#include <QString>

// Why a program at path could not be started by this user, or an empty string when it could:
// the file system holding it is mounted without execution, or the file (for a folder: the
// folder) lacks execute permission for this user, or it does not exist. Asked before anything
// is ended for a program that is to replace it.
QString whyFileCannotBeExecuted(const QString &path);
