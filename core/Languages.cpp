/*
 * Holds the language table and the lookups into it. A row's position is the stored language index,
 * so inserting or moving a row changes what saved settings mean. The place in the language box is
 * a separate field: ru-ru is row 3 at place 4, fr-fr is row 4 at place 3.
 */
#include "Languages.h"

namespace {

// Constant data, so other files' start-up code may read it before main() runs.
const Language table[Languages::count] = {
    {"zh-cn", "zh_cn", "中文", 0, "Talvero_cn", "xinwenyupinglun", "/cnzzzhcn", "+86"},
    {"en-us", "en_us", "English", 1, "Talvero_en", "xinwenyupinglun_en", "/cnzzenus", "+1"},
    {"zh-tw", "zh_hk", "繁體中文", 2, "Talvero_cn", "xinwenyupinglun", "/cnzzzhtw", "+852"},
    {"ru-ru", "ru_ru", "Русский", 4, "Talvero_ru", "xinwenyupinglun_ru", "/cnzzruru", "+7"},
    {"fr-fr", "fr_fr", "Français", 3, "Talvero_fr", "xinwenyupinglun_fr", "/cnzzfrfr", "+33"},
    {"es-es", "es_es", "Español", 5, "Talvero_es", "xinwenyupinglun_es", "/cnzzeses", "+34"},
    {"ja-jp", "ja_ja", "日本語", 6, "Talvero_jp", "xinwenyupinglun_jp", "/cnzzjajp", "+81"},
    {"ko-kr", "ko_ko", "한국어", 7, "Talvero_ko", "xinwenyupinglun_ko", "/cnzzkokr", "+82"},
    {"it-it", "it_it", "Italiano", 8, "Talvero_it", "xinwenyupinglun_it", "/cnzzitit", "+39"},
    {"de-de", "de_de", "Deutsch", 9, "Talvero_de", "xinwenyupinglun_de", "/cnzzdede", "+49"},
    {"pt-br", "pt_pt", "Português", 10, "Talvero_pt", "xinwenyupinglun_pt", "/cnzzptbr", "+55"},
    {"ms-my", "ms_ms", "Malaysia", 11, "Talvero_ms", "xinwenyupinglun_ms", "/cnzzmsmy", "+60"},
    {"id-id", "id_id", "Indonesia", 12, "Talvero_id", "xinwenyupinglun_id", "/cnzzidid", "+62"},
};

} // namespace

QString Language::translationFile() const
{
    // "en_us" gives ":/Talvero_en_us.qm".
    return QStringLiteral(":/Talvero_") + QLatin1String(catalogue) + QStringLiteral(".qm");
}

namespace Languages {

const Language &at(int row)
{
    // The row is not checked, so callers must pass one within 0..count-1.
    return table[row];
}

int exactRow(const QString &value)
{
    for (int row = 0; row < count; ++row) {
        // Compares text instead of parsing it, since parsing would also accept "01" as row 1.
        if (value == QString::number(row))
            return row;
    }
    return -1;
}

} // namespace Languages
