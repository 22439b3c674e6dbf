/*
 * Runs the settings window: a basic page, a time zone page and an expert subscription page, one
 * shown at a time beside a navigation column. The confirm button stores the page that is not
 * hidden: the first two go straight to Settings, while subscriptions are only announced by a
 * signal, and the receiver reports back through small methods such as subscriptionSaveSent. The
 * expert grids sit in areaWidgets, keyed by language number, with -1 for "my subscriptions" and -2
 * for search results. Answers arrive late, so counters and remembered keys (mySubscriptionsCall,
 * subscriptionSaveTicket, areaListAwaited) decide whether a reply still matters. The construction
 * steps build on each other: layout, then contents, then connections.
 */
#include "CustomSetFuncOrderFormWindow.h"

#include "ChildWidget.h"
#include "DebugLog.h"
#include "Globals.h"
#include "IconFont.h"
#include "JsonFieldText.h"
#include "NewsCategories.h"
#include "ReplyTimeLimit.h"
#include "Settings.h"
#include "ServiceAddresses.h"
#include "SettingsSlots.h"
#include "SubscribeWidget.h"
#include "SubscribeWidgetExtent.h"
#include "VariousLanguageAreas.h"
#include "ZQQtExtrasOnWin.h"
#include "ui_CustomSetFuncOrderFormWindow.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <iterator>

namespace {

const QString activeNavigationStyle = QStringLiteral("color:rgb(60,120,210);");
const QString activeTabStyle = QStringLiteral("color: rgb(255, 153, 0)");
const QString inactiveTabStyle = QStringLiteral("color: rgb(0, 0, 0)");

// The three sounds of the sound list's first rows; its last row ("none") plays nothing.
const char *const soundResources[] = {":/sound/News.wav", ":/sound/Band.wav", ":/sound/Notify.wav"};

// A glyph of the icon font at the size the form gives the button.
void setGlyph(QAbstractButton *button, ushort glyph)
{
    setIconGlyph(button, glyph, button->font().pointSize());
}

// An expert as the account's subscription entry describes it ("image", "lang", "source",
// "title"), for a tile while the list of its area has not come.
SubscribeItem itemFromEntry(const QJsonObject &entry)
{
    SubscribeItem item;
    item.source = JsonFieldText::memberText(entry, QStringLiteral("source"));
    item.title = JsonFieldText::memberText(entry, QStringLiteral("title"));
    // An entry without a title still needs a readable tile, so its source key stands in.
    if (item.title.isEmpty())
        item.title = item.source;
    item.imageUrl = JsonFieldText::memberText(entry, QStringLiteral("image"));
    // The entry carries one picture address, so it serves as both the full and the small picture.
    item.imageMinUrl = item.imageUrl;
    const QString lang = JsonFieldText::memberText(entry, QStringLiteral("lang"));
    // Missing or non-numeric text gives 0 here, which makes such an entry count as area 0.
    item.lnumber = lang.toInt();
    item.pageUrl = ExpertList::pageUrl(newsServerBaseUrl, item.source, item.lnumber, lang, languageQueryList);
    item.subdefault = QStringLiteral("0");
    return item;
}

} // namespace

CustomSetFuncOrderFormWindow::CustomSetFuncOrderFormWindow(QWidget *parent, PageLoad pageLoad)
    : QMainWindow(parent)
    , ui(new Ui::CustomSetFuncOrderFormWindow)
    , machineClock(&TimeZones::machineTimeNow)
{
    ui->setupUi(this);
    ui->label_success->hide();
    ui->label_subscriptionsMissing->hide();
    // The pages and the save bar leave the empty filler between them no room of its own, so it
    // lies over the bottom of the shown page: it must not take the clicks meant for the tiles
    // there (a low tile's box, scrolled to the bottom, would not tick).
    ui->label_expand_3->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Made before initConnections, which ties its timeout to hiding the confirmation label.
    successTimer = new QTimer(this);
    successTimer->setSingleShot(true);
    mySubscriptionsManager = new QNetworkAccessManager(this);
    currentPage = 0;
    // The order matters: initLayout creates the grids, the area selector and windowSupport,
    // initWindow fills the selector and creates clockTimer, and initConnections connects them all.
    // As the slots are connected last, selections changed during setup do not run them.
    initLayout();
    initWindow();
    initConnections();
    if (pageLoad == PageLoad::AtOnce)
        requestExpertLists();
}

// Asks for the list of each language area once in the window's life, either from the constructor
// or from the first showEvent. Lists that fail later are asked for again by
// onBtnMySubscribeClicked or by choosing the area, not from here.
void CustomSetFuncOrderFormWindow::requestExpertLists()
{
    if (expertListsRequested)
        return;
    expertListsRequested = true;
    for (auto it = areaWidgets.cbegin(); it != areaWidgets.cend(); ++it) {
        SubscribeWidget *grid = it.value();
        // Negative keys are "my subscriptions" and the search results, which have no list of their
        // own on the server. A grid whose list is in or on its way is not asked for twice.
        if (it.key() >= 0 && !grid->listLoaded && !grid->extent->isRequesting())
            grid->extent->requestExpertList(QString::number(it.key()));
    }
}

CustomSetFuncOrderFormWindow::~CustomSetFuncOrderFormWindow()
{
    // The Ui object is not a QObject, so no parent deletes it. The widgets it points at are
    // children of the window and go with the base class.
    delete ui;
}

void CustomSetFuncOrderFormWindow::setMachineClock(MachineClock clock)
{
    // The clock must be callable: unlike soundPlayer, it is called without a check by the
    // automatic match, the warning rule and the synchronized time label. Setting it refreshes
    // nothing by itself; the next tick or selection does.
    machineClock = std::move(clock);
}

void CustomSetFuncOrderFormWindow::setSoundPlayer(SoundPlayer player)
{
    soundPlayer = std::move(player);
}

void CustomSetFuncOrderFormWindow::setTimings(const Timings &newTimings)
{
    timings = newTimings;
    // A running timer takes the new interval at once. The time a confirmation stays up is read at
    // each use, so it needs no such push.
    if (clockTimer)
        clockTimer->setInterval(timings.clockTick);
}

void CustomSetFuncOrderFormWindow::initLayout()
{
    // Made before onWidgetSettingNeedHide runs below, since that also resets the colours of the
    // selector's labels.
    areaSelector = new VariousLanguageAreas(ui->widget_7);

    // The navigation column keeps the width the window's size counts (the main window sets it by
    // language).
    setNavigationWidth(ui->widget_navigation->minimumWidth());
    // The window's size is that of its parts without the frame, the save bar's spacing and the
    // empty fillers, so the subscription page gets a little less than its form's size: it fits
    // into the room it is given (its form's size at most), and the fillers only take what is
    // left, so that the expert grid's scroll bar is never cut off.
    ui->widget_subscribe->setMinimumSize(0, 0);
    ui->widget_subscribe->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->label_expand_3->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    ui->label_expand_4->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    // The first page is set up by hand rather than through showPage, which would show the window
    // and animate its size with windowSupport, which does not exist yet.
    onWidgetSettingNeedHide();
    ui->widget_baseSetting->show();
    ui->button_navigator_base->setStyleSheet(activeNavigationStyle);
    // Fixes the window to the first page's size. animateResize loosens these limits when another
    // page is chosen.
    setFixedSize(pageWindowSize(ui->widget_baseSetting));

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    windowSupport = new ZQQtExtrasOnWin(this);
    // A frameless window has no system title bar to drag it by, so the filter asks titleBarHitTest
    // which of the window's own widgets act as the caption.
    new WindowHitTestFilter(windowSupport,
                            [this](const QPoint &, QWidget *child) { return titleBarHitTest(child); });

    // The expert grids, one shown at a time: every language area (traditional Chinese is served
    // by the Chinese one; French before Russian), then the search results and "my subscriptions".
    auto *gridsLayout = new QGridLayout(ui->widget_subscribe_scrollArea_contents);
    gridsLayout->setContentsMargins(0, 0, 0, 0);
    gridsLayout->setSpacing(0);
    mySubscribeWidget = new SubscribeWidget(ui->widget_subscribe_scrollArea_contents);
    // The grid's areaKey repeats its key in areaWidgets. Loops over the map test for -1, or for
    // any key below zero, to leave out these two special grids, so a new language area must get a
    // key of zero or more.
    mySubscribeWidget->areaKey = -1;
    searchResultWidget = new SubscribeWidget(ui->widget_subscribe_scrollArea_contents);
    searchResultWidget->areaKey = -2;
    areaWidgets.insert(-1, mySubscribeWidget);
    areaWidgets.insert(-2, searchResultWidget);
    int gridRow = 0;
    for (int index = 0; index < languageCount; ++index) {
        if (index == 2)
            continue;
        // Swaps the keys of the fourth and fifth entries to set their display order without
        // changing the keys. Indexes 0, 1, 3, 4 become keys 0, 1, 4, 3 in rows 0, 1, 2, 3; index 2
        // takes no row, as gridRow only advances for a grid that is added.
        const int key = index == 3 ? 4 : index == 4 ? 3 : index;
        auto *grid = new SubscribeWidget(ui->widget_subscribe_scrollArea_contents);
        grid->areaKey = key;
        gridsLayout->addWidget(grid, gridRow++, 0);
        areaWidgets.insert(key, grid);
    }
    gridsLayout->addWidget(searchResultWidget, gridRow++, 0);
    gridsLayout->addWidget(mySubscribeWidget, gridRow++, 0);

    auto *areaColumn = new QGridLayout(ui->widget_7);
    areaColumn->setContentsMargins(0, 0, 0, 0);
    areaColumn->setSpacing(0);
    areaColumn->addWidget(areaSelector);
    setWindowOpacity(1.0);
}

