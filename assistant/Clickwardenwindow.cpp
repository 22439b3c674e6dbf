#include "Clickwardenwindow.h"
#include "DebugLog.h"
#include "ui_Clickwardenwindow.h"

#include "ChildPoswindow.h"
#include "ClickwardenBridge.h"
#include "ClickwardenLogic.h"
#include "IconFont.h"
#include "MouseInput.h"
#include "ScriptLiteral.h"
#include "WindowHitTest.h"
#include "WindowLossWatch.h"
#include "ZQQtExtrasOnWin.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSecurityOrigin>
#include <QWebSettings>
#include <QWindow>

using namespace Clickwarden;

static void initAssistantResources()
{
    // The listener page, its scripts and the sights' faces live in this static library.
    Q_INIT_RESOURCE(assistant);
}

namespace {

const QUrl listenerPage(QStringLiteral("qrc:/socket_iolisten.html"));
const int clickedEventsKept = 64;

const QString higherButtonStyle = QStringLiteral(
    "QPushButton{background-color:qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(251,185,110), "
    "stop:1 rgb(252,155,44));border:1px solid rgba(121,121,121,1);border-radius:5px;"
    "font:bold 16px \"Arial\";}\nQPushButton:hover{color:rgb(40,40,40);}");
const QString lowerButtonStyle = QStringLiteral(
    "QPushButton{background-color:qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(154,189,242), "
    "stop:1 rgb(59,143,233));border:1px solid rgba(121,121,121,1);border-radius:5px;"
    "font:bold 16px \"Arial\";}\nQPushButton:hover{color:rgb(40,40,40);}");
const QString thresholdStyle = QStringLiteral(
    "border: 1px groove gray; border-radius: 2px; background-color: rgba(255, 193, 245, 0%); ");

} // namespace

Clickwardenwindow::Clickwardenwindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::Clickwardenwindow), m_input(MouseInput::createForDisplay())
{
    initAssistantResources();
    m_sightAims.setInput(m_input.get());
    ui->setupUi(this);
    initWindow();
}

Clickwardenwindow::~Clickwardenwindow()
{
    cancelSequence(false);
    // A page still loading reports loadFinished while the view is torn down; by then ui is gone.
    disconnect(ui->webView, nullptr, this, nullptr);
    disconnect(ui->webView->page()->mainFrame(), nullptr, this, nullptr);
    delete sightHigher1;
    delete sightHigher2;
    delete sightLower1;
    delete sightLower2;
    delete ui;
}

