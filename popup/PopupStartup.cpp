#include "PopupStartup.h"


namespace popup {

namespace {

struct Row
{
    const char *value;
    const char *translation;
    const char *code;
};

// Language 0 is the source language of every text: no translation.
const Row rows[] = {
    {"0", "", "zh-cn"},
    {"1", ":/source/ulq_popup_en.qm", "en-us"},
    {"2", ":/source/ulq_popup_zh_hk.qm", "zh-tw"},
    {"3", ":/source/ulq_popup_ru_ru.qm", "ru-ru"},
    {"4", ":/source/ulq_popup_fr_fr.qm", "fr-fr"},
    {"5", ":/source/ulq_popup_es_es.qm", "es-es"},
    {"6", ":/source/ulq_popup_ja_ja.qm", "ja-jp"},
    {"7", ":/source/ulq_popup_ko_ko.qm", "ko-kr"},
    {"8", ":/source/ulq_popup_it_it.qm", "it-it"},
    {"9", ":/source/ulq_popup_de_de.qm", "de-de"},
    {"10", ":/source/ulq_popup_pt_pt.qm", "pt-br"},
    {"11", ":/source/ulq_popup_ms_ms.qm", "ms-my"},
    {"12", ":/source/ulq_popup_id_id.qm", "id-id"},
};

} // namespace

PopupLanguage popupLanguage(const QString &value)
{
    for (const Row &row : rows) {
        if (value == QLatin1String(row.value))
            return {QString::fromLatin1(row.translation), QStringLiteral("?l=") + QLatin1String(row.code)};
    }
    return {QString(), QStringLiteral("?l=en-us")};
}

QString popupBaseUrl(const QStringList &arguments, const QString &defaultUrl)
{
    QString url = defaultUrl;
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-host"))
            url = arguments.at(i + 1);
    }
    return url;
}

const QStringList &pageLanguages()
{
    static const QStringList languages = [] {
        QStringList list;
        for (const Row &row : rows)
            list << QString::fromLatin1(row.code);
        return list;
    }();
    return languages;
}

const QStringList &languageIndexes()
{
    static const QStringList indexes = [] {
        QStringList list;
        for (const Row &row : rows)
            list << QString::fromLatin1(row.value);
        return list;
    }();
    return indexes;
}

} // namespace popup