void CustomSetFuncOrderFormWindow::initWindow()
{
    setWindowTitle(tr("功能定制"));

    setGlyph(ui->funcOrder_close, IconGlyph::close);
    setGlyph(ui->button_sound_play, 0xF04B); // a play triangle
    setGlyph(ui->button_time_help, 0xF05A);  // an information circle
    setGlyph(ui->button_time_info, 0);

    ui->button_navigator_base->setIcon(QIcon(QStringLiteral(":/img/item_gongnengdingzhi.png")));
    ui->button_navigator_timeZone->setIcon(QIcon(QStringLiteral(":/img/item_timezone.png")));
    ui->button_navigator_subscribe->setIcon(QIcon(QStringLiteral(":/img/item_subscribe.png")));
    ui->Button_search->setIcon(QIcon(QStringLiteral(":/img/Btn_Search.png")));

    setupPlatformUi();

    // The clock ticks only while the window is shown (showEvent, hideEvent): the window lives
    // as long as the program, mostly hidden.
    if (!clockTimer) {
        clockTimer = new QTimer(this);
        clockTimer->setInterval(timings.clockTick);
        // While the window is already shown, no showEvent would come to start the new timer.
        if (isVisible())
            clockTimer->start();
    }

    // The user's own language area heads the column, highlighted; the others follow in their
    // fixed order.
    languageSetting = Settings::shared().storedValues({Settings::Language});
    currentAreaKey = languageSetting.value(0).toInt();
    // Area 2 has no grid, so from here on the user's own area counts as "0". value(0) gives a null
    // string for an empty list, which keeps at(0) from being reached without an element.
    if (!languageSetting.value(0).isNull() && languageSetting.at(0) == QLatin1String("2"))
        languageSetting[0] = QStringLiteral("0");
    // All rows are hidden first, so that rows beyond the end of areaList stay out of sight; the
    // loop below shows the ones it fills.
    for (QWidget *row : qAsConst(areaSelector->areaRows))
        row->hide();
    // Row 0 is kept free for the user's own area. With areas A, B, C and C the user's own, the
    // loop puts A in row 1, B in row 2 and C in row 0.
    int nextRow = 1;
    for (int i = 0; i < areaSelector->areaList.size(); ++i) {
        QWidget *row = areaSelector->areaRows.at(i);
        QLabel *label = areaSelector->areaLabels.at(i);
        const bool own = areaSelector->areaList.at(i).first == languageSetting.value(0);
        areaSelector->areaLayout->removeWidget(row);
        areaSelector->areaLayout->addWidget(row, own ? 0 : nextRow++, 0);
        label->setText(areaSelector->areaList.at(i).second);
        label->setMinimumWidth(200);
        label->setStyleSheet(own ? QStringLiteral("color: rgb(255, 153, 0);") : QStringLiteral("color: rgb(0, 0, 0)"));
        row->show();
    }

    // isHidden tells whether the page itself was hidden, not whether it can be seen, so this finds
    // the chosen page even while the whole window is closed. A shown subscription page is then
    // brought to the language just read.
    if (!ui->widget_subscribe->isHidden())
        onBtnSubscribeClicked();
}

void CustomSetFuncOrderFormWindow::setupPlatformUi()
{
    scaleFactor = 1.0;
}

void CustomSetFuncOrderFormWindow::initConnections()
{
    connect(ui->button_confirm, &QPushButton::clicked, this, &CustomSetFuncOrderFormWindow::onBtnConfirmClicked);
    connect(ui->button_cancel, &QPushButton::clicked, this, &CustomSetFuncOrderFormWindow::onBtnCancelClicked);
    connect(ui->funcOrder_close, &QPushButton::clicked, this, &CustomSetFuncOrderFormWindow::onBtnCloseClicked);
    connect(ui->button_sound_play, &QPushButton::clicked, this, &CustomSetFuncOrderFormWindow::onBtnSoundPlayClicked);
    connect(ui->button_autoMatch, &QPushButton::clicked, this, &CustomSetFuncOrderFormWindow::onBtnAutoMatchClicked);
    connect(ui->button_time_help, &QPushButton::clicked, this, &CustomSetFuncOrderFormWindow::onBtnTimeZoneHelpClicked);
    // Needs clockTimer, so initWindow must have run before this method.
    connect(clockTimer, &QTimer::timeout, this, &CustomSetFuncOrderFormWindow::sychronizedTimeUpdate);
    connect(successTimer, &QTimer::timeout, ui->label_success, &QWidget::hide);
    // Both combo boxes run the same slot, because the warning depends on the zone and the daylight
    // saving row together.
    connect(ui->comboBox_timeZone, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CustomSetFuncOrderFormWindow::onTimeZoneChanged);
    connect(ui->comboBox_dst, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CustomSetFuncOrderFormWindow::onTimeZoneChanged);
    // Listening to this one button is enough: it toggles whenever popups go from on to off or
    // back, and a change between left and right leaves the popup controls as they are. The
    // overload has to be named, as there is also one that takes an int.
    connect(ui->radioButton_noPopup, &QRadioButton::toggled, this,
            qOverload<bool>(&CustomSetFuncOrderFormWindow::onPopupStateChanged));
    connect(ui->button_navigator_base, &QAbstractButton::clicked, this, &CustomSetFuncOrderFormWindow::onWidgetBaseNeedShow);
    connect(ui->button_navigator_timeZone, &QAbstractButton::clicked, this,
            &CustomSetFuncOrderFormWindow::onWidgetTimeZoneNeedShow);
    connect(ui->button_navigator_subscribe, &QAbstractButton::clicked, this,
            &CustomSetFuncOrderFormWindow::onWidgetSubscribeNeedShow);
    connect(ui->button_Subscribe, &QPushButton::clicked, this, &CustomSetFuncOrderFormWindow::onBtnSubscribeClicked);
    connect(ui->button_MySubscribe, &QPushButton::clicked, this, &CustomSetFuncOrderFormWindow::onBtnMySubscribeClicked);
    connect(ui->Button_search, &QPushButton::clicked, this, &CustomSetFuncOrderFormWindow::onBtnSearchSubscribeClicked);
    connect(areaSelector, &VariousLanguageAreas::Various_Language_Areas, this, &CustomSetFuncOrderFormWindow::changeyuquSlot);
    // The area list comes with the area grid's own list request, the only one made for it.
    for (auto it = areaWidgets.cbegin(); it != areaWidgets.cend(); ++it) {
        if (it.key() < 0)
            continue;
        // The key is copied into the lambdas, so that each answer names the grid it belongs to;
        // finishedSlot2 and onAreaListFailed compare it with the area awaited.
        const int area = it.key();
        connect(it.value()->extent, &SubscribeWidgetExtent::listRead, this,
                [this, area](bool hasRows, const QStringList &sources) { finishedSlot2(area, hasRows, sources); });
        connect(it.value()->extent, &SubscribeWidgetExtent::listFailed, this,
                [this, area](const QString &why) { onAreaListFailed(area, why); });
    }
    connect(ui->comboBox_LanguageChoose, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CustomSetFuncOrderFormWindow::changetype);
    connect(ui->comboBox_LanguageChoose_2, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CustomSetFuncOrderFormWindow::changeyuquSlot2);
}

