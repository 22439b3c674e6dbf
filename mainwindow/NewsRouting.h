#pragma once

#include <QString>

struct NewsCategory;

// Where one pushed news item goes: the live pages (with the flag that says whether the page
// shows it), the calendar page, the sound, the ticker and the popup program. MainWindow's
// onGetNewMessage and popjson carry out what these functions decide.
#include "NewsItemText.h"

namespace NewsRouting {

// The text as the body of a single-quoted JavaScript string literal (the one literal helper's
// single-quote form): backslash and apostrophe get a backslash, control characters and U+2028,
// U+2029 become escapes; double quotes stay, as the popup news line carries them. The page
// receives the same characters as the item had.
QString escapeForScript(const QString &text);

using ::removeCrLfPairs;

// The popup time-out as exactly three digits: the setting read as a number ("abc" as 0),
// capped at 999; a negative value (never stored by the settings) gives "000".
QString popupTimeoutField(const QString &seconds);

// "_" + time-out field + "_" + importance + "_" + the item without CR LF pairs, with no word of
// the sockets inside (safeNewsItem), escaped. Empty when the text holds no news item.
QString popupNewsLine(const QString &seconds, const QString &importance, const QString &itemText);

// What is written to the popup program's socket. Each message starts with the news marker, so
// the popup program can always tell it apart from a news line that came in the same read. Empty
// when the text holds no news item: no popup then.
QString popupNewsMessage(const QString &seconds, const QString &importance, const QString &itemText);
QString popupCookieMessage(const QString &timeZoneValue);  // announcement reply and zone change
QString popupPositionMessage(const QString &position);    // "1" or "2"

// ":/sound/News.wav", ":/sound/Band.wav" or ":/sound/Notify.wav" for "0", "1", "2"; empty for
// "3" (none) and anything else.
QString soundResource(const QString &soundChoice);

// The first stage (onGetNewMessage): the pages.
struct ItemRoute
{
    const NewsCategory *category = nullptr; // null: the item is dropped, nothing is called
    QString calendarScript; // for the calendar view; empty when the item is not an economic signal
    QString liveScript;     // for the live view
    QString miniScript;     // for the split view's live view
    bool shown = false;     // the flag both live pages get
    bool deliver = false;   // go on with sound, ticker and popup (popjson)
};
ItemRoute routeItem(const QString &newsContent, const QString &newsType, bool sourceSubscribed, int currentPage,
                    quint64 liveMask);

// The second stage (popjson): sound, ticker and popup.
struct DeliveryState
{
    QString popupPosition; // funcOrderSettings slot 0
    QString popupTimeout;  // slot 1
    QString soundChoice;   // slot 2
    QString popupMask;     // slot 3
    bool soundOn = true;
    bool popupsOn = true;
    bool miniMode = false;
};
struct Delivery
{
    QString sound;          // resource to play; empty: none
    QString tickerText;     // the item for the ticker: without CR LF pairs, not escaped
    bool tickerOnTop = false;
    QString popupMessage;   // for the popup socket; empty: no popup
    int timeoutSeconds = 0; // the setting as a number, for the log
};
Delivery planDelivery(const QString &newsType, const QString &pjson, const QString &importance,
                      const DeliveryState &state);

} // namespace NewsRouting
