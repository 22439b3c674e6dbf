/*
 * Runs one grid of expert tiles: it builds them from a loaded list, fetches their pictures, keeps
 * the subscription list and opens an expert's page on a click. When the list arrives, itemMap is
 * sorted into items and each item gets a tile; a tile asks for its picture when drawn, and a queue
 * with a bounded number of requests answers. Ticking, dragging and the stored defaults all change
 * subscribedSourceNames, whose order is the order of the tiles in "my subscriptions". That grid
 * builds its tiles hidden and shows them only through showMySubscribeItems().
 */
#include "SubscribeWidget.h"

#include "ChildWidget.h"
#include "ContentWidget.h"
#include "DebugLog.h"
#include "ExpertGridLayout.h"
#include "ExpertPictures.h"
#include "Globals.h"
#include "NetworkCookie.h"
#include "ReplyTimeLimit.h"
#include "Settings.h"
#include "SubscribeWidgetExtent.h"

#include <QCheckBox>
#include <QDebug>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QWebPage>
#include <QWebView>

#include <algorithm>

namespace {

// A tile's object name is this prefix and its source key. The key is read back from the name, and
// tiles are looked up by it, so names must keep this form.
const QString tilePrefix = QStringLiteral("childItemByKey_");
const QString dragText = QStringLiteral("SubscribeWidgetDrag");
const QString hotspotFormat = QStringLiteral("application/x-hotspot");

QString keyOfTile(const QObject *tile)
{
    const QString name = tile->objectName();
    return name.startsWith(tilePrefix) ? name.mid(tilePrefix.size()) : QString();
}

// The language number of an area choice of "my subscriptions"; -1 for all languages.
int areaLanguage(int area)
{
    // Areas 1 and 2 are one above their language number, 3 and 4 are swapped, and from 5 on the
    // two numbers agree.
    switch (area) {
    case 0:
        return -1;
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 4;
    case 4:
        return 3;
    default:
        return area;
    }
}

} // namespace

SubscribeWidget::SubscribeWidget(QWidget *parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    QFont labelFont(QStringLiteral("Trebuchet MS"));
    labelFont.setPointSize(10);
    recommendedLabel = new QLabel(this);
    recommendedLabel->setFont(labelFont);
    scrollLabel = new QLabel(this);
    scrollLabel->setFont(labelFont);
    scrollLabel->setWordWrap(true);
    // Shown once the first build places them; the search grid never does.
    recommendedLabel->hide();
    scrollLabel->hide();
    failureLabel = new QLabel(this);
    failureLabel->setFont(labelFont);
    failureLabel->setWordWrap(true);
    failureLabel->hide();
    retranslateLabels();
    pressArmed = false;
    // Serves until setNetworkAccessManager() hands in another one for both pictures and list.
    imageManager = new QNetworkAccessManager(this);

    grid = new ExpertGridLayout(this);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setHorizontalSpacing(35);
    grid->setVerticalSpacing(27);
    grid->setContentsMargins(40, 15, 40, 3);

    // Shown only when the settings window shows its area (showAreaWidget): a page that shows
    // for the first time would otherwise show, lay out and draw every grid's tiles at once,
    // thousands of them, before the window hides all grids but one.
    hide();

    extent = new SubscribeWidgetExtent(itemMap, this);
    connect(extent, &SubscribeWidgetExtent::iteminitAllItems, this, &SubscribeWidget::sortSubscribeItemList);
    connect(extent, &SubscribeWidgetExtent::listFailed, this, &SubscribeWidget::onListFailed);
    sortCount = 0;
    Settings &settings = Settings::shared();
    storedLanguage = settings.storedValues({Settings::Language});
    storedVersion = settings.storedValues({Settings::StatisticsVersion});
}

void SubscribeWidget::retranslateLabels()
{
    recommendedLabel->setText(tr("\n推荐订阅"));
    scrollLabel->setText(tr("专家滚动（任何专家有新的观点或评论就会前置在专家滚动）"));
    failureLabel->setText(tr("专家列表暂时无法加载，稍后再打开此区域即可重试。"));
}

void SubscribeWidget::setNetworkAccessManager(QNetworkAccessManager *manager)
{
    imageManager = manager;
    extent->listManager = manager;
}

bool SubscribeWidget::isMySubscriptions() const
{
    return areaKey == -1;
}

