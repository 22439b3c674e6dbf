/*
 * Shows the ticker in two side-by-side tables, one for the tag and one for the text, and keeps
 * them in step with a TickerModel. Each new message is parsed, put into the model, drawn by
 * showRows, timed by schedulePinExpiry and fitted to the window by updateTableView, in that order.
 * The pin timer later takes the same path through onTopNewsNeedToHide. Replies to the seed request
 * enter through finishedSlot, which feeds their items to updateTableWithNewMessage as ordinary
 * news. Clicks and tool tips read the table cells, not the model, so the hidden cells must match
 * the text beside them.
 */
#include "ToolBarWindow.h"
#include "DebugLog.h"
#include "ui_ToolBarWindow.h"

#include "IconFont.h"
#include "ServiceAddresses.h"
#include "ToolNewsRequest.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainterPath>
#include <QRegion>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <limits>

namespace {

// The seed request is a convenience: a server that does not answer must not leave a
// request hanging for the life of the window.
constexpr int toolNewsTimeoutMs = 15000;

const QChar glyphClose(IconGlyph::close);
const QChar glyphExpand(0xF063);     // arrow down: rows can be added
const QChar glyphCollapse(0xF062);   // arrow up

const QColor pinTagColour(255, 0, 0);
// Alpha 0 makes this fully transparent, so what lies behind the tag table shows through.
const QColor tagBackground(0, 170, 255, 0);
const QColor linkColour(0, 0, 255);
const QColor importantColour(255, 0, 0);
const QColor pinFill(255, 239, 237);

QFont cellFont()
{
    QFont font;
    font.setPointSize(10);
    return font;
}

} // namespace

ToolBarWindow::ToolBarWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::ToolBarWindow)
    , shownRows(TickerModel::RowCount)
    , shownRowValid(TickerModel::RowCount, false)
    , pinTimer(new QTimer(this))
    , networkManager(new QNetworkAccessManager(this))
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowOpacity(1);
    ui->setupUi(this);

    ui->tableWidget_2->setAttribute(Qt::WA_TranslucentBackground);
    // Mouse events pass through the tag table to what lies beneath it, so its cells are never
    // clicked or hovered themselves.
    ui->tableWidget_2->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without mouse tracking, cellEntered would come only while a button is held down, and the
    // tool tips depend on it.
    ui->tableWidget->setMouseTracking(true);
    setMouseTracking(true);

    // The ticker is rebuilt on every time-zone change; the font is registered once per process.
    const QFont glyphFont = iconFont(10);
    ui->button_close->setFont(glyphFont);
    ui->button_expand->setFont(glyphFont);
    ui->button_close->setText(glyphClose);
    ui->button_expand->setText(glyphExpand);

    // Columns 0 to 2 hold arrival, star and news id. They stay hidden but filled, because the
    // click and hover slots read the id from column 2.
    for (int column = 0; column < 3; ++column)
        ui->tableWidget->setColumnHidden(column, true);
    move(10, 10);
    // Taken from the form's first row, this replaces the default of 25 and is what updateTableView
    // multiplies to get the window height.
    rowHeight = ui->tableWidget->rowHeight(0);

    // The timer fires once for the nearest deadline; schedulePinExpiry arms it again while pins
    // remain.
    pinTimer->setSingleShot(true);
    connect(pinTimer, &QTimer::timeout, this, &ToolBarWindow::onTopNewsNeedToHide);
    connect(networkManager, &QNetworkAccessManager::finished, this, &ToolBarWindow::finishedSlot);
    connect(ui->button_expand, &QPushButton::clicked, this, &ToolBarWindow::onBtnExpandClicked);
    connect(ui->button_close, &QPushButton::clicked, this, &ToolBarWindow::onBtnCloseClicked);
    connect(ui->tableWidget, &QTableWidget::cellClicked, this, &ToolBarWindow::onTableCellClicked);
    connect(ui->tableWidget, &QTableWidget::cellEntered, this, &ToolBarWindow::onTableCellEntered);

    // All rows are drawn once before initTableView, which decides what to hide by reading the tag
    // cells made here.
    for (int i = 0; i < TickerModel::RowCount; ++i)
        showRow(i);
    initTableView();
    updateTableView();
}

ToolBarWindow::~ToolBarWindow()
{
    delete ui;
}

void ToolBarWindow::setTagColumnWidth(int width)
{
    ui->tableWidget_2->setMaximumWidth(width);
}

void ToolBarWindow::setPinDuration(int milliseconds)
{
    model.setPinDuration(milliseconds);
}

void ToolBarWindow::setClock(TickerModel::Clock clock)
{
    model.setClock(std::move(clock));
}

// This only hides rows and never shows one again; that is left to showRows, which follows the
// model's hidden flags.
void ToolBarWindow::initTableView()
{
    for (int i = 0; i < TickerModel::PinZoneRows; ++i) {
        const QTableWidgetItem *tag = ui->tableWidget_2->item(i, 0);
        if (tag && tag->text() == QLatin1String("--")) {
            qCDebug(ulqDebug) << i << "rowIndex";
            ui->tableWidget_2->setRowHidden(i, true);
            ui->tableWidget->setRowHidden(i, true);
        }
    }
}