HitArea CustomSetFuncOrderFormWindow::titleBarHitTest(QWidget *childAtPos) const
{
    if (isMaximized())
        return HitArea::None;
    // The widget under the pointer must be the bar itself or its title label. Another child lying
    // on the bar gives None, and so does a maximized window, which is not to be dragged.
    return childAtPos == ui->widget_titleBar || childAtPos == ui->label_title ? HitArea::Caption : HitArea::None;
}

void CustomSetFuncOrderFormWindow::retranslateForm()
{
    // The rows are remembered by index, as the texts change with the language and could not
    // identify the choice afterwards.
    const int soundRow = ui->comboBox_sound->currentIndex();
    const int timeRow = ui->comboBox_time->currentIndex();
    const int dstRow = ui->comboBox_dst->currentIndex();
    ui->retranslateUi(this);
    ui->comboBox_sound->setCurrentIndex(soundRow);
    ui->comboBox_time->setCurrentIndex(timeRow);
    ui->comboBox_dst->setCurrentIndex(dstRow);
}

void CustomSetFuncOrderFormWindow::retranslateLanguageAreas()
{
    areaSelector->initLanguageAreaList();
}

void CustomSetFuncOrderFormWindow::retranslateExpertLabels()
{
    // The "my subscriptions" grid is left out: its tab hides the recommended and scroll labels
    // when it opens.
    for (auto grid = areaWidgets.cbegin(); grid != areaWidgets.cend(); ++grid) {
        if (grid.value() != mySubscribeWidget)
            grid.value()->retranslateLabels();
    }
}

// The one table that pairs a popup check box with the type name of its news category. Showing the
// choices, reading them back and enabling a box all go through it, so a category added here
// reaches all three.
QVector<QPair<QCheckBox *, const char *>> CustomSetFuncOrderFormWindow::popupCategoryBoxes() const
{
    return {{ui->checkBox_lanxifang, "Talvero"},      {ui->checkBox_jingjixinhao, "ES"},
            {ui->checkBox_waihui, "Forex"},           {ui->checkBox_guijinshu, "Metal"},
            {ui->checkBox_shiyou, "Energy"},          {ui->checkBox_tong, "Agriculture"},
            {ui->checkBox_hongguanjingji, "ME"},      {ui->checkBox_zhaiquan, "Bond"},
            {ui->checkBox_quanqiugushi, "Stock"}};
}

void CustomSetFuncOrderFormWindow::showChoices(const SettingsWindowChoices &choices)
{
    (choices.autoToolbar ? ui->radioButton_autoToolbar : ui->radioButton_manualToolbar)->setChecked(true);
    (choices.autoSplit ? ui->radioButton_autoSplit : ui->radioButton_manualSplit)->setChecked(true);
    (choices.autoFilterBar ? ui->radioButton_filterBar_auto : ui->radioButton_filterBar_manual)->setChecked(true);

    // The position is used as an index without a range check, so this order must match the values
    // of NoPopup, LeftPopup and RightPopup. Checking one radio button of an exclusive group
    // unchecks the others.
    QRadioButton *const popupButtons[] = {ui->radioButton_noPopup, ui->radioButton_leftPopup, ui->radioButton_rightPopup};
    popupButtons[choices.popupPosition]->setChecked(true);
    ui->comboBox_time->setCurrentIndex(choices.popupTimeRow);
    ui->comboBox_sound->setCurrentIndex(choices.soundRow);
    for (const auto &box : popupCategoryBoxes()) {
        // The lookup can come back null for a type name it does not know; such a box is shown
        // unticked, and shownChoices leaves it out of the mask.
        const NewsCategory *category = NewsCategories::byPushedType(QLatin1String(box.second));
        box.first->setChecked(category && NewsCategories::maskHas(choices.popupCategories, *category));
    }

    QRadioButton *const splitButtons[] = {ui->radioButton_leftSplit, ui->radioButton_rightSplit, ui->radioButton_noSplit};
    // With no side chosen there is no button to index, so the buttons stay as they were.
    if (choices.splitSide != SettingsWindowChoices::SplitNotChosen)
        splitButtons[choices.splitSide]->setChecked(true);

    // If these calls change a row, onTimeZoneChanged runs and brings the time zone warning up to
    // date, so it needs no call of its own here.
    ui->comboBox_timeZone->setCurrentIndex(choices.timeZoneRow);
    ui->comboBox_dst->setCurrentIndex(choices.dstRow);
}

SettingsWindowChoices CustomSetFuncOrderFormWindow::shownChoices() const
{
    SettingsWindowChoices choices;
    choices.autoToolbar = ui->radioButton_autoToolbar->isChecked();
    choices.autoSplit = ui->radioButton_autoSplit->isChecked();
    choices.autoFilterBar = ui->radioButton_filterBar_auto->isChecked();
    // With neither the left nor the right button checked, the result is NoPopup, so a position is
    // always given. The split side below differs: it has a separate value for no button checked.
    choices.popupPosition = ui->radioButton_leftPopup->isChecked()    ? SettingsWindowChoices::LeftPopup
                            : ui->radioButton_rightPopup->isChecked() ? SettingsWindowChoices::RightPopup
                                                                      : SettingsWindowChoices::NoPopup;
    choices.popupTimeRow = ui->comboBox_time->currentIndex();
    choices.soundRow = ui->comboBox_sound->currentIndex();
    // The mask is built afresh from the ticked boxes, one bit value per category. A box that is
    // disabled but ticked still counts, as only its check state is asked.
    choices.popupCategories = 0;
    for (const auto &box : popupCategoryBoxes()) {
        const NewsCategory *category = NewsCategories::byPushedType(QLatin1String(box.second));
        if (category && box.first->isChecked())
            choices.popupCategories |= category->bitValue();
    }
    choices.splitSide = ui->radioButton_leftSplit->isChecked()    ? SettingsWindowChoices::LeftSplit
                        : ui->radioButton_rightSplit->isChecked() ? SettingsWindowChoices::RightSplit
                        : ui->radioButton_noSplit->isChecked()    ? SettingsWindowChoices::NoSplit
                                                                  : SettingsWindowChoices::SplitNotChosen;
    choices.timeZoneRow = ui->comboBox_timeZone->currentIndex();
    choices.dstRow = ui->comboBox_dst->currentIndex();
    return choices;
}

void CustomSetFuncOrderFormWindow::setTimeZoneWarningShown(bool shown)
{
    ui->label_timeZoneWarning->setVisible(shown);
}

void CustomSetFuncOrderFormWindow::setPopupCategoryEnabled(const NewsCategory &category, bool enabled)
{
    // Compares the characters of the two type names; a plain == would compare the pointers. The
    // box keeps its own enabled state even while onPopupStateChanged disables the whole panel
    // around it.
    for (const auto &box : popupCategoryBoxes())
        if (qstrcmp(box.second, category.pushedType) == 0)
            box.first->setEnabled(enabled);
}

void CustomSetFuncOrderFormWindow::setSavedTimeZone(int zoneRow, int dstRow)
{
    // Remembered even when a row is not valid. saveTimeZonePage compares against these two, so the
    // first valid choice then counts as a change and is announced.
    savedTimeZoneIndex = zoneRow;
    savedDstIndex = dstRow;
    if (TimeZones::isZoneRow(zoneRow))
        ui->comboBox_timeZone->setCurrentIndex(zoneRow);
    if (TimeZones::isDstRow(dstRow))
        ui->comboBox_dst->setCurrentIndex(dstRow);
}

void CustomSetFuncOrderFormWindow::setNavigationWidth(int width)
{
    // Equal limits fix the column's width. pageWindowSize reads the minimum, so the window's own
    // width follows at the next page change.
    ui->widget_navigation->setMinimumWidth(width);
    ui->widget_navigation->setMaximumWidth(width);
}