void Clickwardenwindow::initWindow()
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowIcon(QIcon(QStringLiteral(":/img/ULQ.png")));

    ui->tableWidget->resizeColumnsToContents();

    sightHigher1 = new ChildPoswindow;
    sightHigher2 = new ChildPoswindow;
    sightLower1 = new ChildPoswindow;
    sightLower2 = new ChildPoswindow;
    for (int index = Higher1; index <= Lower2; ++index)
        setSightFace(index, true);

    lineEditHigher = new QLineEdit;
    lineEditLower = new QLineEdit;
    lineEditHigher->setObjectName(QStringLiteral("lineEditHigher"));
    lineEditLower->setObjectName(QStringLiteral("lineEditLower"));
    buttonHigher1 = new QPushButton;
    buttonHigher2 = new QPushButton;
    buttonLower1 = new QPushButton;
    buttonLower2 = new QPushButton;
    buttonHigher1->setObjectName(QStringLiteral("buttonHigher1"));
    buttonHigher2->setObjectName(QStringLiteral("buttonHigher2"));
    buttonLower1->setObjectName(QStringLiteral("buttonLower1"));
    buttonLower2->setObjectName(QStringLiteral("buttonLower2"));

    const auto editCell = [](QLineEdit *edit) {
        auto *cell = new QWidget;
        auto *layout = new QGridLayout(cell);
        layout->addWidget(edit);
        return cell;
    };
    const auto buttonsCell = [](QPushButton *first, QPushButton *second) {
        auto *cell = new QWidget;
        auto *layout = new QHBoxLayout(cell);
        layout->addWidget(first);
        layout->addWidget(second);
        return cell;
    };
    ui->tableWidget->setCellWidget(1, 1, editCell(lineEditHigher));
    ui->tableWidget->setCellWidget(2, 1, editCell(lineEditLower));
    ui->tableWidget->setCellWidget(1, 2, buttonsCell(buttonHigher1, buttonHigher2));
    ui->tableWidget->setCellWidget(2, 2, buttonsCell(buttonLower1, buttonLower2));

    for (QLineEdit *edit : {lineEditHigher, lineEditLower}) {
        edit->setMaximumSize(80, 30);
        edit->setStyleSheet(thresholdStyle);
    }
    for (QPushButton *button : {buttonHigher1, buttonHigher2, buttonLower1, buttonLower2}) {
        button->setMinimumSize(180, 30);
        button->setCursor(Qt::PointingHandCursor);
        button->setDefault(true);
        const bool higher = button == buttonHigher1 || button == buttonHigher2;
        button->setStyleSheet(higher ? higherButtonStyle : lowerButtonStyle);
    }

    initSightLabels();

    started = false;
    pendingHigher2 = false;
    pendingLower2 = false;
    thresholdHigher.clear();
    thresholdLower.clear();
    expanded = true;

    windowExtras = new ZQQtExtrasOnWin(this);
    // The title bar and its name are the caption the frameless window is dragged by.
    new WindowHitTestFilter(windowExtras, [this](const QPoint &, QWidget *child) {
        if (isMaximized())
            return HitArea::None;
        return child == ui->widget_title || child == ui->PlaceButton_Label ? HitArea::Caption
                                                                            : HitArea::None;
    });

    auto *lossWatch = new WindowLossWatch(this);
    connect(lossWatch, &WindowLossWatch::destroyedByDisplay, this, &Clickwardenwindow::onWindowDestroyedByDisplay);
    connect(lossWatch, &WindowLossWatch::unmappedByDisplay, this, &Clickwardenwindow::onWindowUnmappedByDisplay);
    // A sight is aimed where it comes to rest: a drag is a run of moves.
    const int settleMs = 300;
    m_sightsSettle = new QTimer(this);
    m_sightsSettle->setSingleShot(true);
    m_sightsSettle->setInterval(settleMs);
    connect(m_sightsSettle, &QTimer::timeout, this, &Clickwardenwindow::onSightsSettled);
    for (ChildPoswindow *sight : {sightHigher1, sightHigher2, sightLower1, sightLower2})
        sight->installEventFilter(this);

    ui->lineEdit_Event->setFocusPolicy(Qt::NoFocus);
    for (QPushButton *button : {buttonHigher1, buttonHigher2, buttonLower1, buttonLower2})
        button->installEventFilter(this);

    setIconGlyph(ui->PlaceButton_narrow, IconGlyph::minimise, 10);
    setIconGlyph(ui->PlaceButton_close, IconGlyph::close, 10);

    connect(ui->PlaceButton_narrow, &QPushButton::clicked, this, &Clickwardenwindow::onBtnMaxMinClicked);
    connect(ui->PlaceButton_close, &QPushButton::clicked, this, &Clickwardenwindow::onBtnCloseClicked);
    for (ChildPoswindow *sight : {sightHigher1, sightHigher2, sightLower1, sightLower2})
        connect(sight, &ChildPoswindow::emitClicked, this, &Clickwardenwindow::onBtnBoxClicked);
    connect(ui->button_StartStop, &QPushButton::clicked, this, &Clickwardenwindow::onBtnStartStopClicked);
    connect(ui->button_Preservation, &QPushButton::clicked, this, &Clickwardenwindow::onBtnPreservationClicked);

    QWebPage *page = ui->webView->page();
    page->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    page->settings()->setFontFamily(QWebSettings::SansSerifFont, QStringLiteral("Helvetica Cyrillic"));
    // The embedded page reaches the event server.
    page->settings()->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, true);
    connect(ui->webView, &QWebView::loadFinished, this, &Clickwardenwindow::startListen);
    connect(page->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this, &Clickwardenwindow::addObjectToJs);
}

void Clickwardenwindow::setSightFace(int index, bool crosshairRightEnd)
{
    const SightFace face = sightFace(index == Higher1 || index == Higher2, crosshairRightEnd);
    crosshairRight[index] = crosshairRightEnd;
    sight(SightIndex(index))->setFace(face.image, face.label, face.buttonLeft, face.buttonRight);
}

ChildPoswindow *Clickwardenwindow::sight(SightIndex index) const
{
    switch (index) {
    case Higher1: return sightHigher1;
    case Higher2: return sightHigher2;
    case Lower1: return sightLower1;
    case Lower2: return sightLower2;
    }
    return nullptr;
}