// Builds new items for both tables; setItem takes ownership of them and deletes the ones they
// replace. A placeholder row keeps the default look and the tag "--", which initTableView looks
// for.
void ToolBarWindow::showRow(int index)
{
    const TickerRow &row = model.row(index);

    auto *tag = new QTableWidgetItem(QStringLiteral("--"));
    if (row.tag != TickerRow::Tag::Placeholder) {
        QColor tagColour = pinTagColour;
        if (row.tag == TickerRow::Tag::Category) {
            const TickerTag category = tickerTagForType(row.newsType);
            // A type without a word gets an empty tag, so tr() is never handed a null pointer.
            tag->setText(category.word ? tr(category.word) : QString());
            tagColour = category.colour;
        } else {
            tag->setText(tr("聚焦"));
        }
        // A category without a valid colour keeps the table's own text colour.
        if (tagColour.isValid())
            tag->setForeground(tagColour);
        tag->setFont(cellFont());
        tag->setTextAlignment(Qt::AlignCenter);
        tag->setBackground(tagBackground);
    }
    ui->tableWidget_2->setItem(index, 0, tag);

    ui->tableWidget->setItem(index, 0, new QTableWidgetItem(row.arrival));
    ui->tableWidget->setItem(index, 1, new QTableWidgetItem(row.star));
    ui->tableWidget->setItem(index, 2, new QTableWidgetItem(row.newsId));
    // Server text goes in as the item's plain display text: the view never reads it as
    // markup.
    auto *text = new QTableWidgetItem(row.text);
    if (row.tag != TickerRow::Tag::Placeholder) {
        text->setFont(cellFont());
        text->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        text->setBackground(row.fill == TickerRow::Fill::Pin ? pinFill : QColor(Qt::white));
        if (row.tone == TickerRow::Tone::Important)
            text->setForeground(importantColour);
        else if (row.tone == TickerRow::Tone::Link)
            text->setForeground(linkColour);
    }
    ui->tableWidget->setItem(index, 3, text);
    // Remember what was drawn, so that showRows can skip this row until the model's row differs.
    shownRows[index] = row;
    shownRowValid[index] = true;
}

void ToolBarWindow::showRows()
{
    for (int i = 0; i < TickerModel::RowCount; ++i) {
        if (!shownRowValid.at(i) || shownRows.at(i) != model.row(i))
            showRow(i);
        // Only the pin zone takes its visibility from the model. The news rows depend on
        // isExpanded and are handled in updateTableView.
        if (i < TickerModel::PinZoneRows) {
            ui->tableWidget_2->setRowHidden(i, model.isRowHidden(i));
            ui->tableWidget->setRowHidden(i, model.isRowHidden(i));
        }
    }
}

void ToolBarWindow::schedulePinExpiry()
{
    // The wait is 0 for an overdue pin, which fires on the next pass of the event loop, and
    // negative when there is none. Starting a running timer restarts it, so a call after each
    // change is enough.
    const qint64 wait = model.msUntilNextExpiry();
    if (wait < 0)
        pinTimer->stop();
    else
        pinTimer->start(static_cast<int>(qMin<qint64>(wait, std::numeric_limits<int>::max())));
}

void ToolBarWindow::updateTableWithNewMessage(QString newsJson, bool isNewsNeedTop)
{
    // Ids and languages are parallel lists, trimmed and appended together so that one index serves
    // both. Trimming four entries to three before one more is added keeps at most four.
    if (recentNewsLanguages.size() > 3) {
        recentNewsLanguages.removeFirst();
        if (!recentNewsIds.isEmpty())
            recentNewsIds.removeFirst();
    }

    const TickerParse parse = parseTickerItem(newsJson, timeZone);
    if (!parse.ok) {
        qCDebug(ulqDebug).noquote() << parse.logLine;
        return;
    }
    if (parse.item.remembersId) {
        recentNewsIds.append(parse.item.rememberedId);
        recentNewsLanguages.append(parse.item.language);
    }
    if (isNewsNeedTop)
        model.addPin(TickerRow::pin(parse.item, arrivalCount));
    else
        model.addNewsRow(TickerRow::news(parse.item, arrivalCount));
    showRows();
    schedulePinExpiry();
    updateTableView();
}

// The pin timer: every pin whose minute is over leaves the pin zone.
void ToolBarWindow::onTopNewsNeedToHide()
{
    // A timer may fire slightly early, and then nothing is due yet. The call to schedulePinExpiry
    // below runs either way and waits out the remainder.
    if (model.expireDuePins() > 0) {
        showRows();
        updateTableView();
    }
    schedulePinExpiry();
}