ContentWidget *SubscribeWidget::pageWindow()
{
    // Fourteen grids each own a page window; making them when first needed keeps the start
    // light.
    if (!expertPageWindow) {
        expertPageWindow = new ContentWidget(nullptr, true);
        connect(expertPageWindow, &ContentWidget::jsNeedCalledExternContentWidget, this,
                &SubscribeWidget::onNeedShowNewsDetail);
        // The page window has no parent, so nothing else here would delete it together with the
        // grid.
        connect(this, &QObject::destroyed, expertPageWindow, &QObject::deleteLater);
    }
    return expertPageWindow;
}

void SubscribeWidget::onListFailed(QString why)
{
    Q_UNUSED(why)
    if (!listLoaded) {
        // Only before the first list has come: a later failure leaves the tiles already shown as
        // they are.
        grid->addWidget(failureLabel, 0, 0, 1, 3);
        failureLabel->show();
    }
}

void SubscribeWidget::sortSubscribeItemList()
{
    listLoaded = true;
    failureLabel->hide();
    items = ExpertList::itemsInOrder(itemMap);
    // The items are renewed with every list, but the tiles are built for the first one only.
    if (sortCount == 0)
        initAllItems();
    ++sortCount;
}

void SubscribeWidget::initAllItems()
{
    // New items are taken to follow those that already have tiles. tileKeys, checkBoxes and tiles
    // grow together, so one position means the same expert in all three.
    const int first = tiles.size();
    QStringList subdefaults;
    for (int i = first; i < items.size(); ++i) {
        const SubscribeItem &item = items.at(i);
        auto *tile = new ChildWidget(this);
        tile->setExpert(item.source, item.title);
        tile->pictureUrl = item.imageMinUrl;
        connect(tile, &ChildWidget::changCheckBox, this, &SubscribeWidget::childWidget);
        connect(tile, &ChildWidget::pictureWanted, this, &SubscribeWidget::onPictureWanted);
        // Presses on the picture and the frame reach the tile; those on the box stay with the box.
        tile->installEventFilter(this);
        tileKeys << item.source;
        checkBoxes << tile->checkBox;
        tiles << tile;
        // This record still finds a tile after it has moved to another parent, where findChild()
        // on this grid would not.
        m_tileOf.insert(item.source, tile);
        subdefaults << item.subdefault;
        tile->hide();
    }

    // "My subscriptions" keeps its tiles hidden and out of the layout until showMySubscribeItems()
    // chooses among them.
    if (!isMySubscriptions()) {
        if (first == 0)
            grid->addWidget(recommendedLabel, 0, 0, 1, 3);
        const ExpertList::FirstLayout layout = ExpertList::firstLayout(subdefaults);
        recommendedCount = layout.recommendedCount;
        scrollCount = layout.scrollCount;
        recommendedLabel->setVisible(recommendedCount != 0);
        grid->addWidget(scrollLabel, layout.scrollLabelRow, 0, 1, 3);
        scrollLabel->setVisible(scrollCount != 0);
        for (int i = 0; i < layout.tiles.size(); ++i) {
            const ExpertList::Cell cell = layout.tiles.at(i);
            if (cell.row < 0)
                continue;
            // The layout was worked out for the new items alone, so its position i is tile first +
            // i.
            ChildWidget *tile = tiles.at(first + i);
            grid->addWidget(tile, cell.row, cell.column);
            tile->show();
        }
    }
    // No picture is fetched here: each tile asks for its own when it is first drawn.
}

bool SubscribeWidget::inView(const QWidget *tile)
{
    if (!tile || !tile->isVisible())
        return false;
    QRect area = tile->rect();
    // Carries the tile's rectangle up through its parents and clips it by each, so a tile scrolled
    // out of an ancestor comes out empty although isVisible() is true. A tile 100 high at y 500 in
    // a grid scrolled to y -300 lies at y 200: outside a view 150 high, inside one of 250.
    for (const QWidget *w = tile; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        area.translate(w->pos());
        area &= w->parentWidget()->rect();
        if (area.isEmpty())
            return false;
    }
    return true;
}

void SubscribeWidget::onPictureWanted(ChildWidget *tile)
{
    pictureQueue << tile;
    // Drawing is no place to send requests from; a scroll draws many tiles in one go.
    if (m_pictureReplies.size() < picturesAtOnce && !m_downloadQueued) {
        // The flag lets all requests of one drawing share a single call. When every slot is busy
        // no call is needed, as the next finished reply starts the queue again.
        m_downloadQueued = true;
        QTimer::singleShot(0, this, &SubscribeWidget::startDownloadImage);
    }
}