void CustomSetFuncOrderFormWindow::showAreaWidget(int key)
{
    // The grids share one scroll area: without this, an area would open where the one before
    // was left.
    QScrollBar *scroll = ui->widget_subscribe_scrollArea->verticalScrollBar();
    // The position is saved under the old key before that grid is hidden, since hiding it changes
    // the scroll range and could move the bar.
    if (key != shownAreaKey && shownAreaKey != noArea)
        areaScrollPositions.insert(shownAreaKey, scroll->value());
    // Exactly the grid with this key stays shown. This runs even when the key is unchanged, so a
    // grid hidden in between comes back.
    for (auto it = areaWidgets.cbegin(); it != areaWidgets.cend(); ++it)
        it.value()->setVisible(it.key() == key);
    // Showing the same area again keeps the place the user has scrolled to.
    if (key == shownAreaKey)
        return;
    shownAreaKey = key;
    // The scroll range of the grid now shown, before its position is set.
    ui->widget_subscribe_scrollArea_contents->layout()->activate();
    QCoreApplication::sendPostedEvents(ui->widget_subscribe_scrollArea->viewport(), QEvent::LayoutRequest);
    // A scroll bar clamps its value to its range, hence the layout work above. With a saved
    // position of 900 and a range that still ended at 400, the grid would open at 400. An area not
    // shown before opens at the top.
    scroll->setValue(areaScrollPositions.value(key, 0));
}

void CustomSetFuncOrderFormWindow::onWidgetBaseNeedShow()
{
    showPage(1);
    ui->widget_split_auto->setEnabled(true);
}

void CustomSetFuncOrderFormWindow::onWidgetTimeZoneNeedShow()
{
    showPage(2);
}

void CustomSetFuncOrderFormWindow::onWidgetSubscribeNeedShow()
{
    // The page must be shown before onBtnSubscribeClicked runs. That call reaches changeyuquSlot,
    // which comes back here as long as the page is hidden; showing it first ends the circle.
    showPage(3);
    onBtnSubscribeClicked();
    emit subscribePageShown();
}

void CustomSetFuncOrderFormWindow::onWidgetSettingNeedHide()
{
    ui->widget_baseSetting->hide();
    ui->widget_timeZoneSetting->hide();
    ui->widget_subscribe->hide();
    // All navigation buttons go back to black, so that the one showPage colours afterwards is the
    // only highlighted one.
    for (QWidget *button : {ui->button_navigator_base, ui->button_navigator_timeZone, ui->button_navigator_subscribe})
        button->setStyleSheet(QStringLiteral("color:black;"));
    if (areaSelector) {
        for (QLabel *label : qAsConst(areaSelector->areaLabels))
            label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0)"));
    }
}

void CustomSetFuncOrderFormWindow::onWidgetAccountNeedShow()
{
}

void CustomSetFuncOrderFormWindow::showPage(int page)
{
    dropMySubscriptionsRequest();
    // Leaving the subscription page ends the area list requests that only serve to refresh. For
    // page 3 this is left to changeyuquSlot, which knows which area's request to keep.
    if (page != 3)
        endAreaListRequests(noArea);
    currentPage = page;
    // Showing the window runs showEvent, which sends the first list requests and starts the clock.
    if (!isVisible())
        show();
    onWidgetSettingNeedHide();
    // Any number other than 1 or 2 means the subscription page.
    QWidget *pageWidget = page == 1 ? ui->widget_baseSetting : page == 2 ? ui->widget_timeZoneSetting : ui->widget_subscribe;
    QWidget *button = page == 1   ? ui->button_navigator_base
                      : page == 2 ? ui->button_navigator_timeZone
                                  : ui->button_navigator_subscribe;
    button->setStyleSheet(activeNavigationStyle);
    pageWidget->show();
    const QSize target = pageWindowSize(pageWidget);
    animateResize(width(), height(), target.width(), target.height());
}

// Adds the fixed parts around the page to the page's own largest size. For example, a navigation
// column of 150 beside a page of at most 650 x 450, with a title bar of 30 and a save bar of 50,
// gives 800 x 530.
QSize CustomSetFuncOrderFormWindow::pageWindowSize(QWidget *page) const
{
    // Every part has a fixed size (the navigation column's is set by language), the subscription
    // page one it may fall short of; the minimum and maximum sizes hold them also while the
    // window has not been laid out yet.
    return QSize(ui->widget_navigation->minimumWidth() + page->maximumWidth(),
                 ui->widget_titleBar->minimumHeight() + ui->widget_confirm->minimumHeight() + page->maximumHeight());
}

void CustomSetFuncOrderFormWindow::animateResize(int currentWidth, int currentHeight, int targetWidth, int targetHeight)
{
    // The limits are opened to span the old and the new size before the resize starts, because a
    // window held at one size could not pass through the sizes between. Going from 800 to 900 wide
    // sets 800 as the minimum and 900 as the maximum, and so does going back.
    setMinimumWidth(qMin(currentWidth, targetWidth));
    setMaximumWidth(qMax(currentWidth, targetWidth));
    setMinimumHeight(qMin(currentHeight, targetHeight));
    setMaximumHeight(qMax(currentHeight, targetHeight));
    windowSupport->resizeWindowWithQt(targetWidth, targetHeight, 200);
}

void CustomSetFuncOrderFormWindow::onPopupStateChanged(int state)
{
    const bool popupsOn = state != 0;
    // The panel, not each box: boxes of categories the live feed leaves out stay disabled on
    // their own when popups come back on.
    for (QWidget *control : {static_cast<QWidget *>(ui->label_time), static_cast<QWidget *>(ui->comboBox_time),
                             static_cast<QWidget *>(ui->label_popupCustomizeTitle), ui->widget_popupCustomize})
        control->setEnabled(popupsOn);
    // While popups are off, the panel also lets mouse events pass through it.
    ui->widget_popupCustomize->setAttribute(Qt::WA_TransparentForMouseEvents, !popupsOn);
}

void CustomSetFuncOrderFormWindow::onPopupStateChanged(bool noPopupChecked)
{
    // The button says "no popup", so its state is turned round: checked gives 0, which is off, and
    // any other number means on.
    onPopupStateChanged(noPopupChecked ? 0 : 2);
}

// Confirms without bringing up a page: with page 4 the switch in onBtnConfirmClicked shows
// nothing, while the page that is not hidden is still stored.
void CustomSetFuncOrderFormWindow::onPopupStateConfirm()
{
    currentPage = 4;
    onBtnConfirmClicked();
}

void CustomSetFuncOrderFormWindow::onBtnConfirmClicked()
{
    // isHidden picks the chosen page even while the window is closed. showPage leaves one page
    // shown, so one confirm stores one page.
    if (!ui->widget_baseSetting->isHidden())
        saveBasicPage();
    if (!ui->widget_timeZoneSetting->isHidden())
        saveTimeZonePage();
    // The subscriptions themselves are stored by the main window, which may hold the save back,
    // or post it and tell the result later.
    saveNote.clear();
    // Both are reset before the signal goes out, because its receiver can set them through
    // subscriptionSaveSent, showSaveHeldBack or showSubscriptionsNotSaved while the emit is still
    // running. The code below reads them right after it.
    subscriptionSavePosted = false;
    if (!ui->widget_subscribe->isHidden()) {
        // This confirm's result is the one to show; an earlier save's result says nothing of it.
        ++subscriptionSaveTicket;
        // A "my subscriptions" answer still on its way is the list from before this save.
        dropMySubscriptionsRequest();
        emit sendSubscribeHasChanged();
        // A note left by the receiver is more exact, so the general one about the missing list
        // only fills an empty note.
        if (saveNote.isEmpty() && serverListMissingShown())
            saveNote = tr("订阅未保存：您的订阅列表尚未读取。");
    }

    // Pages 1 and 2 are shown again through showPage. Page 3 stays as it is, since
    // onWidgetSubscribeNeedShow would throw the user back from the area being looked at to the one
    // of the user's own language. Page 0, the value before any page was chosen, just shows the
    // window.
    switch (currentPage) {
    case 1:
        onWidgetBaseNeedShow();
        break;
    case 2:
        onWidgetTimeZoneNeedShow();
        break;
    case 3:
    case 4:
        break;
    default:
        show();
        break;
    }

    // A posted save comes before any note: its result is not known yet, so the text stays until
    // subscriptionSaveEnded replaces it.
    if (subscriptionSavePosted)
        showConfirmation(tr("正在保存订阅…"), true);
    else
        showConfirmation(saveNote.isEmpty() ? tr("保存成功！") : saveNote, false);
}

// Starting the timer while it runs begins its time anew, so a second confirmation gets its full
// time and is not cut short by the first one's timeout.
void CustomSetFuncOrderFormWindow::showConfirmation(const QString &text, bool untilResult)
{
    ui->label_success->setText(text);
    ui->label_success->show();
    // Shown until a while after the last save, or, while a save is on its way, until its result.
    if (untilResult)
        successTimer->stop();
    else
        successTimer->start(timings.successShown);
    emit confirmationShown(text);
}

