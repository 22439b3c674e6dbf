#pragma once

#include <QString>

// The per-user private folder that all four programs use for the update description, the
// downloaded installer, web storage and the local sockets. It lives under the system's
// temporary folder, is made with mode 0700 and is only used when it belongs to the current
// user, so no other account can plant files or sockets in it.
// Returns an empty string when no such folder can be had.
QString privateTempFolder();

// Full path of a local socket with the given name inside privateTempFolder().
QString localSocketPath(const QString &name);