void SubscribeWidget::startDownloadImage()
{
    m_downloadQueued = false;
    // Drops tiles deleted while they waited, those that have their picture by now and those being
    // fetched. No null pointer is left, so the loop below may use its tiles unchecked.
    pictureQueue.erase(std::remove_if(pictureQueue.begin(), pictureQueue.end(),
                                      [this](const QPointer<ChildWidget> &tile) {
                                          return !tile || tile->hasPicture() || pictureOnItsWay(tile);
                                      }),
                       pictureQueue.end());
    while (m_pictureReplies.size() < picturesAtOnce && !pictureQueue.isEmpty()) {
        // The tiles still in view first: a user who scrolled far sees the pictures where the
        // view is, and those passed on the way come after.
        const auto inViewNow = std::find_if(pictureQueue.begin(), pictureQueue.end(),
                                            [](const QPointer<ChildWidget> &tile) { return inView(tile); });
        // Looked for anew for each free slot; with no waiting tile in view, the one that has
        // waited longest is taken.
        const QPointer<ChildWidget> tile =
            pictureQueue.takeAt(inViewNow != pictureQueue.end() ? int(inViewNow - pictureQueue.begin()) : 0);
        QNetworkReply *reply = imageManager->get(QNetworkRequest{QUrl(tile->pictureUrl)});
        m_pictureReplies.insert(reply, tile);
        // A server that sends a picture slowly holds up that tile, and one of the grid's
        // requests, for this long at most.
        ReplyTimeLimit::start(reply, pictureTimeLimitMs);
        // The announced total stops an oversized picture early; the received count catches one
        // whose size is not announced, where total is -1. The abort ends in the finished handler,
        // which frees the slot.
        connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
            if (received > maxPictureBytes || total > maxPictureBytes)
                reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply] { onImageDownloadFinished(reply); });
    }
}

bool SubscribeWidget::pictureOnItsWay(const ChildWidget *tile) const
{
    // A plain search will do, because startDownloadImage() keeps the replies to picturesAtOnce.
    for (const QPointer<ChildWidget> &waiting : m_pictureReplies)
        if (waiting == tile)
            return true;
    return false;
}

void SubscribeWidget::onImageDownloadFinished(QNetworkReply *reply)
{
    if (!m_pictureReplies.contains(reply))
        return;
    // Taking the reply out frees its slot and makes a second call for the same reply return above.
    // The tile may have been deleted meanwhile and is then null.
    const QPointer<ChildWidget> tile = m_pictureReplies.take(reply);
    // Asked before error(), because a reply aborted at its limit carries an error as well and
    // would be logged as an ordinary failure.
    if (ReplyTimeLimit::passed(reply)) {
        qWarning().noquote() << "SubscribeWidget->onImageDownloadFinished" << reply->url().toString()
                             << QStringLiteral("not whole within %1 ms: the tile stays without its picture")
                                    .arg(pictureTimeLimitMs);
    } else if (reply->error() != QNetworkReply::NoError) {
        qWarning() << "SubscribeWidget->onImageDownloadFinished" << reply->errorString();
    } else if (tile) {
        QString why;
        const QByteArray picture = ExpertPictures::compact(reply->read(maxPictureBytes + 1),
                                                           ChildWidget::pictureArea().size(), &why);
        if (picture.isEmpty())
            qWarning() << "SubscribeWidget->onImageDownloadFinished" << tile->pictureUrl << why;
        else
            tile->setPicture(picture);
    }
    reply->deleteLater();
    // Passes the freed slot on after failures too, or tiles waiting in the queue would stay there
    // until another one asks.
    startDownloadImage();
    emit ShowSubSingalsWidget();
}

void SubscribeWidget::setImageToSubscribeItem(int subscribeItemIndex, QPixmap &pixmap)
{
    if (subscribeItemIndex < 0 || subscribeItemIndex >= items.size())
        return;
    // Found through the grid's own record of its tiles, so a tile lent to the search grid gets
    // its picture as well.
    ChildWidget *tile = m_tileOf.value(items.at(subscribeItemIndex).source);
    if (tile)
        tile->setPicture(ExpertPictures::compact(pixmap.toImage(), ChildWidget::pictureArea().size()));
}