// To be called while sendSubscribeHasChanged is being handled, since onBtnConfirmClicked looks at
// the flag as soon as the emit returns. The caller keeps the ticket and hands it back to
// subscriptionSaveEnded.
int CustomSetFuncOrderFormWindow::subscriptionSaveSent()
{
    subscriptionSavePosted = true;
    return subscriptionSaveTicket;
}

// Shows a save's result if its ticket is still the current one. If two confirms took tickets 5 and
// 6, a late result for 5 is ignored and the text keeps waiting for 6. A login change raises the
// ticket too.
void CustomSetFuncOrderFormWindow::subscriptionSaveEnded(int ticket, bool saved)
{
    // The result of an earlier save than the user's last confirm says nothing about it.
    if (ticket != subscriptionSaveTicket)
        return;
    showConfirmation(saved ? tr("保存成功！") : tr("订阅未保存，请稍后重试。"), false);
}

void CustomSetFuncOrderFormWindow::showSubscriptionsNotSaved()
{
    // Only leaves the text; onBtnConfirmClicked shows it after the emit. Set outside a confirm, it
    // would be cleared by the next one unseen.
    saveNote = tr("订阅未保存，请稍后重试。");
}

void CustomSetFuncOrderFormWindow::setSubscriptionSaves(const SubscriptionSaves *saves)
{
    // A plain pointer that this class does not delete, so the object must live as long as it is
    // set here. With null, the checks against saves on their way are skipped.
    subscriptionSaves = saves;
}

void CustomSetFuncOrderFormWindow::setAccountEntries(const QHash<QString, QJsonObject> &entries)
{
    // Used while logged in, to make tiles for experts whose area list has not come. A "my
    // subscriptions" tab already open is not redrawn by this.
    accountEntries = entries;
}

void CustomSetFuncOrderFormWindow::saveBasicPage()
{
    using namespace Configuration;
    const SettingsWindowChoices::Stored values = shownChoices().stored(funcOrderSettings.value(SlotPopupMask));

    // The whole page in one write of the store.
    QVector<Settings::Key> keys{Settings::PopupPosition, Settings::PopupTimeout, Settings::SoundChoice,
                                Settings::NotificationsOn, Settings::PopupMask, Settings::TickerAtStart,
                                Settings::SplitAtStart, Settings::FilterBar};
    // The two lists belong together by position: the third text is stored under the third key. A
    // setting added to one needs its partner at the same place in the other.
    QStringList texts{values.popup, values.second, values.sound, values.isOn,
                      values.popupNewsFeed, values.toolBarWindowIsAuto, values.splitIsAuto, values.filterBar};
    // An empty split text adds no key, so the mode stored earlier stays as it is.
    if (!values.split.isEmpty()) {
        keys << Settings::SplitMode;
        texts << values.split;
    }
    Settings::shared().setValues(keys, texts);

    // The store is written before the signals go out, so a receiver reading it finds the new
    // values. The shared slots are set one by one in between: during this first signal they still
    // hold the old texts.
    emit sendPopupPositionChanged(values.popup);
    setSharedSlot(SlotPopupPosition, values.popup);
    setSharedSlot(SlotPopupTimeout, values.second);
    setSharedSlot(SlotSound, values.sound);
    emit sendPopupStateSettingChange(values.isOn == QLatin1String("1"));
    setSharedSlot(SlotPopupMask, values.popupNewsFeed);
    setSharedSlot(SlotTickerAtStart, values.toolBarWindowIsAuto);
    emit sendAutoToolbarChanged(values.toolBarWindowIsAuto != QLatin1String("0"));
    setSharedSlot(SlotSplitAtStart, values.splitIsAuto);
    setSharedSlot(SlotFilterBar, values.filterBar);
    if (!values.split.isEmpty())
        setSharedSlot(SlotSplitMode, values.split);
}

void CustomSetFuncOrderFormWindow::saveTimeZonePage()
{
    // A list left without a selection (cleared while its texts were replaced) is neither stored
    // nor announced.
    const int zoneRow = ui->comboBox_timeZone->currentIndex();
    const int dstRow = ui->comboBox_dst->currentIndex();
    const bool zoneChosen = TimeZones::isZoneRow(zoneRow);
    const bool dstChosen = TimeZones::isDstRow(dstRow);
    // A zone is announced when both rows are valid and at least one differs from the last one
    // announced or set. Confirming an unchanged page still stores the rows below, but sends no
    // signal.
    if (zoneChosen && dstChosen && (zoneRow != savedTimeZoneIndex || dstRow != savedDstIndex)) {
        savedTimeZoneIndex = zoneRow;
        savedDstIndex = dstRow;
        // This goes out before the store is written, so a receiver must take the zone from the
        // argument and not read it from Settings.
        emit sendTimeZoneChanged(TimeZones::zoneValue(zoneRow, dstRow));
    }
    QVector<Settings::Key> keys;
    QStringList values;
    // Each row is stored on its own, so a list without a selection does not keep the other one
    // from being saved.
    if (zoneChosen) {
        keys << Settings::TimeZoneIndex;
        values << QString::number(zoneRow);
    }
    if (dstChosen) {
        keys << Settings::DstIndex;
        values << QString::number(dstRow);
    }
    if (!keys.isEmpty())
        Settings::shared().setValues(keys, values);
}

void CustomSetFuncOrderFormWindow::onBtnCancelClicked()
{
    // Takes the subscription page back to the user's own area and has the grids read the
    // subscriptions again. From another page it runs through changeyuquSlot and
    // onWidgetSubscribeNeedShow, so the window is left on the subscription page when it hides.
    // hide must come last, as showPage may show the window.
    onBtnSubscribeClicked();
    hide();
}

void CustomSetFuncOrderFormWindow::onBtnCloseClicked()
{
    onBtnSubscribeClicked();
    hide();
}

// The event arrives accepted, so the window still closes although nothing is done here. This way
// out does not reset the subscription page as the two buttons do; hideEvent still stops the clock
// and the requests.
void CustomSetFuncOrderFormWindow::closeEvent(QCloseEvent *event)
{
    Q_UNUSED(event)
}

void CustomSetFuncOrderFormWindow::onBtnSoundPlayClicked()
{
    const int row = ui->comboBox_sound->currentIndex();
    // Rows 0 to 2 have a sound. The "none" row, 3, fails the second test, and a list without a
    // selection, -1, the first.
    if (row >= 0 && row < int(std::size(soundResources)) && soundPlayer)
        soundPlayer(QLatin1String(soundResources[row]));
}

void CustomSetFuncOrderFormWindow::onBtnAutoMatchClicked()
{
    // Selecting the rows runs the warning rule, which then hides the warning. Nothing is saved.
    const TimeZones::MachineTime now = machineClock();
    // The clock was read once, so both rows come from the same reading.
    ui->comboBox_timeZone->setCurrentIndex(TimeZones::matchedZoneRow(now.standardOffsetSeconds));
    ui->comboBox_dst->setCurrentIndex(TimeZones::matchedDstRow(now.daylightOffsetSeconds));
}

// The index passed in is ignored, as it may come from either combo box; both rows are read afresh.
void CustomSetFuncOrderFormWindow::onTimeZoneChanged(int)
{
    const int zoneRow = ui->comboBox_timeZone->currentIndex();
    const int dstRow = ui->comboBox_dst->currentIndex();
    // While one of the lists has no valid selection, the warning stays as it was rather than being
    // judged on half a choice.
    if (!TimeZones::isZoneRow(zoneRow) || !TimeZones::isDstRow(dstRow))
        return;
    const TimeZones::MachineTime now = machineClock();
    setTimeZoneWarningShown(
        TimeZones::zoneWarningShown(zoneRow, dstRow, now.standardOffsetSeconds, now.daylightOffsetSeconds));
}

void CustomSetFuncOrderFormWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Sends the list requests the constructor left out; on later showings it returns at once.
    requestExpertLists();
    if (clockTimer && !clockTimer->isActive()) {
        // Brings the label up to date at once; otherwise it would show the time of the last hiding
        // until the first tick.
        sychronizedTimeUpdate();
        clockTimer->start();
    }
}

void CustomSetFuncOrderFormWindow::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    if (clockTimer)
        clockTimer->stop();
    // A "my subscriptions" reply that arrives after the window was closed (or the user logged
    // out, which hides it) changes nothing.
    dropMySubscriptionsRequest();
    // Nor is the area list wanted any longer.
    endAreaListRequests(noArea);
}

