#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class QSettings;

// The per-user settings store (organisation and application "ULQ"), shared by the main program,
// the popup and the listener. Every value is a string. fileName is accepted for the callers'
// sake and does not select the store. The store holds cookies and account state, so a program
// that writes it keeps its folder and file readable by their owner alone.

// One entry per key, in order; a key that is not stored yields a null string. A damaged store
// yields the values that parse; the others read as not stored.
QStringList readSettings(QString fileName, QString group, QStringList keys);

// Stores values[i] under group/keys[i]. Extra keys without a value are left untouched.
void writeSettings(QString fileName, QString group, QStringList keys, QStringList values);

// Runs once per process, before its first write (writeSettings calls it; a program that writes
// the store calls it at start): makes the store's folder 0700 and an existing file 0600, and
// when the store cannot be read whole (a format or access error), logs one warning naming the
// file and keeps a byte-for-byte copy beside it, since the next write keeps only what parsed.
void prepareSettingsStore();

// True when the store can be written (its folder can be made and its file written); false in
// a home folder that is not writable, where every write is lost.
bool isSettingsStoreWritable();

// The folder that holds the settings store's file. Copies of the main program that write one
// store are the same instance: the single-instance guard holds a lock here too.
QString settingsStoreFolder();

// The values the programs keep in the store, one accessor pair each; group, key and default
// are written once, in Settings.cpp. A getter returns the stored text as it stands (an empty or
// odd text included: the rules that read it are the callers'), or the default when the key is
// absent (a null text where there is none). A setter writes at once, so the other programs read
// it; changed() follows a write that changed the store. The store's file is written the same as
// by readSettings/writeSettings, and old files load the same.
//
//     Settings::shared().setPopupPosition(QStringLiteral("1"));
//     const QString language = Settings::shared().language();
class Settings : public QObject
{
    Q_OBJECT

public:
    enum Key {
        // "state": the last logged-in user
        AccountNumber,      // "kv_number"
        AccountState,       // "status": the login result's state, "0" after logout
        UserName,           // "username"
        Mailbox,            // "mailbox": e-mail address or phone number
        StayLoggedIn,       // "auto": "1" stay logged in, else "0"
        UserId,             // "userId": decimal
        ExpertAccount,      // "isExpert": "1" an expert's account, else "0"
        // "funcorder_part1"
        PopupPosition,      // "popup": "0" none, "1" bottom left, "2" bottom right
        PopupTimeout,       // "second": seconds, "0" stays
        SoundChoice,        // "sound": "0" News, "1" Band, "2" Notify, "3" none
        NotificationsOn,    // "isOn": desktop notifications "1" on, "0" off
        LastPopupPosition,  // "last_time": the popup position in force when notifications went off
        SplitMode,          // "split": "1" docked left, "2" docked right, "3" floating
        TickerShownAtQuit,  // "toolBarWindow": "1" the ticker was shown at the last quit
        FilterBar,          // "filterBar": "1" opens by itself, "0" by hand
        SplitAtStart,       // "splitIsAuto": "1" enter the split view at start
        TickerAtStart,      // "toolBarWindowIsAuto": "1" show the ticker at every start
        CategoryOrder,      // "filterBarSequence": the nine category keys joined by "_"
        // "funcorder_part2"
        PopupMask,          // "popupNewsFeed": popup category mask, hexadecimal text
        SubscribedSources,  // "subscribeSetting": logged out, the sources as a JSON object text
        SubscribedSourceNames, // "subscribeName": logged out, the sources in order, joined by ";"
        // "funcorder_part3", "funcorder_part4"
        IntroShownVersion,  // "soft_version": the version of the last start
        FirstRunMark,       // "mark": "1" once the drop-down opened after the introduction
        // "customMenu", "version"
        CategoryMask,       // "value": live category mask, hexadecimal text
        StatisticsVersion,  // "value": the version of the last statistics call
        ResetsAppliedVersion, // "resetsApplied": the version whose start-up resets ran
        // "change_language", "general_language"
        Language,           // "language": the language index "0" to "12"
        TimeZoneIndex,      // "timeZone_index": row of the time-zone table
        DstIndex,           // "dst_index": daylight saving "0" off, "1" on
        // "cookies"
        DyueCookie,         // "dyue": the article pages' cookie of that name
        KeyCount
    };
    Q_ENUM(Key)

    enum class Store {
        Shared, // the programs' shared store (readSettings/writeSettings)
        OwnFile // the native settings at fileName, relative to the working folder: the updater's
    };

    // The settings file name of the programs; it addresses only the updater's own store.
    static const QString fileName; // "configs/config.ini"

    explicit Settings(Store store = Store::Shared, QObject *parent = nullptr);

    // The process's object on the shared store: windows that write through it see each other's
    // changes by its changed().
    static Settings &shared();

    static QString group(Key key);
    static QString keyName(Key key);
    static QString defaultValue(Key key); // null where the key has none

    QString value(Key key) const;
    bool contains(Key key) const;
    // Several values as stored, in one reading of the store: null for an absent key (no default).
    QStringList storedValues(const QVector<Key> &keys) const;
    void setValue(Key key, const QString &value);
    // Several values in one writing of the store (values[i] for keys[i]).
    void setValues(const QVector<Key> &keys, const QStringList &values);

