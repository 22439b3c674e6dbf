#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct DownloadLimits;
class QIODevice;
class QUrl;

// The update description is the XML file the updater saves in the private folder under the name
// that ends the description's address. The main program reads its "Version", the updater its
// "Size" and the listener its push ports ("port" + language row elements).

// File name and full path of the saved update description (empty when the private folder
// cannot be had).
QString updateDescriptionFileName();
QString updateDescriptionPath();

// What one read of an update description found. Elements are looked up below the document
// element, the first of each name in document order; a missing element leaves its text empty.
struct UpdateDescription
{
    bool parsed = false;
    qint64 errorLine = 0;
    qint64 errorColumn = 0;
    QString errorMessage;
    QString version;
    QString size;
    // The text of every element whose name begins with "port", by name, in document order.
    QHash<QString, QStringList> portTexts;
};

// Reads the whole document; parsed is false when it is not well-formed XML (or empty).
UpdateDescription parseUpdateDescription(QIODevice *device);
UpdateDescription parseUpdateDescription(const QByteArray &xml);

// The debug line for a description that could not be parsed.
QString describeParseFailure(const UpdateDescription &description);

// The three numbers of a version text such as "9.8.000000". Fails (returns false) when the text
// has fewer than three parts or one of the first three is not a decimal number, so that a
// malformed version is never taken for a newer one.
bool parseVersionNumbers(const QString &text, int numbers[3]);

// True when candidate names a later version than own, comparing the three numbers in order.
// A candidate (or own version) that does not parse is never newer.
bool isNewerVersion(const QString &candidate, const QString &own);

// The installer size in bytes that a "Size" text declares: a base-10 number, white space around
// it allowed (one past the 64-bit range counts as the largest, so it is still too big); 0 when
// the text declares no size (empty, not a number, negative, or 0).
qint64 declaredInstallerBytes(const QString &text);

// The push ports of a language row ("0" to "12") as the listener reads them: the text of every
// "port" + row element, in document order, as a decimal number (0 when it is none).
QList<int> pushPorts(const UpdateDescription &description, const QString &languageRow);

// The row whose push ports the listener reads: the stored language's, the first row when none or
// an unknown one is stored. Safe from any thread.
QString pushPortLanguageRow();

// Why a fetched description must not take the place of the one kept from before, or an empty
// string when it may: it is not well-formed, or it does not give the listener a push port for
// languageRow (none, or one that is no port number). Whatever its "Version" says is no reason
// (a version that does not parse is only never newer).
QString descriptionRefusal(const UpdateDescription &description, const QString &languageRow);

// Why an installer for this description must be neither fetched nor allowed to end anything, or
// an empty string when it may: no publisher key built in (no installer could ever be verified),
// a version that is not newer than this program's (or none), or a declared size over the
// ceiling.
QString installRefusal(const UpdateDescription &description, bool publisherKeyBuiltIn, const DownloadLimits &limits);

// The name a download is saved under in the private folder: the last component of the URL's
// path, fully decoded; a single blank when the path ends without one.
QString downloadFileName(const QUrl &url);

// Whether a decoded name can be stored as it stands: one plain file name, so that no address
// can write outside the private folder or, through a NUL, onto another file's name.
bool isPlainFileName(const QString &name);

// Where the download of url is written until it is complete and checked; empty when its name
// cannot be stored or there is no private folder.
QString partialDownloadPath(const QUrl &url);