void CustomSetFuncOrderFormWindow::sychronizedTimeUpdate()
{
    const int zoneRow = ui->comboBox_timeZone->currentIndex();
    const int dstRow = ui->comboBox_dst->currentIndex();
    // Without both rows there is no zone to compute, so the label keeps its last text.
    if (!TimeZones::isZoneRow(zoneRow) || !TimeZones::isDstRow(dstRow))
        return;
    ui->label_synchronizedTime->setText(tr("同步时间 : ") + TimeZones::zoneClockText(machineClock().utc, zoneRow, dstRow)
                                        + QStringLiteral("  (24h)"));
}

void CustomSetFuncOrderFormWindow::onBtnTimeZoneHelpClicked()
{
    QToolTip::showText(QCursor::pos(),
                       tr("<html><head/><body><p><span style=\" font-family:'微软雅黑';"
                          "                                         font-size:12pt; color:#000000;\">"
                          "这是同步的时间。当它与您电脑上的时钟完全匹配，软件内的所有时间将以您的本地时间显示，"
                          "从而免去了进行时间矫正</span></p></body></html>"),
                       this);
}

void CustomSetFuncOrderFormWindow::onSubscribeItemClicked(QString key)
{
    Q_UNUSED(key)
}

void CustomSetFuncOrderFormWindow::onBtnSubscribeClicked()
{
    dropMySubscriptionsRequest();
    ui->widget_7->show();
    ui->comboBox_LanguageChoose->show();
    ui->comboBox_LanguageChoose_2->hide();
    ui->button_MySubscribe->setStyleSheet(inactiveTabStyle);
    ui->button_Subscribe->setStyleSheet(activeTabStyle);
    // Starts from the stored language, not from the area shown last, so this tab opens on the
    // user's own area each time.
    int area = languageSetting.value(0).toInt();
    if (area == 2)
        area = 0;
    showAreaWidget(area);
    // Has to come before changeyuquSlot moves currentAreaKey. If the filter stood on another row,
    // this runs changetype(0) for the area chosen before, so that its grid does not keep the old
    // filter when the combo box no longer shows it.
    ui->comboBox_LanguageChoose->setCurrentIndex(0);
    changeyuquSlot(area);
    for (auto it = areaWidgets.cbegin(); it != areaWidgets.cend(); ++it) {
        if (it.key() != -1)
            it.value()->readSubscribeJson();
    }
}

void CustomSetFuncOrderFormWindow::changeyuquSlot(int index)
{
    dropMySubscriptionsRequest();
    const int area = index == 2 ? 0 : index;
    showAreaWidget(area);
    // Chosen from another page, the subscription page is opened first. That path ends in
    // onBtnSubscribeClicked, which calls this method again with the page shown, so the page opens
    // on the user's own area and the steps below run there.
    if (ui->widget_subscribe->isHidden()) {
        onWidgetSubscribeNeedShow();
        return;
    }
    for (int i = 0; i < areaSelector->areaList.size() && i < areaSelector->areaLabels.size(); ++i) {
        // The list holds its areas as texts, so the number is compared as text.
        const bool chosen = areaSelector->areaList.at(i).first == QString::number(area);
        areaSelector->areaLabels.at(i)->setStyleSheet(chosen ? activeTabStyle : inactiveTabStyle);
    }
    ui->comboBox_LanguageChoose->show();
    ui->comboBox_LanguageChoose_2->hide();

    // One request, through the grid: its answer gives the area list and, to a grid whose list
    // failed or has not come yet, the experts as well.
    endAreaListRequests(area);
    // Another area's keys name none of this area's tiles.
    if (area != currentAreaKey)
        areaSourceKeys.clear();
    currentAreaKey = area;
    // The test keeps -1 and -2 from fetching the special grids, and value gives null for an area
    // that has no grid.
    if (SubscribeWidget *grid = area >= 0 ? areaWidgets.value(area) : nullptr) {
        // Set before the request is made, so that even an answer given at once would be recognised
        // by finishedSlot2.
        areaListAwaited = area;
        grid->extent->requestExpertList(QString::number(area));
    }
}

void CustomSetFuncOrderFormWindow::finishedSlot2(int area, bool hasRows, const QStringList &sources)
{
    // Only the answer to the latest area the user chose; the others fill their grids only.
    if (area != areaListAwaited || area != currentAreaKey)
        return;
    areaListAwaited = noArea;
    ui->comboBox_LanguageChoose->setCurrentIndex(0);
    // An empty answer leaves areaSourceKeys alone: a list read earlier for the same area can still
    // be filtered.
    if (!hasRows)
        return;
    areaSourceKeys = sources;
    // Called directly, because setCurrentIndex above sends no signal when the row was already 0,
    // and when it does send one, changetype runs with the keys from before this answer.
    changetype(0);
}

void CustomSetFuncOrderFormWindow::onAreaListFailed(int area, const QString &why)
{
    // A failure matters here only for the area being waited for. The keys already in hand stay, so
    // the filter goes on working with them.
    if (area != areaListAwaited || area != currentAreaKey)
        return;
    areaListAwaited = noArea;
    ui->comboBox_LanguageChoose->setCurrentIndex(0);
    qCDebug(ulqDebug) << "//CustomSetFuncOrderFormWindow->finishedSlot2->NoError" << why << "\n";
}

// Ends refresh requests of the areas the user has left. Passing noArea keeps none of them; a
// running first load of a grid goes on in any case.
void CustomSetFuncOrderFormWindow::endAreaListRequests(int keptArea)
{
    for (auto it = areaWidgets.cbegin(); it != areaWidgets.cend(); ++it) {
        SubscribeWidgetExtent *extent = it.value()->extent;
        // A grid still without its experts waits for its list wherever the user is.
        if (it.key() < 0 || it.key() == keptArea || !extent->itemsRead() || !extent->isRequesting())
            continue;
        extent->endRequest();
        // Once its request is ended, the area must not stay marked as awaited.
        if (areaListAwaited == it.key())
            areaListAwaited = noArea;
    }
}

void CustomSetFuncOrderFormWindow::changetype(int type)
{
    SubscribeWidget *grid = areaWidgets.value(currentAreaKey);
    // Until the chosen area's list has been answered there is nothing to filter by, so its tiles
    // stay where they are.
    if (areaSourceKeys.isEmpty() || !grid || currentAreaKey < 0)
        return;
    // The filter only computes places: each entry pairs an index into the grid's tiles with a
    // cell, and a row below zero means hidden. Moving the widgets is left to the loop below.
    const auto placed =
        ExpertList::typeFilterLayout(areaSourceKeys, grid->tileKeys, grid->items, grid->recommendedCount, type);
    bool scrollLabelPlaced = false;
    for (const auto &entry : placed) {
        // value gives null for an index past the end, so an expert whose tile has not been made is
        // passed over.
        ChildWidget *tile = grid->tiles.value(entry.first);
        if (!tile)
            continue;
        const ExpertList::Cell cell = entry.second;
        if (cell.row < 0) {
            tile->hide();
            continue;
        }
        // Also takes back a tile the search grid has borrowed.
        grid->grid->addWidget(tile, cell.row, cell.column);
        tile->show();
        // The label is placed when the first tile below its row turns up, and not again for the
        // tiles after it. It spans the three tile columns, and stays hidden when the grid has no
        // experts of that section.
        if (cell.row > ExpertList::scrollLabelRow(grid->recommendedCount) && !scrollLabelPlaced) {
            grid->grid->addWidget(grid->scrollLabel, ExpertList::scrollLabelRow(grid->recommendedCount), 0, 1, 3);
            grid->scrollLabel->setVisible(grid->scrollCount != 0);
            scrollLabelPlaced = true;
        }
    }
}

