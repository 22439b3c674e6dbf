#pragma once

#include "ChildWidget.h"
#include "SubscribeItem.h"

#include <QList>
#include <QMap>
#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

class ContentWidget;
class QCheckBox;
class QGridLayout;
class QLabel;
class QMimeData;
class QNetworkAccessManager;
class QNetworkReply;
class SubscribeWidgetExtent;

// The expert tiles of one language area, or of "my subscriptions" (the user's experts, ordered by
// dragging), or of a search (tiles lent by the language grids). Ticking a tile changes the
// process-wide subscription values at once; storing them is the main window's business. Each
// grid has one window for the experts' column pages, made when a page is first opened.
// A language grid holds up to ExpertList::maxExpertsPerList tiles. No picture comes with the
// list: a tile asks for its own when it is first drawn, that is when it is first scrolled into
// view (also in the search results), and the grid fetches up to picturesAtOnce of them at once,
// the tiles still in view first, so that a slow picture holds up no other.
class SubscribeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SubscribeWidget(QWidget *parent = nullptr);

    // The tick of every tile from the subscription values; on the first start of a program
    // version, the default experts of the user's language are subscribed first (once per
    // process, only experts not subscribed yet) and itemSaveClicked asks the main window to store.
    void readSubscribeJson();
    // "My subscriptions" only: the subscribed experts of one area choice (0 all, then the areas
    // of the choice list), house sources first, in the order of the subscription list.
    void showMySubscribeItems(int area);
    // The grid's headings and its failure line in the current language.
    void retranslateLabels();
    // Replaces the manager of the list request and of the pictures (tests give their own).
    void setNetworkAccessManager(QNetworkAccessManager *manager);
    // The expert page window, made on first use.
    ContentWidget *pageWindow();

    QMap<QString, SubscribeItem> itemMap;
    QList<SubscribeItem> items;
    QList<SubscribeItem> collectedItems;
    QList<ChildWidget *> tiles;
    QList<ChildWidget *> draggableTiles;
    QList<QCheckBox *> checkBoxes;
    QStringList tileKeys;
    QStringList storedUserId;
    ContentWidget *expertPageWindow = nullptr;
    int sortCount = 0;
    int recommendedCount = 0;
    int scrollCount = 0;
    QGridLayout *grid = nullptr;
    QLabel *recommendedLabel = nullptr;
    QLabel *scrollLabel = nullptr;
    SubscribeWidgetExtent *extent = nullptr;
    ChildWidget *pressedTile = nullptr;
    QMimeData *dragMimeData = nullptr;
    QPoint pressPos;
    bool pressArmed = false;
    QNetworkAccessManager *imageManager = nullptr;
    QStringList storedLanguage;
    QStringList storedVersion;
    // The language grid has read its expert list; until then the main window posts no save, so
    // a failed start cannot replace the server's list by a shorter one.
    bool listLoaded = false;
    // The grid's key in the settings window: a language number, -1 "my subscriptions", -2 the
    // search results.
    int areaKey = 0;
    // Shows why the list is missing, in one line, while it is.
    QLabel *failureLabel = nullptr;
    // "My subscriptions" only: subscribed experts are left without a tile because a list has not
    // come; showMySubscribeItems then shows the failure line below the tiles.
    bool subscriptionsUnshown = false;

    static constexpr qint64 maxPictureBytes = 2 * 1024 * 1024;
    // The longest a picture may take, from its request to its last byte.
    static constexpr int pictureTimeLimitMs = 5000;
    // Pictures on their way at once for one grid: the connections a browser, and the grid's own
    // network access manager, open to one host.
    static constexpr int picturesAtOnce = 6;

    // Whether a tile lies at least partly inside the windows and scroll areas that hold it.
    static bool inView(const QWidget *tile);

signals:
    void itemClicked(QString tileName);
    void jsNeedShowContentWidget(QString newsId, QString language);
    void ShowSubSingalsWidget();
    void itemSaveClicked();

public slots:
    void showSubscribeSourceWindow(QString source);
    void childWidget(bool ticked, QCheckBox *box);
    void initAllItems();
    // Re-emits an article request of the expert page window as jsNeedShowContentWidget.
    void onNeedShowNewsDetail(QString newsId, QString language);

private slots:
    void onTimerTimeOut();
    void sortSubscribeItemList();
    // Fetches the next pictures drawn tiles wait for, tiles in view first, while fewer than
    // picturesAtOnce are on their way.
    void startDownloadImage();
    void onImageDownloadFinished(QNetworkReply *reply);
    // A tile of this grid (wherever it is shown) was drawn for the first time.
    void onPictureWanted(ChildWidget *tile);
    void setImageToSubscribeItem(int subscribeItemIndex, QPixmap &pixmap);
    void onListFailed(QString why);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    friend class TestExpertGrids;

    bool isMySubscriptions() const;
    // The drop of pressedTile at a point of the grid: its key moves to the place of the tile
    // there and the tiles are laid out in list order. False when no tile is there.
    bool moveDraggedTile(const QPoint &dropPos);
    // A fresh grid layout with the grid's alignment, margins and spacings.
    void replaceGrid();
    void openExpertPage(const QString &title, const QString &pageUrl);
    // The expert's page with the stored user id (read afresh); empty for a page that is not web.
    QUrl pageUrlForUser(const QString &pageUrl);

    QHash<QString, ChildWidget *> m_tileOf; // the latest tile made for a source key
    bool pictureOnItsWay(const ChildWidget *tile) const;

    // The tiles that have been drawn (so scrolled into view) and wait for their pictures, oldest
    // first, and those whose pictures are on their way, by request.
    QList<QPointer<ChildWidget>> pictureQueue;
    QHash<QNetworkReply *, QPointer<ChildWidget>> m_pictureReplies;
    bool m_downloadQueued = false;          // startDownloadImage is due at the next turn
    bool m_defaultsDone = false;
};