// Keeps the two records of the subscriptions in step: the JSON object by key, and the list that
// holds their order. With a, b in the list, ticking c gives c, a, b.
void SubscribeWidget::childWidget(bool ticked, QCheckBox *box)
{
    if (!box || !checkBoxes.contains(box))
        return;
    const QString key = keyOfTile(box->parent());
    if (key.isEmpty())
        return;
    if (ticked) {
        subscribedSources.insert(key, key);
        subscribedSourceNames = ExpertList::withTicked(subscribedSourceNames, key);
    } else {
        subscribedSources.remove(key);
        subscribedSourceNames = ExpertList::withUnticked(subscribedSourceNames, key);
    }
}

// Brings the boxes in line with the subscriptions. Before that, once and only when no statistics
// version is stored, it subscribes to the default experts of the stored language, which needs the
// list to be loaded.
void SubscribeWidget::readSubscribeJson()
{
    if (storedVersion.value(0).isEmpty() && listLoaded && !m_defaultsDone) {
        // Set before the signal below, so that a handler calling back in here does not add the
        // defaults again.
        m_defaultsDone = true;
        storedVersion = Settings::shared().storedValues({Settings::StatisticsVersion});
        const int language = storedLanguage.value(0).toInt();
        for (const SubscribeItem &item : qAsConst(items)) {
            if (item.sub != QLatin1String("1") || item.lnumber != language || subscribedSourceNames.contains(item.source))
                continue;
            subscribedSources.insert(item.source, item.source);
            // Appended, so the defaults keep the server's order; ticking puts a key first instead.
            subscribedSourceNames << item.source;
        }
        // Sent once, after both records hold all defaults.
        emit itemSaveClicked();
    }

    // The grid's own boxes, also those lent to the search grid.
    for (QCheckBox *box : qAsConst(checkBoxes))
        box->setChecked(false);
    qCDebug(ulqDebug) << "Read From SubscribeJson:" << QJsonDocument(subscribedSources).toJson(QJsonDocument::Compact);
    for (const QString &key : qAsConst(subscribedSourceNames)) {
        const QString value = subscribedSources.value(key).toString();
        // A name without an entry in the JSON object has no value and ticks nothing.
        if (value.isEmpty() || value == alwaysSubscribedSource)
            continue;
        ChildWidget *tile = m_tileOf.value(value);
        if (tile)
            tile->checkBox->setChecked(true);
    }
}

bool SubscribeWidget::eventFilter(QObject *watched, QEvent *event)
{
    static const QRegularExpression tileName(
        QRegularExpression::anchoredPattern(QStringLiteral("childItemByKey_[A-Za-z0-9_]+")));
    // Every event of every tile passes here (each drawing of each tile): the kind is looked at
    // before the name.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return QWidget::eventFilter(watched, event);
    auto *tile = qobject_cast<ChildWidget *>(watched);
    // Handles only keys made of ASCII letters, digits and underscores; the events of other tiles
    // go on unchanged.
    if (!tile || !tileName.match(tile->objectName()).hasMatch())
        return QWidget::eventFilter(watched, event);

    // Clicks the box turned down (another button) still belong to the box: they neither drag
    // nor open the page.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
        || event->type() == QEvent::MouseMove) {
        // The position and the box's geometry are both in the tile's coordinates, because the box
        // is a child of the tile.
        if (tile->checkBox->geometry().contains(static_cast<QMouseEvent *>(event)->pos()))
            return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        pressedTile = tile;
        pressArmed = true;
        pressPos = tile->mapFromGlobal(mouse->globalPos());
        // A press that led to no drag leaves its data behind. Once a drag has taken the data the
        // pointer is null, so nothing is deleted twice.
        delete dragMimeData;
        dragMimeData = new QMimeData;
        // dropEvent() knows a tile drag by this text.
        dragMimeData->setText(dragText);
        dragMimeData->setData(hotspotFormat,
                              QByteArray::number(pressPos.x()) + ' ' + QByteArray::number(pressPos.y()));
        break;
    }
    case QEvent::MouseMove:
        // The first move after a press starts the drag, in grids that have draggable tiles. Later
        // moves do nothing, as the data is handed over by then and onTimerTimeOut() returns.
        if (pressArmed && !draggableTiles.isEmpty())
            onTimerTimeOut();
        break;
    case QEvent::MouseButtonRelease: {
        // A key missing from itemMap gives an empty item, and with it no page to open.
        const SubscribeItem item = itemMap.value(keyOfTile(tile));
        if (item.pageUrl.isEmpty())
            break;
        pressArmed = false;
        emit itemClicked(tile->objectName());
        openExpertPage(tile->title(), item.pageUrl);
        break;
    }
    default:
        break;
    }
    // The tile still gets the event; the filter only listens.
    return false;
}