Clickwardenwindow::SightIndex Clickwardenwindow::indexOf(const ChildPoswindow *chosen) const
{
    for (int index = Higher1; index <= Lower2; ++index) {
        if (sight(SightIndex(index)) == chosen)
            return SightIndex(index);
    }
    return Higher1;
}

void Clickwardenwindow::initSightLabels()
{
    buttonHigher1->setText(tr("大于预期瞄准器1"));
    buttonHigher2->setText(tr("大于预期瞄准器2"));
    buttonLower1->setText(tr("小于预期瞄准器1"));
    buttonLower2->setText(tr("小于预期瞄准器2"));
    sightHigher1->setLabelText(tr("瞄准器1"));
    sightHigher2->setLabelText(tr("瞄准器2"));
    sightLower1->setLabelText(tr("瞄准器1"));
    sightLower2->setLabelText(tr("瞄准器2"));
    expanded = false;
    onBtnMaxMinClicked();
}

void Clickwardenwindow::setSightTexts(const QStringList &buttonTexts, const QStringList &labelTexts)
{
    const QList<QPushButton *> buttons = {buttonHigher1, buttonHigher2, buttonLower1, buttonLower2};
    const QList<ChildPoswindow *> sights = {sightHigher1, sightHigher2, sightLower1, sightLower2};
    for (int i = 0; i < buttons.size() && i < buttonTexts.size(); ++i)
        buttons[i]->setText(buttonTexts[i]);
    for (int i = 0; i < sights.size() && i < labelTexts.size(); ++i)
        sights[i]->setLabelText(labelTexts[i]);
}

void Clickwardenwindow::retranslateUi()
{
    ui->retranslateUi(this);
    for (ChildPoswindow *sight : {sightHigher1, sightHigher2, sightLower1, sightLower2})
        sight->retranslateUi();
    // The form's routine puts back "start" and an empty prompt, whatever the window is doing.
    showStateTexts();
    // The columns were fitted to the words of the language before.
    ui->tableWidget->resizeColumnsToContents();
}

void Clickwardenwindow::bringToFront()
{
    show();
    ZQQtExtrasOnWin::activeWindowByMFC(this);
}

void Clickwardenwindow::hideUnlessArmed()
{
    if (!started)
        hide();
}

void Clickwardenwindow::fitButtonPanel(const QString &languageIndex)
{
    // One bound per language; the other one of an earlier language is lifted, or a switch from
    // Chinese (at most 100) to German (at least 315) would leave the panel with no valid width.
    const PanelWidth width = buttonPanelWidth(languageIndex);
    if (width.isMaximum) {
        ui->widget_5->setMinimumWidth(0);
        // Narrow for the short words of Chinese, yet never narrower than the buttons' words, which
        // a larger font makes wider.
        ui->widget_5->setMaximumWidth(qMax(width.width, ui->widget_5->minimumSizeHint().width()));
    } else {
        ui->widget_5->setMaximumWidth(QWIDGETSIZE_MAX);
        ui->widget_5->setMinimumWidth(width.width);
    }
}

void Clickwardenwindow::setTimings(const Timings &timings)
{
    m_timings = timings;
}

void Clickwardenwindow::setMouseInput(std::unique_ptr<MouseInput> input)
{
    // The aims were watched through the input before, which goes now.
    m_sightAims.setInput(input.get());
    m_input = std::move(input);
}

QString Clickwardenwindow::announcedEvent() const
{
    return ui->lineEdit_Event->text();
}

QString Clickwardenwindow::prompt() const
{
    return ui->label_Prompt->text();
}

QString Clickwardenwindow::startStopText() const
{
    return ui->button_StartStop->text();
}

void Clickwardenwindow::openListenPage(QString url, QString accountNo)
{
    resize(696, 400);
    ui->tableWidget->resizeColumnsToContents();
    listenUrl = url;
    this->accountNo = accountNo;
    ui->webView->load(listenerPage);
}

void Clickwardenwindow::stopListen()
{
    closeAssistant();
    // Leaving the page ends its client and with it the connection and the login.
    ui->webView->setUrl(QUrl(QStringLiteral("about:blank")));
}

void Clickwardenwindow::disarm()
{
    stopListen();
    listenUrl.clear();
    accountNo.clear();
    hide();
}

void Clickwardenwindow::addObjectToJs()
{
    QWebFrame *frame = ui->webView->page()->mainFrame();
    // Only the embedded listener page gets the bridge.
    if (frame->securityOrigin().scheme() != QLatin1String("qrc"))
        return;
    // The page can reach QObject's deleteLater() through the bridge; make a new one if it did.
    if (!m_bridge)
        m_bridge = new ClickwardenBridge(this);
    frame->addToJavaScriptWindowObject(QStringLiteral("Socket_IOListen"), m_bridge);
}

