#pragma once

#include <QString>

// Sets the application's style sheet from a file (a resource), taken as Latin-1 text up to its
// first zero byte; a file that cannot be read gives an empty style sheet. The main program and
// the popup program both load theirs with it.
void loadAppStyleSheet(const QString &path);
