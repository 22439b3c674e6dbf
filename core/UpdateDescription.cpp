/*
 * Turns the updater's XML file into a plain struct and answers the questions asked of it: which
 * ports it gives the listener, whether its version is newer, and whether it may be kept or acted
 * on. Parsing never judges the values; they stay raw text until a later function converts them,
 * and the refusal functions return an empty string for consent or the reason otherwise. Separate
 * helpers turn a download address into a file path inside the private folder, and an empty path
 * means there is nowhere to write.
 */
#include "UpdateDescription.h"

#include "DownloadLimits.h"
#include "Globals.h"
#include "PrivateFolder.h"
#include "Settings.h"

#include <QBuffer>
#include <QStringList>
#include <QUrl>
#include <QVector>
#include <QXmlStreamReader>

#include <limits>

// Must equal the last path component of the address the update thread fetches, because downloads
// are named after their URL.
QString updateDescriptionFileName()
{
    return QStringLiteral("update-win.xml");
}

QString updateDescriptionPath()
{
    const QString folder = privateTempFolder();
    // Without the empty check a missing folder would yield "/update-win.xml", a path in the root
    // directory.
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + updateDescriptionFileName();
}

UpdateDescription parseUpdateDescription(QIODevice *device)
{
    UpdateDescription result;
    QXmlStreamReader reader(device);
    // Names are compared as written, prefix included, and an undeclared prefix does not fail the
    // parse.
    reader.setNamespaceProcessing(false);
    bool haveVersion = false;
    bool haveSize = false;
    int depth = 0;
    // Port elements open now: their text is all text inside them, nested elements' included.
    struct OpenPort
    {
        QString name;
        int index;
        int depth;
    };
    QVector<OpenPort> openPorts;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // The document element itself does not count: only elements below it.
            if (depth > 1) {
                const QStringRef name = reader.qualifiedName();
                if (!haveVersion && name == QLatin1String("Version")) {
                    haveVersion = true;
                    // Child elements add their text instead of raising an error. The call also
                    // consumes the end tag, so the EndElement branch never sees it and depth has
                    // to be lowered here.
                    result.version = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                    --depth;
                } else if (!haveSize && name == QLatin1String("Size")) {
                    haveSize = true;
                    result.size = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                    --depth;
                } else if (name.startsWith(QLatin1String("port"))) {
                    QStringList &texts = result.portTexts[name.toString()];
                    // The index is taken before the append, so it points at the entry added next.
                    // Name and index are kept rather than a reference, since later inserts into
                    // the hash or list may move the strings.
                    openPorts.append({name.toString(), texts.size(), depth});
                    // An element without text still leaves an entry, which pushPorts later reads
                    // as 0.
                    texts.append(QString());
                }
            }
        } else if (token == QXmlStreamReader::Characters) {
            // With <port0>12<port1>3</port1></port0> below the document element, port0 collects
            // "123" and port1 "3".
            for (const OpenPort &port : qAsConst(openPorts))
                result.portTexts[port.name][port.index] += reader.text();
        } else if (token == QXmlStreamReader::EndElement) {
            // Elements close innermost first, so only the last open port can match this depth.
            if (!openPorts.isEmpty() && openPorts.constLast().depth == depth)
                openPorts.removeLast();
            --depth;
        }
    }
    // Values read before the error are dropped, so a truncated file cannot pass on a version or
    // ports. An empty document ends here too.
    if (reader.hasError()) {
        result.errorLine = reader.lineNumber();
        result.errorColumn = reader.columnNumber();
        result.errorMessage = reader.errorString();
        result.version.clear();
        result.size.clear();
        result.portTexts.clear();
        return result;
    }
    result.parsed = true;
    return result;
}

UpdateDescription parseUpdateDescription(const QByteArray &xml)
{
    QByteArray copy(xml);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return parseUpdateDescription(&buffer);
}

QString describeParseFailure(const UpdateDescription &description)
{
    return QStringLiteral("parse file failed at line") + QString::number(description.errorLine)
        + QStringLiteral(",column:") + QString::number(description.errorColumn)
        + QStringLiteral(", error: ") + description.errorMessage + QStringLiteral("!\n");
}

