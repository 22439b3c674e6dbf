#include "Languages.h"

namespace {

// Constant data, so other files' start-up code may read it before main() runs.
const Language table[Languages::count] = {
    {"zh-cn", "zh_cn", "中文", 0, "Talvero_cn", "xinwenyupinglun", "/cnzzzhcn"},
    {"en-us", "en_us", "English", 1, "Talvero_en", "xinwenyupinglun_en", "/cnzzenus"},
    {"zh-tw", "zh_hk", "繁體中文", 2, "Talvero_cn", "xinwenyupinglun", "/cnzzzhtw"},
    {"ru-ru", "ru_ru", "Русский", 4, "Talvero_ru", "xinwenyupinglun_ru", "/cnzzruru"},
    {"fr-fr", "fr_fr", "Français", 3, "Talvero_fr", "xinwenyupinglun_fr", "/cnzzfrfr"},
    {"es-es", "es_es", "Español", 5, "Talvero_es", "xinwenyupinglun_es", "/cnzzeses"},
    {"ja-jp", "ja_ja", "日本語", 6, "Talvero_jp", "xinwenyupinglun_jp", "/cnzzjajp"},
    {"ko-kr", "ko_ko", "한국어", 7, "Talvero_ko", "xinwenyupinglun_ko", "/cnzzkokr"},
    {"it-it", "it_it", "Italiano", 8, "Talvero_it", "xinwenyupinglun_it", "/cnzzitit"},
    {"de-de", "de_de", "Deutsch", 9, "Talvero_de", "xinwenyupinglun_de", "/cnzzdede"},
    {"pt-br", "pt_pt", "Português", 10, "Talvero_pt", "xinwenyupinglun_pt", "/cnzzptbr"},
    {"ms-my", "ms_ms", "Malaysia", 11, "Talvero_ms", "xinwenyupinglun_ms", "/cnzzmsmy"},
    {"id-id", "id_id", "Indonesia", 12, "Talvero_id", "xinwenyupinglun_id", "/cnzzidid"},
};

} // namespace

QString Language::translationFile() const
{
    return QStringLiteral(":/Talvero_") + QLatin1String(catalogue) + QStringLiteral(".qm");
}

namespace Languages {

const Language &at(int row)
{
    return table[row];
}

int exactRow(const QString &value)
{
    for (int row = 0; row < count; ++row) {
        if (value == QString::number(row))
            return row;
    }
    return -1;
}

} // namespace Languages