void Clickwardenwindow::startListen(bool ok)
{
    // A load cut short by the next one reports false: only the page that did load starts its
    // client, so one page never holds two connections.
    QWebFrame *frame = ui->webView->page()->mainFrame();
    if (!ok || frame->url() != listenerPage)
        return;
    QWebSettings::clearMemoryCaches();
    frame->evaluateJavaScript(QStringLiteral("socketIOListenStart(%1, %2)")
                                  .arg(ScriptLiteral::quoted(listenUrl, ScriptLiteral::Quote::Double),
                                       ScriptLiteral::quoted(accountNo, ScriptLiteral::Quote::Double)));
}

void Clickwardenwindow::jsToQtFunc(QString text)
{
    if (text.isEmpty())
        return;
    handleListenMessage(text);
}

void Clickwardenwindow::handleListenMessage(const QString &text)
{
    const ListenMessage message = parseListenMessage(text);
    if (message.kind == ListenMessage::Kind::Announcement) {
        watchedCountry = message.country;
        watchedEvent = message.indexName;
        const EventKey key{message.country, message.indexName, message.releaseDate, message.releaseTime};
        const QString shown = announcementText(message, QDateTime::currentDateTime());
        const bool sameEvent = m_hasAnnouncement && key == m_watchedKey;
        m_watchedKey = key;
        m_hasAnnouncement = true;
        if (ui->lineEdit_Event->text() == shown)
            return;
        ui->lineEdit_Event->setText(shown);
        // Announced again (the server's clock moved on): the user's wait goes on.
        if (sameEvent)
            return;
        // The user armed the assistant for the event before; a click sequence under way goes on.
        stopWaiting();
        return;
    }
    if (message.kind != ListenMessage::Kind::Release)
        return;
    if (!started || message.country != watchedCountry || message.eventName != watchedEvent)
        return;
    // A repeated message must never place a second order.
    if (m_clickedEvents.contains(m_watchedKey)) {
        qCDebug(ulqDebug).noquote() << "ji dian shen shou: already clicked for" << message.eventName
                           << m_watchedKey.date << m_watchedKey.time << "- nothing clicked again";
        return;
    }
    qCDebug(ulqDebug).noquote() << "ji dian shen shou:" << message.eventName;
    if (executeSights(message.previous, message.forecast, message.actual)) {
        m_clickedEvents.append(m_watchedKey);
        if (m_clickedEvents.size() > clickedEventsKept)
            m_clickedEvents.removeFirst();
    }
}

bool Clickwardenwindow::executeSights(const QString &previous, const QString &forecast, const QString &actual)
{
    pendingHigher2 = false;
    pendingLower2 = false;
    const Trigger trigger = decideTrigger(previous, forecast, actual, thresholdHigher, thresholdLower);
    if (trigger.unreadable) {
        qCDebug(ulqDebug).noquote() << "ji dian shen shou: no figure to compare (actual" << actual << "previous"
                           << previous << "forecast" << forecast << ") - nothing clicked";
        return false;
    }
    if (trigger.direction == Direction::None)
        return false;

    const bool higher = trigger.direction == Direction::Higher;
    ChildPoswindow *first = higher ? sightHigher1 : sightLower1;
    ChildPoswindow *second = higher ? sightHigher2 : sightLower2;
    if (!first->isVisible() && !second->isVisible())
        return false;
    if (!m_input->isAvailable()) {
        qWarning().noquote() << "ji dian shen shou: no synthetic mouse input on this display - nothing clicked";
        showPrompt(Prompt::Failed);
        return false;
    }
    // Both places are taken before anything is hidden: a sequence never stops after its first
    // click for want of the second sight's place.
    const std::optional<QPoint> target1 = first->isVisible() ? targetOf(higher ? Higher1 : Lower1) : std::nullopt;
    const std::optional<QPoint> target2 = second->isVisible() ? targetOf(higher ? Higher2 : Lower2) : std::nullopt;
    if ((first->isVisible() && !target1) || (second->isVisible() && !target2)) {
        showPrompt(Prompt::Failed);
        return false;
    }
    // A sight the user has just dropped is aimed there even before it has come to rest.
    aimUserDrops();
    if (!first->isVisible()) {
        (higher ? pendingHigher2 : pendingLower2) = true;
        clickSecondSight(higher, *target2, false);
        return true;
    }

    onShowHideClicked(first);
    // Whatever comes meanwhile, the second click keeps this direction.
    const bool clicksSecond = higher ? pendingHigher2 : pendingLower2;
    const QPoint secondTarget = target2.value_or(QPoint());
    queueClick(*target1, first, [this, first, higher, clicksSecond, secondTarget] {
        // Counted from the click, so it never comes back before the second click.
        reshowLater(first);
        if (clicksSecond) {
            schedule(m_timings.secondClick,
                     [this, higher, secondTarget] { clickSecondSight(higher, secondTarget, true); });
        } else {
            m_sightAims.endOrder(indexOf(first));
            showPrompt(Prompt::Executed);
        }
    });
    return true;
}