bool parseVersionNumbers(const QString &text, int numbers[3])
{
    // Parts after the third are ignored: "1.2.3.x" gives 1, 2, 3.
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() < 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        const QString &part = parts.at(i);
        if (part.isEmpty())
            return false;
        // toInt alone would also accept a sign or surrounding blanks.
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        bool ok = false;
        numbers[i] = part.toInt(&ok, 10);
        // With digits only, this fails just for a number beyond the int range. Entries already
        // written to numbers then remain, so callers must not use them after false.
        if (!ok)
            return false;
    }
    return true;
}

bool isNewerVersion(const QString &candidate, const QString &own)
{
    int found[3];
    int mine[3];
    if (!parseVersionNumbers(candidate, found) || !parseVersionNumbers(own, mine))
        return false;
    for (int i = 0; i < 3; ++i) {
        // The first difference decides, numerically: 9.10.0 is newer than 9.9.5 because 10 > 9.
        if (found[i] != mine[i])
            return found[i] > mine[i];
    }
    return false;
}

qint64 declaredInstallerBytes(const QString &text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const qint64 size = digits.toLongLong(&ok, 10);
    // Only digits get this far, so a failed conversion can only mean overflow.
    return ok ? size : std::numeric_limits<qint64>::max();
}

QList<int> pushPorts(const UpdateDescription &description, const QString &languageRow)
{
    QList<int> ports;
    // The name must match exactly, so row "1" does not pick up "port10"; an absent name gives an
    // empty list.
    for (const QString &text : description.portTexts.value(QStringLiteral("port") + languageRow))
        ports << text.toInt();
    return ports;
}

QString pushPortLanguageRow()
{
    // A store object of this call's own: the shared one belongs to the main thread.
    return QString::number(languageRow(Settings().language()));
}

QString descriptionRefusal(const UpdateDescription &description, const QString &languageRow)
{
    // A failed parse has no ports either, so this test comes first to report the real cause.
    if (!description.parsed)
        return QStringLiteral("it is not a well-formed update description");
    const QList<int> ports = pushPorts(description, languageRow);
    if (ports.isEmpty())
        return QStringLiteral("it names no push port (port%1) for the listener").arg(languageRow);
    // The listener takes any one of them: each must be one it can connect to.
    for (const int port : ports) {
        // Also catches text that is not a number, which arrives as 0.
        if (port < 1 || port > 65535)
            return QStringLiteral("its push port (port%1) is no port number").arg(languageRow);
    }
    return QString();
}

QString installRefusal(const UpdateDescription &description, bool publisherKeyBuiltIn, const DownloadLimits &limits)
{
    if (!publisherKeyBuiltIn)
        return QStringLiteral("this build has no publisher key, so no installer could be verified");
    if (!description.parsed)
        return QStringLiteral("there is no readable update description");
    if (!isNewerVersion(description.version, programVersion))
        return QStringLiteral("the description names version \"%1\", not newer than the running %2")
            .arg(description.version, programVersion);
    const qint64 declared = declaredInstallerBytes(description.size);
    if (installerSizeRefused(limits, declared))
        return QStringLiteral("the description declares an installer of %1 bytes, over the %2-byte ceiling")
            .arg(declared).arg(limits.installerMaxBytes);
    return QString();
}

QString downloadFileName(const QUrl &url)
{
    // Decoding can turn "%2F" into a slash inside the name, so the result needs isPlainFileName
    // before it becomes part of a path.
    const QString name = url.fileName(QUrl::FullyDecoded);
    return name.isEmpty() ? QStringLiteral(" ") : name;
}

bool isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

QString partialDownloadPath(const QUrl &url)
{
    const QString name = downloadFileName(url);
    const QString folder = privateTempFolder();
    if (folder.isEmpty() || !isPlainFileName(name))
        return QString();
    // For an address ending in "setup.exe" this is "setup.exe.part" in the private folder; the
    // update thread removes that same path after killing an updater.
    return folder + QLatin1Char('/') + name + QStringLiteral(".part");
}
