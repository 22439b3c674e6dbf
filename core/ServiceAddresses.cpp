/*
 * Looks up each address by its key and falls back to a compiled-in default. Single addresses come
 * straight from setting(); those that differ by row go through listEntry(), which splits one
 * comma-separated value. Nothing is kept between calls here: the variable and the file are
 * consulted each time.
 */
#include "ServiceAddresses.h"

#include "Languages.h"

#include <QSettings>
#include <QStringList>

namespace {

// The key comes without its group. An empty value counts as absent, so emptying an entry brings
// the fallback back rather than giving an empty address.
QString setting(const QString &key, const QString &fallback)
{
    const QByteArray file = qgetenv("ULQ_SERVICES");
    if (file.isEmpty())
        return fallback;
    QSettings ini(QString::fromLocal8Bit(file), QSettings::IniFormat);
    // QSettings reads an unquoted "a,b,c" as a list.
    const QVariant raw = ini.value(QStringLiteral("services/") + key);
    // Such a list is joined into one text again, so listEntry can split it the same way whether or
    // not it was quoted.
    const QString value = raw.type() == QVariant::StringList ? raw.toStringList().join(QLatin1Char(','))
                                                             : raw.toString();
    return value.isEmpty() ? fallback : value;
}

// Each row falls back by itself: with two entries in the file, rows 0 and 1 come from it and row 2
// from the defaults. A negative row, or one past both lists, gives a null text.
QString listEntry(const QString &key, const QStringList &defaults, int row)
{
    // Empty parts are dropped and later ones move up: "a,,c" gives c for row 1, so a blank place
    // does not keep a row's default.
    const QStringList entries = setting(key, QString()).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (row >= 0 && row < entries.size())
        return entries.at(row).trimmed();
    return row >= 0 && row < defaults.size() ? defaults.at(row) : QString();
}

// Found by position, so the order is part of the meaning.
const QStringList defaultStatisticsSites = {
    QStringLiteral("1256071001"), QStringLiteral("1256071002"), QStringLiteral("1256071003"),
    QStringLiteral("1256071004"), QStringLiteral("1256071005"), QStringLiteral("1256071006"),
    QStringLiteral("1256071007"), QStringLiteral("1256071008"), QStringLiteral("1256071009"),
    QStringLiteral("1256071010"), QStringLiteral("1256071011"), QStringLiteral("1256071012"),
    QStringLiteral("1256071013")};

} // namespace

namespace ServiceAddresses {

QString newsWebHost() { return setting(QStringLiteral("newsWebHost"), QStringLiteral("127.0.0.1:18080")); }
QString accountServer() { return setting(QStringLiteral("accountServer"), QStringLiteral("http://127.0.0.1:7022")); }
QString updateServer() { return setting(QStringLiteral("updateServer"), QStringLiteral("http://127.0.0.1:18082")); }
QString pushServerHost() { return setting(QStringLiteral("pushServerHost"), QStringLiteral("127.0.0.1")); }
QString contributionServer() { return setting(QStringLiteral("contributionServer"), QStringLiteral("http://127.0.0.1:18080")); }
QString productSite() { return setting(QStringLiteral("productSite"), QStringLiteral("http://127.0.0.1:18080")); }
QString statisticsFixedSite() { return setting(QStringLiteral("statisticsFixedSite"), QStringLiteral("1256070999")); }

QString assistantServer(int languageRow)
{
    // Ports count up by row: row 0 has 10099, row 2 has 10101.
    QStringList defaults;
    for (int row = 0; row < Languages::count; ++row)
        defaults << QStringLiteral("http://127.0.0.1:") + QString::number(10099 + row);
    return listEntry(QStringLiteral("assistantServers"), defaults, languageRow);
}

QString statisticsSite(int row)
{
    return listEntry(QStringLiteral("statisticsSites"), defaultStatisticsSites, row);
}

} // namespace ServiceAddresses