void Clickwardenwindow::onShowHideClicked(ChildPoswindow *sight)
{
    if (sight != sightHigher1 && sight != sightLower1)
        return;
    const bool higher = sight == sightHigher1;
    ChildPoswindow *second = higher ? sightHigher2 : sightLower2;
    // Comes back once it has been clicked.
    hideForClick(sight, false);
    if (second->isVisible()) {
        // Comes back after its own click.
        hideForClick(second, false);
        (higher ? pendingHigher2 : pendingLower2) = true;
    }
    for (ChildPoswindow *other : higher ? QList<ChildPoswindow *>{sightLower1, sightLower2}
                                        : QList<ChildPoswindow *>{sightHigher1, sightHigher2}) {
        if (other->isVisible())
            hideForClick(other, true);
    }
}

void Clickwardenwindow::onClicked2()
{
    if (!pendingHigher2 && !pendingLower2)
        return;
    const bool higher = pendingHigher2;
    const std::optional<QPoint> target = targetOf(higher ? Higher2 : Lower2);
    if (!target) {
        showPrompt(Prompt::Failed);
        return;
    }
    clickSecondSight(higher, *target, false);
}

void Clickwardenwindow::clickSecondSight(bool higher, const QPoint &target, bool afterFirst)
{
    ChildPoswindow *second = higher ? sightHigher2 : sightLower2;
    const int order = higher ? Higher1 : Lower1;
    hideForClick(second, false);
    // Any other sight shown meanwhile is hidden when the click begins.
    queueClick(
        target, second,
        [this, second, order] {
            m_sightAims.endOrder(order);
            reshowLater(second);
            showPrompt(Prompt::Executed);
        },
        afterFirst ? order : -1);
}

std::optional<QPoint> Clickwardenwindow::targetOf(SightIndex index)
{
    // The display's word, not Qt's idea of the window's position: a window manager or another
    // program may have moved the sight, and a window shown again is reported at its frame's corner.
    ChildPoswindow *chosen = sight(index);
    const std::optional<QPoint> shownAt = shownOnDisplay(chosen);
    if (!shownAt) {
        qWarning() << "ji dian shen shou: sight" << index + 1 << "is not shown on the display - nothing clicked";
        return std::nullopt;
    }
    // The sight's image is drawn at its screen's scale; the input takes the display's pixels.
    const QPoint target = sightTarget(*shownAt, crosshairRight[index], screenScale(screenOf(chosen)).factor);
    QList<QRect> screenAreas;
    for (const QScreen *each : QGuiApplication::screens())
        screenAreas << displayArea(each->geometry(), each->devicePixelRatio());
    if (!onAnyScreen(target, screenAreas)) {
        qWarning() << "ji dian shen shou: the crosshair of sight" << index + 1 << "at" << target
                   << "lies on no screen - nothing clicked";
        return std::nullopt;
    }
    return target;
}

std::optional<QPoint> Clickwardenwindow::shownOnDisplay(ChildPoswindow *sight)
{
    const quintptr id = sight->internalWinId();
    if (!id || m_input->isOffScreen(id))
        return std::nullopt;
    return m_input->windowOrigin(id);
}

const QScreen *Clickwardenwindow::screenOf(const ChildPoswindow *sight)
{
    return sight->windowHandle() ? sight->windowHandle()->screen() : sight->screen();
}

void Clickwardenwindow::hideSight(ChildPoswindow *sight)
{
    if (!sight->isVisible())
        return;
    if (const std::optional<QPoint> shownAt = shownOnDisplay(sight))
        m_shownAt.insert(sight, *shownAt);
    sight->hide();
}

