/*
 * Translates between the stored order string and a list of category keys. current reads the shared
 * slot and passes it through keysOf, which falls back to the default order; store writes the
 * joined keys to both places, so a later current sees them.
 */
#include "CategoryOrder.h"

#include "Globals.h"
#include "NewsCategories.h"
#include "Settings.h"
#include "SettingsSlots.h"

#include <QDebug>
#include <QSet>

namespace CategoryOrder {

QStringList keysOf(const QString &orderValue, bool *valid)
{
    const QStringList keys = orderValue.split(QLatin1Char('_'));
    const int categoryCount = NewsCategories::all().size();
    QSet<QString> seen;
    for (const QString &key : keys)
        if (NewsCategories::byUiKey(key))
            seen.insert(key);
    // Both counts are needed: a repeated key keeps the list size right but shrinks the set, while
    // an extra unknown part does the reverse.
    const bool ok = keys.size() == categoryCount && seen.size() == categoryCount;
    if (valid)
        *valid = ok;
    return ok ? keys : NewsCategories::defaultOrder().split(QLatin1Char('_'));
}

QStringList current()
{
    const QString value = funcOrderSettings.value(Configuration::SlotCategoryOrder);
    bool valid = false;
    const QStringList keys = keysOf(value, &valid);
    static bool reported = false;
    static QString lastReported;
    // The flag is needed besides the text, because a first bad value that is empty would equal the
    // initial lastReported and go unlogged.
    if (!valid && (!reported || value != lastReported)) {
        reported = true;
        lastReported = value;
        qWarning() << "category order" << value << "does not name each category once; the default order is shown";
    }
    return keys;
}

void store(const QStringList &keys)
{
    const QString value = keys.join(QLatin1Char('_'));
    Configuration::setSharedSlot(Configuration::SlotCategoryOrder, value);
    Settings::shared().setCategoryOrder(value);
}

} // namespace CategoryOrder
