#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// What the updater's command line asks for. Every argument, the program path included, is
// tried as a key ("url", "visibility", "taskkill") whose value is the next argument; values are
// not skipped, and keys and values are compared case-sensitively.
struct UpdaterArguments
{
    QUrl url;                   // the last "url" value; empty without one
    bool showWindow = false;    // some "visibility" was "true"
    bool installMode = false;   // the last "taskkill" decides; as the last argument it clears
};

UpdaterArguments parseUpdaterArguments(const QStringList &arguments);

// Where the detached signature of a download is fetched: the same address with ".sig" added to
// its path.
QUrl signatureUrl(const QUrl &url);