void Clickwardenwindow::showSight(ChildPoswindow *sight)
{
    if (sight->isVisible()) {
        if (shownOnDisplay(sight))
            return;
        // Minimised by the window manager or unmapped by another program: Qt still has it shown,
        // so it is shown anew.
        sight->hide();
    }
    sight->setWindowState(sight->windowState() & ~Qt::WindowMinimized);
    const auto place = m_shownAt.constFind(sight);
    if (place == m_shownAt.constEnd()) {
        sight->show();
        return;
    }
    // Qt maps it about there; the display then puts it on the very pixel, which Qt's logical
    // pixels cannot always name at a scale.
    sight->move(logicalPixels(*place, screenScale(screenOf(sight))));
    sight->show();
    m_input->sync();
    m_input->placeWindow(sight->internalWinId(), *place);
}

void Clickwardenwindow::hideForClick(ChildPoswindow *sight, bool comesBack)
{
    hideSight(sight);
    m_hiddenForClick.insert(sight);
    if (comesBack)
        reshowLater(sight);
}

void Clickwardenwindow::reshowLater(ChildPoswindow *sight)
{
    schedule(m_timings.reshow, [this, sight] {
        if (m_hiddenForClick.remove(sight))
            showSight(sight);
    });
}

void Clickwardenwindow::queueClick(const QPoint &target, ChildPoswindow *sight, std::function<void()> done, int order)
{
    m_clicks.append({target, sight, std::move(done), order});
    if (!m_clickRunning)
        startNextClick();
}

void Clickwardenwindow::startNextClick()
{
    if (m_clickRunning || m_clicks.isEmpty())
        return;
    m_clickRunning = true;
    // A sight the user showed meanwhile would take the click itself.
    for (ChildPoswindow *shown : {sightHigher1, sightHigher2, sightLower1, sightLower2}) {
        if (shown->isVisible())
            hideForClick(shown, true);
    }
    // Under a window manager a sight's frame stays up a moment longer than the sight itself.
    const int sightsGoneWithinMs = 500;
    m_sightsGoneBy = QDeadlineTimer(sightsGoneWithinMs);
    pressWhenSightsAreGone();
}

void Clickwardenwindow::pressWhenSightsAreGone()
{
    // The hidden sights must be gone from the screen before the click, or it lands on them.
    m_input->sync();
    bool gone = true;
    for (ChildPoswindow *hidden : {sightHigher1, sightHigher2, sightLower1, sightLower2}) {
        if (!hidden->isVisible() && !m_input->isOffScreen(hidden->internalWinId()))
            gone = false;
    }
    if (!gone) {
        if (!m_sightsGoneBy.hasExpired()) {
            const int askAgainMs = 5;
            schedule(askAgainMs, [this] { pressWhenSightsAreGone(); }, false);
            return;
        }
        qCDebug(ulqDebug) << "ji dian shen shou: a hidden sight is still on the screen; clicking all the same";
    }
    const PendingClick &click = m_clicks.first();
    const SightIndex index = indexOf(click.sight);
    const int sightNumber = index == Higher1 || index == Lower1 ? 1 : 2;
    m_pointerBeforeClick = m_input->pointerPosition();
    if (!m_sightAims.press(index, click.order, click.target, ownClient(click.sight), sightNumber)) {
        // Half an order goes no further: no click after this one.
        cancelSequence(true);
        showPrompt(Prompt::Failed);
        return;
    }
    m_buttonDown = true;
    m_input->sync();
    schedule(qMax(0, m_timings.buttonHold), [this] { releaseButton(); }, false);
}

quint32 Clickwardenwindow::ownClient(ChildPoswindow *sight) const
{
    // Any native window of this program tells its connection; one destroyed by another program
    // has none until it is made anew.
    for (const QWidget *window : {static_cast<const QWidget *>(sight), static_cast<const QWidget *>(this)}) {
        if (const quintptr id = window->internalWinId())
            return m_input->clientOf(id);
    }
    for (ChildPoswindow *other : {sightHigher1, sightHigher2, sightLower1, sightLower2}) {
        if (const quintptr id = other->internalWinId())
            return m_input->clientOf(id);
    }
    return 0;
}

void Clickwardenwindow::releaseButton()
{
    m_input->leftUp();
    m_buttonDown = false;
    m_input->sync();
    m_input->moveTo(m_pointerBeforeClick);
    m_input->sync();
    const PendingClick click = m_clicks.takeFirst();
    m_clickRunning = false;
    click.done();
    if (!m_clicks.isEmpty()) {
        startNextClick();
        return;
    }
    // What fell due during the click (a sight to show again) happens now.
    const QList<std::function<void()>> due = m_afterClick;
    m_afterClick.clear();
    for (const auto &action : due)
        action();
}

