/*
 * Turns the stored setting texts into the options and rows of the settings window, and back into
 * texts for saving. Both directions share the split table and the two row lists, so their order is
 * part of the stored format. Reading falls back on unknown texts, so a save after it writes a
 * listed text in place of an odd one.
 */
#include "SettingsWindowChoices.h"

#include "NewsCategories.h"
#include "SettingsSlots.h"

namespace {

struct TextChoice
{
    const char *text;
    int choice;
};

constexpr TextChoice popupPositions[] = {
    {"0", SettingsWindowChoices::NoPopup},
    {"1", SettingsWindowChoices::LeftPopup},
    {"2", SettingsWindowChoices::RightPopup},
};

constexpr TextChoice splitSides[] = {
    {"1", SettingsWindowChoices::LeftSplit},
    {"2", SettingsWindowChoices::RightSplit},
    {"3", SettingsWindowChoices::NoSplit},
};

// Compares whole texts, so "01" or " 1" does not match "1" and gives the fallback. The result is a
// plain int because the tables serve two enums; the caller casts it back.
template <size_t N>
int choiceOf(const TextChoice (&table)[N], const QString &text, int fallback)
{
    for (const TextChoice &row : table)
        if (text == QLatin1String(row.text))
            return row.choice;
    return fallback;
}

int rowOf(const QStringList &texts, const QString &text, int fallback)
{
    const int row = texts.indexOf(text);
    return row < 0 ? fallback : row;
}

} // namespace

const QStringList &SettingsWindowChoices::popupTimeTexts()
{
    // Row numbers are positions here: fromStored and the field default use row 1 for "10", so a
    // text inserted before it would change the fallback.
    static const QStringList texts{QStringLiteral("5"),  QStringLiteral("10"), QStringLiteral("20"),
                                   QStringLiteral("30"), QStringLiteral("60"), QStringLiteral("0")};
    return texts;
}

const QStringList &SettingsWindowChoices::soundTexts()
{
    static const QStringList texts{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    return texts;
}

SettingsWindowChoices SettingsWindowChoices::fromStored(const QStringList &settingsList, const QString &timeZoneIndex,
                                                        const QString &dstIndex)
{
    using namespace Configuration;
    // value() gives a null text for an index past the end, so a list not yet filled leads to the
    // fallbacks instead of an invalid access.
    const auto slot = [&](Slot s) { return settingsList.value(s); };
    const QLatin1String on("1");

    SettingsWindowChoices choices;
    choices.autoToolbar = slot(SlotTickerAtStart) == on;
    choices.autoSplit = slot(SlotSplitAtStart) == on;
    choices.autoFilterBar = slot(SlotFilterBar) == on;
    choices.popupPosition = PopupPosition(choiceOf(popupPositions, slot(SlotPopupPosition), RightPopup));
    choices.popupTimeRow = rowOf(popupTimeTexts(), slot(SlotPopupTimeout), 1);
    choices.soundRow = rowOf(soundTexts(), slot(SlotSound), 1);
    choices.popupCategories = NewsCategories::maskFromText(slot(SlotPopupMask));
    choices.splitSide = SplitSide(choiceOf(splitSides, slot(SlotSplitMode), RightSplit));
    choices.timeZoneRow = TimeZones::zoneRow(timeZoneIndex);
    choices.dstRow = TimeZones::dstRow(dstIndex);
    return choices;
}

SettingsWindowChoices::Stored SettingsWindowChoices::stored(const QString &storedPopupMask) const
{
    const auto onOff = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    // Row -1, as a list without a selection has, takes the fallback as well.
    const auto textOfRow = [](const QStringList &texts, int row, const char *fallback) {
        return row >= 0 && row < texts.size() ? texts.at(row) : QString::fromLatin1(fallback);
    };

    Stored values;
    values.popup = QString::number(popupPosition == LeftPopup ? 1 : popupPosition == RightPopup ? 2 : 0);
    values.isOn = onOff(popupPosition == LeftPopup || popupPosition == RightPopup);
    values.second = textOfRow(popupTimeTexts(), popupTimeRow, "10");
    values.sound = textOfRow(soundTexts(), soundRow, "1");

    // Starts from the stored mask and carries it through the loop; popupCategories only decides
    // whether each category is set or cleared.
    quint64 mask = NewsCategories::maskFromText(storedPopupMask);
    for (const NewsCategory &category : NewsCategories::all())
        mask = NewsCategories::withCategory(mask, category, NewsCategories::maskHas(popupCategories, category));
    values.popupNewsFeed = NewsCategories::maskToText(mask);

    values.toolBarWindowIsAuto = onOff(autoToolbar);
    values.splitIsAuto = onOff(autoSplit);
    values.filterBar = onOff(autoFilterBar);
    // SplitNotChosen is in no row, so split then keeps its initial null text.
    for (const TextChoice &row : splitSides)
        if (row.choice == splitSide)
            values.split = QLatin1String(row.text);
    return values;
}