    // The cookies of a web view, one key each in group "cookies/" + viewName; null for a name
    // that is not stored.
    QStringList viewCookies(const QString &viewName, const QStringList &names) const;
    void setViewCookies(const QString &viewName, const QStringList &names, const QStringList &values);

    QString accountNumber() const { return value(AccountNumber); }
    void setAccountNumber(const QString &number) { setValue(AccountNumber, number); }
    QString accountState() const { return value(AccountState); }
    void setAccountState(const QString &state) { setValue(AccountState, state); }
    QString userName() const { return value(UserName); }
    void setUserName(const QString &name) { setValue(UserName, name); }
    QString mailbox() const { return value(Mailbox); }
    void setMailbox(const QString &mailbox) { setValue(Mailbox, mailbox); }
    QString stayLoggedIn() const { return value(StayLoggedIn); }
    void setStayLoggedIn(const QString &flag) { setValue(StayLoggedIn, flag); }
    QString userId() const { return value(UserId); }
    void setUserId(const QString &id) { setValue(UserId, id); }
    QString expertAccount() const { return value(ExpertAccount); }
    void setExpertAccount(const QString &flag) { setValue(ExpertAccount, flag); }

    QString popupPosition() const { return value(PopupPosition); }
    void setPopupPosition(const QString &position) { setValue(PopupPosition, position); }
    QString popupTimeout() const { return value(PopupTimeout); }
    void setPopupTimeout(const QString &seconds) { setValue(PopupTimeout, seconds); }
    QString soundChoice() const { return value(SoundChoice); }
    void setSoundChoice(const QString &choice) { setValue(SoundChoice, choice); }
    QString notificationsOn() const { return value(NotificationsOn); }
    void setNotificationsOn(const QString &flag) { setValue(NotificationsOn, flag); }
    QString lastPopupPosition() const { return value(LastPopupPosition); }
    void setLastPopupPosition(const QString &position) { setValue(LastPopupPosition, position); }
    QString splitMode() const { return value(SplitMode); }
    void setSplitMode(const QString &mode) { setValue(SplitMode, mode); }
    QString tickerShownAtQuit() const { return value(TickerShownAtQuit); }
    void setTickerShownAtQuit(const QString &flag) { setValue(TickerShownAtQuit, flag); }
    QString filterBar() const { return value(FilterBar); }
    void setFilterBar(const QString &flag) { setValue(FilterBar, flag); }
    QString splitAtStart() const { return value(SplitAtStart); }
    void setSplitAtStart(const QString &flag) { setValue(SplitAtStart, flag); }
    QString tickerAtStart() const { return value(TickerAtStart); }
    void setTickerAtStart(const QString &flag) { setValue(TickerAtStart, flag); }
    QString categoryOrder() const { return value(CategoryOrder); }
    void setCategoryOrder(const QString &order) { setValue(CategoryOrder, order); }

    QString popupMask() const { return value(PopupMask); }
    void setPopupMask(const QString &mask) { setValue(PopupMask, mask); }
    QString subscribedSources() const { return value(SubscribedSources); }
    void setSubscribedSources(const QString &json) { setValue(SubscribedSources, json); }
    QString subscribedSourceNames() const { return value(SubscribedSourceNames); }
    void setSubscribedSourceNames(const QString &names) { setValue(SubscribedSourceNames, names); }
    QString introShownVersion() const { return value(IntroShownVersion); }
    void setIntroShownVersion(const QString &version) { setValue(IntroShownVersion, version); }
    QString firstRunMark() const { return value(FirstRunMark); }
    void setFirstRunMark(const QString &mark) { setValue(FirstRunMark, mark); }
    QString categoryMask() const { return value(CategoryMask); }
    void setCategoryMask(const QString &mask) { setValue(CategoryMask, mask); }
    QString statisticsVersion() const { return value(StatisticsVersion); }
    void setStatisticsVersion(const QString &version) { setValue(StatisticsVersion, version); }
    QString resetsAppliedVersion() const { return value(ResetsAppliedVersion); }
    void setResetsAppliedVersion(const QString &version) { setValue(ResetsAppliedVersion, version); }

    QString language() const { return value(Language); }
    void setLanguage(const QString &index) { setValue(Language, index); }
    QString timeZoneIndex() const { return value(TimeZoneIndex); }
    void setTimeZoneIndex(const QString &row) { setValue(TimeZoneIndex, row); }
    QString dstIndex() const { return value(DstIndex); }
    void setDstIndex(const QString &row) { setValue(DstIndex, row); }
    QString dyueCookie() const { return value(DyueCookie); }
    void setDyueCookie(const QString &cookie) { setValue(DyueCookie, cookie); }

signals:
    void changed();

private:
    QSettings *openStore() const;
    // Reads "group/key" paths as stored (null when absent).
    QStringList storedTexts(const QStringList &paths) const;
    // Writes "group/key" paths in one go; true when a stored value changed.
    bool writePaths(const QStringList &paths, const QStringList &values);

    Store m_store;
};