void Clickwardenwindow::schedule(int ms, std::function<void()> action, bool waitForClick)
{
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the sequence keeps its order and spacing.
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, timer, action, waitForClick] {
        m_sequenceTimers.removeAll(timer);
        timer->deleteLater();
        if (waitForClick && m_clickRunning) {
            m_afterClick.append(action);
            return;
        }
        action();
    });
    m_sequenceTimers.append(timer);
    timer->start(ms);
}

void Clickwardenwindow::cancelSequence(bool restoreSights)
{
    for (const QPointer<QTimer> &timer : qAsConst(m_sequenceTimers)) {
        if (timer) {
            timer->stop();
            timer->deleteLater();
        }
    }
    m_sequenceTimers.clear();
    // Never leave the button held down on the other program.
    if (m_buttonDown) {
        m_input->leftUp();
        m_buttonDown = false;
        m_input->sync();
        m_input->moveTo(m_pointerBeforeClick);
        m_input->sync();
    }
    m_clicks.clear();
    m_clickRunning = false;
    m_afterClick.clear();
    if (restoreSights) {
        for (ChildPoswindow *sight : qAsConst(m_hiddenForClick))
            showSight(sight);
    }
    m_hiddenForClick.clear();
    pendingHigher2 = false;
    pendingLower2 = false;
    m_sightAims.endOrder(Higher1);
    m_sightAims.endOrder(Lower1);
}

void Clickwardenwindow::stopWaiting()
{
    started = false;
    m_prompt = Prompt::None;
    showStateTexts();
    // Drops aim only while started.
    m_input->followMoves({});
}

void Clickwardenwindow::showPrompt(Prompt prompt)
{
    m_prompt = prompt;
    ui->label_Prompt->setText(promptText());
}

QString Clickwardenwindow::promptText() const
{
    switch (m_prompt) {
    case Prompt::None:
        return QString();
    case Prompt::Waiting:
        return m_input->isAvailable() ? tr("等待执行") : tr("此屏幕无法点击");
    case Prompt::Executed:
        return tr("执行成功");
    case Prompt::Failed:
        return tr("执行失败");
    }
    return QString();
}

void Clickwardenwindow::showStateTexts()
{
    ui->button_StartStop->setText(started ? tr("停止") : tr("启动"));
    ui->label_Prompt->setText(promptText());
}

void Clickwardenwindow::onBtnBoxClicked(QObject *button)
{
    for (int index = Higher1; index <= Lower2; ++index) {
        ChildPoswindow *candidate = sight(SightIndex(index));
        if (candidate->isButtonLeft(button)) {
            setSightFace(index, false);
            return;
        }
        if (candidate->isButtonRight(button)) {
            setSightFace(index, true);
            return;
        }
    }
}

void Clickwardenwindow::onBtnStartStopClicked()
{
    if (started) {
        stopWaiting();
        cancelSequence(true);
        m_sightAims.forgetAll();
        return;
    }
    started = true;
    m_prompt = Prompt::Waiting;
    showStateTexts();
    // What is under the crosshairs now is what the user aims at; a sight hidden for a click is
    // aimed where it comes back. Its moves from now on tell where the user drops it.
    QList<quintptr> shown;
    for (ChildPoswindow *sight : {sightHigher1, sightHigher2, sightLower1, sightLower2}) {
        std::optional<QPoint> shownAt;
        if (sight->isVisible())
            shownAt = shownOnDisplay(sight);
        else if (m_hiddenForClick.contains(sight) && m_shownAt.contains(sight))
            shownAt = m_shownAt.value(sight);
        if (shownAt)
            takeAim(sight, *shownAt);
        else
            m_sightAims.forget(indexOf(sight));
        if (sight->isVisible() && sight->internalWinId())
            shown << sight->internalWinId();
    }
    m_input->followMoves(shown);
    for (quintptr id : qAsConst(shown))
        m_input->takeMoves(id);
}

void Clickwardenwindow::takeAim(ChildPoswindow *sight, const QPoint &shownAt)
{
    const SightIndex index = indexOf(sight);
    const QPoint crosshair = sightTarget(shownAt, crosshairRight[index], screenScale(screenOf(sight)).factor);
    QList<quintptr> sights;
    for (ChildPoswindow *each : {sightHigher1, sightHigher2, sightLower1, sightLower2})
        sights << each->internalWinId();
    m_sightAims.aimAt(index, crosshair, sights);
}

