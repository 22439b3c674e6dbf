#pragma once

#include <QString>
#include <QStringList>

class QFile;

// The per-user private folder that all four programs use for the update description, the
// downloaded installer, web storage, the single-instance guard and the local sockets: "ULQ-<uid>"
// in the user's runtime folder (XDG_RUNTIME_DIR, when it is owner-only as it should be); without
// one, in the user's own cache folder (XDG_CACHE_HOME or ~/.cache, when no other account may
// write there), where no other account can take the name first. Only when neither can hold it
// is the system's shared "/tmp" used. A folder whose socket paths would pass the system's length
// limit is passed over too.
// It is made with mode 0700 and used only when it is a real folder of the current user, so no
// other account can plant files or sockets in it. When the name is taken (by another account,
// in "/tmp"), the next of a few numbered names ("ULQ-<uid>-1", ...) is used, so every start of
// the user still finds the same folder.
//
// The main program settles the folder at start and names it in the environment variable
// ULQ_PRIVATE_DIR; the companion programs it starts inherit that and use the same folder.

// The folder of this process: the one named in ULQ_PRIVATE_DIR when that is set, else the one
// chosen as above. Empty when no such folder can be had.
QString privateTempFolder();

// Full path of a local socket with the given name inside privateTempFolder().
QString localSocketPath(const QString &name);

// Longest local socket name the folder must leave room for: a folder is taken only when a
// socket of this name inside it stays within the system's limit for socket paths.
constexpr int longestSocketName = 32;

struct PrivateFolderChoice
{
    QString path;        // empty when every candidate was refused
    QStringList refused; // "<path>: <reason>" of each candidate refused on the way
};

// The choice itself, with the runtime folder, the user's cache folder and the shared temporary
// folder given (an empty runtime or cache folder: there is none).
PrivateFolderChoice choosePrivateFolder(const QString &runtimeFolder, const QString &cacheFolder,
                                        const QString &sharedTempFolder);

// Chooses the folder for this run (keeping a usable one named in ULQ_PRIVATE_DIR) and names it
// in ULQ_PRIVATE_DIR for this process and the programs it starts. Refused candidates are
// logged as warnings. Returns the folder, empty when none could be had.
QString settlePrivateFolder();

// Opens path for writing, emptied, readable and writable by its owner only (0600, also when a
// file of that name had a wider mode); a symbolic link in its place is not followed. Downloads
// are written this way. False when it cannot be opened.
bool openOwnerOnlyForWriting(QFile &file, const QString &path);

// Flushes what was written to file through to the disk, so that renaming it over a good file
// afterwards never leaves a short or empty file after a crash. False when that failed.
bool syncToDisk(QFile &file);