// Asks the server for the account's list and shows it if nothing has changed by the time it
// arrives. Callers run dropMySubscriptionsRequest first, so that one such request is on its way at
// a time.
void CustomSetFuncOrderFormWindow::requestServerSubscriptions()
{
    QNetworkRequest request(QUrl(ServiceAddresses::accountServer() + QStringLiteral("/getexpertsubscribe?userid=")
                                 + QString::number(userId)));
    QNetworkReply *reply = mySubscriptionsManager->get(request);
    ReplyTimeLimit::start(reply, mySubscriptionsTimeoutMs);
    mySubscriptionsReply = reply;
    // What the user had when asking. The answer is compared with these copies, because a tick made
    // in the meantime is newer than anything the server sent.
    mySubscriptionsNamesAsked = subscribedSourceNames;
    mySubscriptionsSourcesAsked = subscribedSources;
    if (subscriptionSaves)
        mySubscriptionsSavesAsked = subscriptionSaves->requestSent(userId);
    // Copied by value, so the lambda can hold the call number it was made with against the current
    // one, and pass on the account it was asked for.
    const int call = mySubscriptionsCall;
    const int account = userId;
    connect(reply, &QNetworkReply::finished, this, [this, reply, call, account] {
        reply->deleteLater();
        // Cleared only if it still points at this reply, so that a late finish does not wipe out
        // the pointer to a newer request.
        if (mySubscriptionsReply == reply)
            mySubscriptionsReply = nullptr;
        // A newer request, another tab, area or page, a login or logout made this answer stale.
        if (call != mySubscriptionsCall)
            return;
        if (reply->error() != QNetworkReply::NoError) {
            qWarning() << "CustomSetFuncOrderFormWindow::onBtnMySubscribeClicked -- "
                     << "no local config , QNetworkReply error occur"
                     << (ReplyTimeLimit::passed(reply)
                             ? QStringLiteral("not whole within %1 ms").arg(mySubscriptionsTimeoutMs)
                             : reply->errorString());
            return;
        }
        // The user ticked or unticked while the request was on its way: the answer is older.
        if (subscribedSourceNames != mySubscriptionsNamesAsked || subscribedSources != mySubscriptionsSourcesAsked) {
            qCDebug(ulqDebug) << "\"my subscriptions\" answer dropped: the list changed after it was asked for";
            return;
        }
        // A save was on its way when the request left, or came after it: the answer may be the
        // list from before that save. The tab keeps showing the list in hand, the one saved.
        if (subscriptionSaves && !subscriptionSaves->answerHoldsEverySave(mySubscriptionsSavesAsked)) {
            qCDebug(ulqDebug) << "\"my subscriptions\" answer dropped: a save was on its way when it was asked for";
            return;
        }
        const QByteArray answer = reply->readAll();
        QStringList names;
        QJsonObject sources;
        QList<SubscribeItem> collected;
        QList<SubscribeItem> newItems;
        QHash<QString, QJsonObject> entries;
        if (!readServerSubscriptions(answer, names, sources, collected, newItems, entries)) {
            qWarning() << "CustomSetFuncOrderFormWindow::onBtnMySubscribeClicked -- "
                     << "no local config , QNetworkReply error occur" << "not a list";
            return;
        }
        // Has to run before the list is shown: besides setting the flag, it appends to collected
        // and newItems the experts whose area list has not come.
        mySubscribeWidget->subscriptionsUnshown = addItemsFromEntries(names, entries, collected, newItems);
        showMySubscriptions(names, sources, collected, newItems);
        // The raw answer is handed on with its account, so the receiver can read it for itself.
        emit serverSubscriptionsShown(account, answer);
    });
}

bool CustomSetFuncOrderFormWindow::readServerSubscriptions(const QByteArray &body, QStringList &names,
                                                           QJsonObject &sources, QList<SubscribeItem> &collected,
                                                           QList<SubscribeItem> &newItems,
                                                           QHash<QString, QJsonObject> &entries) const
{
    // The expected body is an object whose "dbres" is an array of rows. An empty array is a valid
    // answer: it returns true with empty names, meaning an account without subscriptions. Only a
    // body of another shape returns false, and the list shown stays.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonValue rows = document.object().value(QLatin1String("dbres"));
    if (!document.isObject() || !rows.isArray())
        return false;
    for (const QJsonValue &row : rows.toArray()) {
        // "user_order" is itself JSON written as text, so it is parsed a second time. Text that
        // cannot be parsed gives an empty array, and that row adds nothing.
        const QJsonArray order =
            QJsonDocument::fromJson(JsonFieldText::memberText(row, QStringLiteral("user_order")).toUtf8()).array();
        for (const QJsonValue &entry : order) {
            const QString source = JsonFieldText::memberText(entry, QStringLiteral("source"));
            // The first entry for a source wins; a repeated one, also from a later row, is passed
            // over. This keeps names, and with it newItems, free of duplicates.
            if (source.isEmpty() || names.contains(source))
                continue;
            names << source;
            sources.insert(source, source);
            entries.insert(source, entry.toObject());
            const int lang = JsonFieldText::memberText(entry, QStringLiteral("lang")).toInt();
            // Without the test, a language of -1 would fetch the "my subscriptions" grid itself.
            SubscribeWidget *grid = lang >= 0 ? areaWidgets.value(lang) : nullptr;
            const int at = grid ? grid->tileKeys.indexOf(source) : -1;
            // The source is already in names at this point, so an expert without a tile stays
            // subscribed and is merely not drawn yet. The second bound covers a grid whose items
            // are fewer than its keys.
            if (at < 0 || at >= grid->items.size())
                continue;
            collected << grid->items.at(at);
            // Tiles are made only for experts this grid has none for, while collected lists all
            // that were found.
            if (!mySubscribeWidget->tileKeys.contains(source))
                newItems << grid->items.at(at);
        }
    }
    return true;
}

bool CustomSetFuncOrderFormWindow::everyExpertListLoaded() const
{
    for (auto it = areaWidgets.cbegin(); it != areaWidgets.cend(); ++it) {
        // The two special grids have no list of their own to wait for, so they do not count.
        if (it.key() >= 0 && !it.value()->listLoaded)
            return false;
    }
    return true;
}

bool CustomSetFuncOrderFormWindow::addItemsFromEntries(const QStringList &names,
                                                       const QHash<QString, QJsonObject> &entries,
                                                       QList<SubscribeItem> &collected,
                                                       QList<SubscribeItem> &newItems) const
{
    // With every list in, the grids have every expert there is.
    if (everyExpertListLoaded())
        return false;
    // Becomes true when at least one name can be shown in no way. Say A is collected, B has an
    // entry in an area still loading, and C has neither entry nor tile: B gets an item made from
    // its entry, and C makes the result true.
    bool unshown = false;
    for (const QString &name : names) {
        if (name.isEmpty() || name == alwaysSubscribedSource)
            continue;
        const auto isName = [&name](const SubscribeItem &item) { return item.source == name; };
        if (std::any_of(collected.cbegin(), collected.cend(), isName))
            continue;
        const QJsonObject entry = entries.value(name);
        // A name missing from entries gives an empty object. That is the normal case when logged
        // out, as the caller then passes an empty hash.
        if (!entry.isEmpty()) {
            const int lang = JsonFieldText::memberText(entry, QStringLiteral("lang")).toInt();
            SubscribeWidget *grid = lang >= 0 ? areaWidgets.value(lang) : nullptr;
            // An entry whose language has no grid, or whose grid has its list without the expert,
            // gets no tile (as with every list in).
            if (grid && !grid->listLoaded) {
                const SubscribeItem item = itemFromEntry(entry);
                collected << item;
                // An expert needs a new tile only if the grid has none and none is planned in this
                // same round.
                if (!mySubscribeWidget->tileKeys.contains(name)
                    && std::none_of(newItems.cbegin(), newItems.cend(), isName))
                    newItems << item;
            }
            continue;
        }
        // A tile made earlier still shows it.
        if (mySubscribeWidget->findChild<ChildWidget *>(QStringLiteral("childItemByKey_") + name))
            continue;
        unshown = true;
    }
    return unshown;
}

// Makes an answer still on its way count for nothing. It is called on every change of tab, area or
// page, and may be called with no request running.
void CustomSetFuncOrderFormWindow::dropMySubscriptionsRequest()
{
    // Raised before the abort, because abort makes the reply finish at once: the lambda in
    // requestServerSubscriptions then runs inside this call, sees another number and returns
    // without touching the list or logging an error.
    ++mySubscriptionsCall;
    if (QNetworkReply *reply = mySubscriptionsReply) {
        mySubscriptionsReply = nullptr;
        reply->abort();
    }
}