void Clickwardenwindow::onSightsSettled()
{
    // Sights hidden and shown again for a click come back to where they were aimed; the last one
    // shown starts the timer again.
    if (m_clickRunning || !m_hiddenForClick.isEmpty())
        return;
    for (ChildPoswindow *sight : {sightHigher1, sightHigher2, sightLower1, sightLower2}) {
        if (!sight->isVisible())
            continue;
        if (const std::optional<QPoint> shownAt = shownOnDisplay(sight))
            m_shownAt.insert(sight, *shownAt);
    }
    aimUserDrops();
}

void Clickwardenwindow::aimUserDrops()
{
    if (!started) {
        m_input->followMoves({});
        return;
    }
    QList<quintptr> shown;
    for (ChildPoswindow *sight : {sightHigher1, sightHigher2, sightLower1, sightLower2}) {
        const quintptr id = sight->internalWinId();
        if (!id)
            continue;
        if (const std::optional<QPoint> drop = userDrop(m_input->takeMoves(id)))
            takeAim(sight, *drop);
        if (sight->isVisible())
            shown << id;
    }
    // A sight shown anew stands in a new frame of the window manager.
    m_input->followMoves(shown);
}

void Clickwardenwindow::onBtnPreservationClicked()
{
    thresholdHigher = lineEditHigher->text();
    thresholdLower = lineEditLower->text();
}

void Clickwardenwindow::onBtnCloseClicked()
{
    closeAssistant();
    hide();
}

void Clickwardenwindow::closeAssistant()
{
    stopWaiting();
    cancelSequence(false);
    m_sightAims.forgetAll();
    for (ChildPoswindow *sight : {sightHigher1, sightHigher2, sightLower1, sightLower2})
        hideSight(sight);
}

void Clickwardenwindow::onWindowDestroyedByDisplay()
{
    qWarning() << "ji dian shen shou: the window was destroyed by another program - the assistant is stopped";
    closeAssistant();
    hide();
    // Qt still holds the dead window; the next showing makes a new one.
    destroy();
}

void Clickwardenwindow::onWindowUnmappedByDisplay()
{
    // A window manager that starts anew maps every window again at once; only a window that stays
    // away is lost.
    const int lookAgainMs = 500;
    QTimer::singleShot(lookAgainMs, this, [this] {
        // Minimised, or on another workspace: the window manager keeps it for the user.
        if (!isVisible() || !m_input->isWithdrawn(internalWinId()))
            return;
        qWarning() << "ji dian shen shou: the window was taken off the screen by another program - the assistant is stopped";
        closeAssistant();
        hide();
    });
}

void Clickwardenwindow::onBtnMaxMinClicked()
{
    if (expanded) {
        ui->PlaceButton_narrow->setText(QString(QChar(0xf096)));
        resize(696, 80);
        expanded = false;
    } else {
        ui->PlaceButton_narrow->setText(QString(QChar(0xf068)));
        resize(696, 400);
        expanded = true;
    }
}

bool Clickwardenwindow::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::Move || event->type() == QEvent::Show)
        && qobject_cast<ChildPoswindow *>(watched))
        m_sightsSettle->start();
    if (event->type() == QEvent::MouseButtonPress) {
        const auto toggle = [this](ChildPoswindow *sight) {
            // One the display does not show (minimised, taken away) is brought back.
            if (sight->isVisible() && shownOnDisplay(sight))
                hideSight(sight);
            else
                showSight(sight);
        };
        if (watched == buttonHigher1) {
            toggle(sightHigher1);
        } else if (watched == buttonHigher2) {
            // Sight 2 is only ever shown together with sight 1.
            if (!sightHigher1->isVisible())
                hideSight(sightHigher2);
            else
                toggle(sightHigher2);
        } else if (watched == buttonLower1) {
            toggle(sightLower1);
        } else if (watched == buttonLower2) {
            if (!sightLower1->isVisible())
                hideSight(sightLower2);
            else
                toggle(sightLower2);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Clickwardenwindow::closeEvent(QCloseEvent *event)
{
    // However the window is closed (Alt+F4, the task bar), nothing stays armed behind it.
    closeAssistant();
    event->accept();
}

bool Clickwardenwindow::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    // The hit test of this platform runs in the WindowHitTestFilter made by the construction.
    return QMainWindow::nativeEvent(eventType, message, result);
}
