#include "Globals.h"

#include "ServiceAddresses.h"

QString newsServerBaseUrl;
QString languageIndex;
QString languageQuery;
QString languageQueryAmp;
QString statisticsPath;
QString statisticsCookieName;
QString timeZoneCookieValue;
QStringList subscribedSourceNames;
QJsonObject subscribedSources{{QStringLiteral("Talvero"), QStringLiteral("Talvero")}};
QStringList funcOrderSettings;
int miniWindowWidth = 300;
QFile *logFile = nullptr;

const QString programVersion = QStringLiteral("9.8.000000");

const QString languageQueryList = QStringLiteral(
    "?l=zh-cn,?l=en-us,?l=zh-tw,?l=ru-ru,?l=fr-fr,?l=es-es,?l=ja-jp,?l=ko-kr,?l=it-it,?l=de-de,"
    "?l=pt-br,?l=ms-my,?l=id-id");
const QString translationFileList = QStringLiteral(
    ":/Talvero_zh_cn.qm,:/Talvero_en_us.qm,:/Talvero_zh_hk.qm,:/Talvero_ru_ru.qm,"
    ":/Talvero_fr_fr.qm,:/Talvero_es_es.qm,:/Talvero_ja_ja.qm,:/Talvero_ko_ko.qm,"
    ":/Talvero_it_it.qm,:/Talvero_de_de.qm,:/Talvero_pt_pt.qm,:/Talvero_ms_ms.qm,"
    ":/Talvero_id_id.qm");
const QString ownSourceNameList = QStringLiteral(
    "Talvero_cn,Talvero_en,Talvero_cn,Talvero_ru,Talvero_fr,Talvero_es,Talvero_jp,Talvero_ko,"
    "Talvero_it,Talvero_de,Talvero_pt,Talvero_ms,Talvero_id");
const QString newsCommentSourceList = QStringLiteral(
    "xinwenyupinglun,xinwenyupinglun_en,xinwenyupinglun,xinwenyupinglun_ru,xinwenyupinglun_fr,"
    "xinwenyupinglun_es,xinwenyupinglun_jp,xinwenyupinglun_ko,xinwenyupinglun_it,"
    "xinwenyupinglun_de,xinwenyupinglun_pt,xinwenyupinglun_ms,xinwenyupinglun_id");
const QString statisticsPathList = QStringLiteral(
    "/cnzzzhcn,/cnzzenus,/cnzzzhtw,/cnzzruru,/cnzzfrfr,/cnzzeses,/cnzzjajp,/cnzzkokr,/cnzzitit,"
    "/cnzzdede,/cnzzptbr,/cnzzmsmy,/cnzzidid");

QString statisticsCookieNameList()
{
    QStringList names;
    for (int row = 0; row < languageCount; ++row)
        names << QStringLiteral("CNZZDATA") + ServiceAddresses::statisticsSite(row);
    return names.join(QLatin1Char(','));
}

int languageRow(const QString &index)
{
    bool ok = false;
    const int row = index.toInt(&ok);
    return ok && row >= 0 && row < languageCount ? row : 0;
}

QString selectLanguageValue(const QString &list, const QString &index)
{
    const QStringList entries = list.split(QLatin1Char(','));
    const int row = languageRow(index);
    return row < entries.size() ? entries.at(row) : QString();
}

void selectLanguageValues(const QString &index)
{
    languageQuery = selectLanguageValue(languageQueryList, index);
    languageQueryAmp = languageQuery;
    if (!languageQueryAmp.isEmpty())
        languageQueryAmp[0] = QLatin1Char('&');
    statisticsPath = selectLanguageValue(statisticsPathList, index);
}