void ToolBarWindow::updateTableView()
{
    const int pinned = model.pinnedCount();
    // Changing the height leads to resizeEvent, which cuts the window's mask to the new size.
    setFixedHeight(tickerWindowHeight(pinned, rowHeight, isExpanded));
    // The newest news row is left out of this loop, so it stays visible when the window is
    // collapsed.
    for (int i = TickerModel::FirstNewsRow + 1; i < TickerModel::RowCount; ++i)
        ui->tableWidget->setRowHidden(i, !isExpanded);
    ui->label->setVisible(isExpanded || pinned > 0);
}

void ToolBarWindow::onTimeZoneChanged(QString offset)
{
    // The new shift applies to items parsed from now on; rows already in the model keep their
    // text.
    timeZone = timeZoneShiftFromText(offset);
}

void ToolBarWindow::onBtnExpandClicked()
{
    isExpanded = !isExpanded;
    ui->button_expand->setText(isExpanded ? glyphCollapse : glyphExpand);
    updateTableView();
}

void ToolBarWindow::onBtnCloseClicked()
{
    // The window does not hide itself here; whoever is connected to the signal decides.
    emit toolBarWindowNeedHide();
}

void ToolBarWindow::onToolBarWindowNeedHide()
{
    onBtnCloseClicked();
}

void ToolBarWindow::onTableCellClicked(int row, int column)
{
    if (column != 3)
        return;
    const QTableWidgetItem *idItem = ui->tableWidget->item(row, 2);
    if (!idItem || idItem->text() == QLatin1String("--"))
        return;
    const QString newsId = idItem->text();
    // Searching from the end picks the latest language if an id came twice. An id already trimmed
    // from the list is still opened, with an empty language.
    const int at = recentNewsIds.lastIndexOf(newsId);
    emit toolBarNeedOpenContent(newsId, at >= 0 ? recentNewsLanguages.value(at) : QString());
}

void ToolBarWindow::onTableCellEntered(int row, int column)
{
    if (column != 3)
        return;
    const QTableWidgetItem *idItem = ui->tableWidget->item(row, 2);
    const QTableWidgetItem *textItem = ui->tableWidget->item(row, 3);
    const bool clickable = idItem && idItem->text() != QLatin1String("--");
    ui->tableWidget->setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QToolTip::setFont(cellFont());
    // Tool tips take rich text: escape the server's text so it shows as written.
    const QString text = textItem ? textItem->text() : QString();
    QToolTip::showText(QCursor::pos(), Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal),
                       ui->tableWidget);
}

void ToolBarWindow::requestToolNews(QString subscriptionJson, QString newsTypesJson, int lang)
{
    QNetworkRequest request(toolNewsUrl(ServiceAddresses::accountServer(), subscriptionJson,
                                        newsTypesJson, lang));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // On timeout the request is aborted and reaches finishedSlot as an error, like any other
    // failed reply.
    request.setTransferTimeout(toolNewsTimeoutMs);
    networkManager->get(request);
}

void ToolBarWindow::finishedSlot(QNetworkReply *reply)
{
    // Deletion is deferred to the event loop, so the reply can still be read below and each early
    // return is covered.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qWarning() << "//ToolBarWindow->finishedSlot->NoError:" << reply->errorString();
        return;
    }
    QStringList items;
    QString error;
    if (!parseToolNewsReply(reply->readAll(), &items, &error)) {
        qWarning().noquote() << "ToolBarWindow: /gettoolnews reply ignored:" << error;
        return;
    }
    // The first item of the reply is the newest: it is added last, so it ends on top.
    for (int i = items.size() - 1; i >= 0; --i)
        updateTableWithNewMessage(items.at(i), false);
}

void ToolBarWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        isDragging = true;
        dragPosition = event->globalPos();
        event->accept();
        return;
    }
    QMainWindow::mousePressEvent(event);
}

void ToolBarWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (isDragging) {
        // dragPosition is the last cursor position, not an offset in the window. From window (10,
        // 10), a cursor going from (100, 50) to (105, 48) moves the window to (15, 8), and the
        // next step is measured from there.
        move(pos() + event->globalPos() - dragPosition);
        dragPosition = event->globalPos();
        event->accept();
        return;
    }
    QMainWindow::mouseMoveEvent(event);
}

void ToolBarWindow::mouseReleaseEvent(QMouseEvent *event)
{
    isDragging = false;
    QApplication::restoreOverrideCursor();
    update();
    QMainWindow::mouseReleaseEvent(event);
}

void ToolBarWindow::changeEvent(QEvent *event)
{
    // A new language changes no model row, so the comparison in showRows would find nothing to
    // redraw. Clearing the flags makes it rebuild each row.
    if (event->type() == QEvent::LanguageChange)
        shownRowValid.fill(false);
    QMainWindow::changeEvent(event);
}

void ToolBarWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), 2, 2);
    // A mask does not follow the window's size, so it is cut again on each resize; the 2-pixel
    // radius rounds the corners.
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
}