QUrl SubscribeWidget::pageUrlForUser(const QString &pageUrl)
{
    // Read afresh for each page, so a changed user id counts from the next page on.
    storedUserId = Settings::shared().storedValues({Settings::UserId});
    return ExpertList::expertPageUrl(pageUrl, storedUserId.value(0));
}

void SubscribeWidget::openExpertPage(const QString &title, const QString &pageUrl)
{
    const QUrl url = pageUrlForUser(pageUrl);
    if (url.isEmpty())
        return;
    ContentWidget *window = pageWindow();
    window->setWindowTitle(title);
    // Set before the load, so that the first request already carries the cookie.
    window->cookieJar->setCookies({timeZoneCookie(timeZoneCookieValue)}, url);
    QWebView *view = window->pageView();
    QNetworkAccessManager *pageManager = view->page()->networkAccessManager();
    // The window is used again for later pages, so its jar is handed over only the first time.
    if (pageManager->cookieJar() != window->cookieJar) {
        pageManager->setCookieJar(window->cookieJar);
        window->cookieJar->setParent(window); // the window keeps owning its jar
    }
    view->page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    view->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    view->load(url);
    window->show();
    window->activateWindow();
    window->raise();
}

void SubscribeWidget::onTimerTimeOut()
{
    if (!pressedTile || !dragMimeData)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(dragMimeData);
    // Cleared before exec(), which runs its own event loop until the drop: a move or press
    // arriving meanwhile must neither start a second drag with this data nor delete it.
    dragMimeData = nullptr; // the drag owns it now
    drag->setPixmap(pressedTile->grab());
    drag->setHotSpot(pressPos);
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

void SubscribeWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else if (event->source()) {
        // The drag comes from another widget of this program, such as a second grid.
        event->acceptProposedAction();
    } else {
        // Another program's text: taken as a copy, and it changes nothing.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void SubscribeWidget::dropEvent(QDropEvent *event)
{
    pressArmed = false;
    if (!event->source()) {
        // Another program's text: taken as a copy, and it changes nothing.
        if (event->mimeData()->hasText()) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->ignore();
        }
        return;
    }
    // The pressed tile must be one of this grid's draggable ones, so a tile dragged over from
    // another grid is turned down.
    if (!event->mimeData()->hasText() || !draggableTiles.contains(pressedTile)) {
        event->ignore();
        return;
    }
    // Other text dragged within the program is accepted but moves nothing.
    if (event->mimeData()->text() != dragText) {
        event->acceptProposedAction();
        return;
    }
    if (!moveDraggedTile(event->pos())) {
        event->ignore();
        return;
    }
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

// Finds the tile under the drop, moves the dragged key to that tile's place in the subscription
// list and lays the tiles out again. False, with nothing changed, when the drop hits no tile.
bool SubscribeWidget::moveDraggedTile(const QPoint &dropPos)
{
    ChildWidget *target = nullptr;
    for (ChildWidget *tile : findChildren<ChildWidget *>()) {
        // findChildren() also looks inside nested widgets, whose geometry is in other coordinates
        // than dropPos.
        if (!tile->isVisible() || tile->parentWidget() != this)
            continue;
        QRect area = tile->geometry();
        // Six pixels of the gap to the right and below count as the tile: one at x 40, 100 wide,
        // takes drops from x 40 to 145. A drop in the rest of the gap moves nothing.
        area.setWidth(area.width() + 6);
        area.setHeight(area.height() + 6);
        if (area.contains(dropPos)) {
            target = tile;
            break;
        }
    }
    if (!target)
        return false;
    const int from = subscribedSourceNames.indexOf(keyOfTile(pressedTile));
    const int to = subscribedSourceNames.indexOf(keyOfTile(target));
    qCDebug(ulqDebug) << "drop onto" << keyOfTile(target);
    qCDebug(ulqDebug) << "tiles" << tiles.size() << "from" << from << "to" << to;
    // A key that is not in the list has position -1; the list then stays as it is, and the tiles
    // are merely laid out again.
    subscribedSourceNames = ExpertList::withMoved(subscribedSourceNames, from, to);

    replaceGrid();
    int placed = 0;
    for (const QString &key : qAsConst(subscribedSourceNames)) {
        auto *tile = key.isEmpty() ? nullptr : findChild<ChildWidget *>(tilePrefix + key);
        if (!tile)
            continue;
        // Counts the tiles placed, not the keys, so keys without a tile leave no hole. With 4
        // placed, the next goes to row 1, column 1.
        grid->addWidget(tile, placed / 3, placed % 3);
        tile->show();
        ++placed;
    }
    return true;
}

// Starts with an empty layout of the same spacing and margins, so that no cell of the old order
// remains. The tiles stay children of this widget and keep their visibility; the caller places
// them again.
void SubscribeWidget::replaceGrid()
{
    const int horizontal = grid->horizontalSpacing();
    const int vertical = grid->verticalSpacing();
    const QMargins margins = grid->contentsMargins();
    // A widget takes a new layout only when it has none, so the old one goes first. Deleting a
    // layout does not delete its widgets.
    delete grid;
    grid = new ExpertGridLayout(this);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setHorizontalSpacing(horizontal);
    grid->setVerticalSpacing(vertical);
    grid->setContentsMargins(margins);
}

void SubscribeWidget::showMySubscribeItems(int area)
{
    // Puts the collected experts in itemMap, where the language check below and a click on a tile
    // look them up.
    for (const SubscribeItem &item : qAsConst(collectedItems))
        itemMap.insert(item.source, item);
    recommendedLabel->hide();
    scrollLabel->hide();
    const int language = areaLanguage(area);

    const QList<ChildWidget *> ownTiles = findChildren<ChildWidget *>();
    // All are hidden first, so that those of another language or no longer subscribed stay away
    // when the chosen ones are shown again.
    for (ChildWidget *tile : ownTiles) {
        tile->checkBox->setChecked(true);
        tile->hide();
    }

    int front = 0;
    for (const QString &list : {ownSourceNameList, newsCommentSourceList}) {
        const QStringList houseKeys = list.split(QLatin1Char(','));
        for (int i = 0; i < houseKeys.size(); ++i) {
            if (i == 2) // the same key as row 0
                continue;
            const int at = subscribedSourceNames.indexOf(houseKeys.at(i));
            if (at < 0)
                continue;
            // Each house key found moves behind those moved before it. With x, h2, h1 in the list
            // and house keys h1, h2, the order becomes h1, x, h2 and then h1, h2, x. The new order
            // stays in the subscription list.
            subscribedSourceNames.removeAt(at);
            subscribedSourceNames.insert(front++, houseKeys.at(i));
        }
    }

    replaceGrid();
    int placed = 0;
    for (const QString &key : qAsConst(subscribedSourceNames)) {
        if (key.isEmpty())
            continue;
        auto *tile = findChild<ChildWidget *>(tilePrefix + key);
        if (!tile)
            continue;
        // A negative language lets all through. A key without an item counts as language 0, the
        // default of an empty item.
        if (language >= 0 && itemMap.value(key).lnumber != language)
            continue;
        grid->addWidget(tile, placed / 3, placed % 3);
        tile->show();
        ++placed;
    }
    // Never an empty grid without a word: the experts whose list has not come are missing.
    if (subscriptionsUnshown) {
        // The first row below the tiles, rounded up: 4 tiles fill rows 0 and 1 and the message
        // goes to row 2; without tiles it is in row 0.
        grid->addWidget(failureLabel, (placed + 2) / 3, 0, 1, 3);
        failureLabel->show();
    } else {
        failureLabel->hide();
    }
}

void SubscribeWidget::showSubscribeSourceWindow(QString source)
{
    for (const SubscribeItem &item : qAsConst(items)) {
        if (item.source != source)
            continue;
        const QUrl url = pageUrlForUser(item.pageUrl);
        if (url.isEmpty())
            continue;
        ContentWidget *window = pageWindow();
        window->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        // Must follow setWindowFlags(), which hides a window that is already showing.
        window->show();
        window->resize(800, 600);
        window->pageView()->load(url);
    }
}

void SubscribeWidget::onNeedShowNewsDetail(QString newsId, QString language)
{
    emit jsNeedShowContentWidget(newsId, language);
}