void CustomSetFuncOrderFormWindow::onBtnMySubscribeClicked()
{
    dropMySubscriptionsRequest();
    endAreaListRequests(noArea);
    mySubscriptionsOnce = true;
    showAreaWidget(-1);
    ui->widget_7->hide();
    ui->comboBox_LanguageChoose->hide();
    ui->comboBox_LanguageChoose_2->show();
    // These headings divide an area's own list and mean nothing among the user's subscriptions.
    mySubscribeWidget->recommendedLabel->hide();
    mySubscribeWidget->scrollLabel->hide();
    ui->button_MySubscribe->setStyleSheet(activeTabStyle);
    ui->button_Subscribe->setStyleSheet(inactiveTabStyle);

    // Logged in, the tab shows the list as it is until the server's answer replaces it.
    QStringList names = subscribedSourceNames;
    QJsonObject sources = subscribedSources;
    // Logged out, the list comes from the store. Sources are replaced in any case, names only when
    // some are stored: splitting an empty text would give a list with one empty name.
    if (!loggedIn) {
        sources = QJsonObject();
        const QStringList stored =
            Settings::shared().storedValues({Settings::SubscribedSources, Settings::SubscribedSourceNames});
        if (!stored.value(0).isNull())
            sources = QJsonDocument::fromJson(stored.value(0).toUtf8()).object();
        if (!stored.value(1).isEmpty())
            names = stored.value(1).split(QLatin1Char(';'));
    }
    QList<SubscribeItem> collected;
    QList<SubscribeItem> newItems;
    // Goes grid by grid, so experts of one area stand together whatever the order of names. The
    // grid being filled is left out as a source for itself.
    for (auto it = areaWidgets.cbegin(); it != areaWidgets.cend(); ++it) {
        if (it.key() == -1)
            continue;
        SubscribeWidget *grid = it.value();
        for (const QString &name : qAsConst(names)) {
            const int at = grid->tileKeys.indexOf(name);
            if (name.isEmpty() || at < 0 || at >= grid->items.size())
                continue;
            collected << grid->items.at(at);
            // An expert can be found in more than one grid, so both the existing tiles and those
            // planned in this loop are checked, or it would get two.
            const bool known = mySubscribeWidget->tileKeys.contains(name)
                               || std::any_of(newItems.cbegin(), newItems.cend(),
                                              [&name](const SubscribeItem &item) { return item.source == name; });
            if (!known)
                newItems << grid->items.at(at);
        }
    }
    // Experts of areas whose list has not come: from the account's entries, or the grid says
    // that lists are missing rather than look empty.
    mySubscribeWidget->subscriptionsUnshown =
        addItemsFromEntries(names, loggedIn ? accountEntries : QHash<QString, QJsonObject>(), collected, newItems);
    showMySubscriptions(names, sources, collected, newItems);
    // The lists that failed are asked for again, for the next showing.
    for (auto it = areaWidgets.cbegin(); it != areaWidgets.cend(); ++it) {
        SubscribeWidget *grid = it.value();
        if (it.key() >= 0 && !grid->listLoaded && !grid->extent->isRequesting())
            grid->extent->requestExpertList(QString::number(it.key()));
    }
    // Comes after the list has been shown, because showMySubscriptions replaces subscribedSources
    // and subscribedSourceNames. The request copies both for its later comparison; copied earlier,
    // they would differ and the answer would be dropped.
    if (loggedIn)
        requestServerSubscriptions();
}

// Takes over names and sources as the current subscriptions and fills the tab: items gets only the
// experts that need a new tile, collectedItems everything to be shown.
void CustomSetFuncOrderFormWindow::showMySubscriptions(const QStringList &names, const QJsonObject &sources,
                                                       const QList<SubscribeItem> &collected,
                                                       const QList<SubscribeItem> &newItems)
{
    mySubscribeWidget->tiles.clear();
    mySubscribeWidget->collectedItems = collected;
    mySubscribeWidget->items = newItems;
    subscribedSources = sources;
    subscribedSourceNames = names;
    if (!mySubscribeWidget->items.isEmpty())
        mySubscribeWidget->initAllItems();
    // tiles is emptied at each showing, while draggableTiles gathers the tiles of all showings.
    // The check keeps a tile from entering it twice.
    for (ChildWidget *tile : qAsConst(mySubscribeWidget->tiles)) {
        if (!mySubscribeWidget->draggableTiles.contains(tile))
            mySubscribeWidget->draggableTiles << tile;
    }
    // Added after the new sources have replaced the old ones, so this source stays subscribed even
    // if the list just taken over does not name it.
    subscribedSources.insert(alwaysSubscribedSource, alwaysSubscribedSource);

    mySubscriptionsOnce = true;
    ui->comboBox_LanguageChoose_2->setCurrentIndex(0);
    // Has the tiles shown exactly once. If the row changed to 0 above, changeyuquSlot2 has shown
    // them and cleared the flag; if it was 0 already, no signal came, the flag is still set and
    // they are shown here.
    if (mySubscriptionsOnce) {
        mySubscriptionsOnce = false;
        mySubscribeWidget->showMySubscribeItems(0);
    }
}

void CustomSetFuncOrderFormWindow::setLoginState(bool isLoggedIn, int accountId)
{
    // Reporting the same login again leaves a running request and the confirmation text untouched.
    if (isLoggedIn != loggedIn || accountId != userId) {
        // An answer asked for the earlier state would show that account's list (or none) now.
        dropMySubscriptionsRequest();
        // Nor does a save of an earlier login say anything about this one: no result of it is
        // shown, and what the confirmation said for it goes.
        ++subscriptionSaveTicket;
        successTimer->stop();
        ui->label_success->hide();
    }
    loggedIn = isLoggedIn;
    userId = accountId;
    // The notice is about an account's list, so it goes with the account.
    if (!isLoggedIn)
        setServerListMissing(false);
}

void CustomSetFuncOrderFormWindow::setServerListMissing(bool missing)
{
    ui->label_subscriptionsMissing->setVisible(missing);
}

bool CustomSetFuncOrderFormWindow::serverListMissingShown() const
{
    // The label itself holds the state. isHidden is asked because isVisible would be false
    // whenever the window or the page around the label is not shown.
    return !ui->label_subscriptionsMissing->isHidden();
}

void CustomSetFuncOrderFormWindow::showSaveHeldBack()
{
    // As this note is then not empty, onBtnConfirmClicked keeps it instead of the one about the
    // missing list.
    saveNote = tr("订阅未保存：部分专家列表尚未读取。");
}

void CustomSetFuncOrderFormWindow::showSubscriptionTicks()
{
    for (auto it = areaWidgets.cbegin(); it != areaWidgets.cend(); ++it) {
        if (it.key() != -1)
            it.value()->readSubscribeJson();
    }
}

void CustomSetFuncOrderFormWindow::changeyuquSlot2(int index)
{
    // Tells showMySubscriptions, when its own change of the row led here, that the tiles have been
    // shown.
    mySubscriptionsOnce = false;
    mySubscribeWidget->showMySubscribeItems(index);
}

void CustomSetFuncOrderFormWindow::onBtnSearchSubscribeClicked()
{
    const QString text = ui->lineEdit_search->text();
    // Every title contains the empty text, so an empty search would bring up all experts; the grid
    // shown stays instead.
    if (text.isEmpty())
        return;
    dropMySubscriptionsRequest();
    endAreaListRequests(noArea);
    showAreaWidget(-2);
    // Tiles of the last search still sit in the results layout, so the ones not found again would
    // remain in view.
    for (ChildWidget *tile : qAsConst(searchResultWidget->tiles))
        tile->hide();
    // Only the list is emptied. The tiles are borrowed from the area grids, which still list them;
    // changetype puts them back in place there.
    searchResultWidget->tiles.clear();
    for (auto it = areaWidgets.cbegin(); it != areaWidgets.cend(); ++it) {
        if (it.key() < 0)
            continue;
        SubscribeWidget *grid = it.value();
        // items and tiles match by index, and the double bound stops at the shorter list when not
        // every item has its tile.
        for (int i = 0; i < grid->items.size() && i < grid->tiles.size(); ++i) {
            if (grid->items.at(i).title.contains(text, Qt::CaseSensitive))
                searchResultWidget->tiles << grid->tiles.at(i);
        }
    }
    // The found tiles go into the results while these are hidden: a tile shown in a shown grid
    // has the whole grid laid out again at once, which for hundreds of found experts would hold
    // the window for seconds.
    searchResultWidget->hide();
    for (int i = 0; i < searchResultWidget->tiles.size(); ++i) {
        ChildWidget *tile = searchResultWidget->tiles.at(i);
        // Three tiles to a row: the eighth one found, i = 7, goes to row 2, column 1. Adding a
        // tile here moves it out of its area's grid.
        searchResultWidget->grid->addWidget(tile, i / 3, i % 3);
        tile->show();
    }
    searchResultWidget->show();
}

void CustomSetFuncOrderFormWindow::resetLanguageChoice()
{
    // If the filter stood on another row, this also runs changetype(0) for the current area.
    ui->comboBox_LanguageChoose->setCurrentIndex(0);
}
