#include "ChildWidget.h"

#include "ExpertPictures.h"

#include <QCheckBox>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

namespace {

constexpr int titlePointSize = 9;
const QColor frameColour(200, 200, 200);

// The frame around the picture area, and the one around the box, drawn by the tile (the box's
// own style sheet used to draw the second; a style sheet per tile costs kilobytes).
const QRect pictureFrame(0, 0, ChildWidget::tileWidth, 95);
const QRect boxFrame(0, 95, ChildWidget::tileWidth, 30);
// The box inside its frame: 1 pixel of border, and 5 more to the left.
const QRect boxPlace = boxFrame.adjusted(6, 1, -1, -1);

// The room the box gives its text. The same for every box of a style, font and width, so it is
// taken once: asking the style for it of each box would cost each box its polish at once.
int textRoom(QCheckBox *box)
{
    static QHash<QString, int> known;
    const QString key = QString::number(quintptr(box->style())) + QLatin1Char('/') + box->font().key()
                        + QLatin1Char('/') + QString::number(box->width());
    auto found = known.constFind(key);
    if (found != known.constEnd())
        return found.value();
    QStyleOptionButton option;
    option.initFrom(box);
    const int room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    known.insert(key, room);
    return room;
}

} // namespace

ChildWidget::ChildWidget(QWidget *parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    setFixedSize(tileWidth, tileHeight);
    // The picture and its frame open the expert's page.
    setCursor(Qt::PointingHandCursor);

    checkBox = new QCheckBox(this);
    checkBox->setGeometry(boxPlace);
    checkBox->setCursor(Qt::ArrowCursor);
    QFont boxFont(QStringLiteral("微软雅黑"));
    boxFont.setPointSize(titlePointSize);
    checkBox->setFont(boxFont);

    checkBox->installEventFilter(this);

    // The box's own click: a release off the box, or with another button, changes nothing, so it
    // must not subscribe either.
    connect(checkBox, &QCheckBox::clicked, this, [this](bool ticked) { emit changCheckBox(ticked, checkBox); });
}

void ChildWidget::setExpert(const QString &source, const QString &title)
{
    const QString name = QStringLiteral("childItemByKey_") + source;
    setObjectName(name);
    checkBox->setObjectName(name + QStringLiteral("_checkBox"));
    m_title = title;
    // Put in the box, fitted, when the box is first drawn (fitTitle): measuring text is the
    // dearest part of a tile, and a grid makes hundreds of tiles at once, most of them never
    // seen. Until then the box holds no text.
    m_titleFitted = false;
    checkBox->setText(QString());
    checkBox->setAccessibleName(title);
    // The title comes from the server: a tool tip takes text that looks like markup as markup.
    checkBox->setToolTip(Qt::convertFromPlainText(title, Qt::WhiteSpaceNormal));
}

void ChildWidget::fitTitle()
{
    if (m_titleFitted)
        return;
    m_titleFitted = true;
    QString shown = shownTitle(m_title, checkBox->fontMetrics(), textRoom(checkBox));
    // Titles longer than the tile is wide take a second line rather than losing their end; two
    // lines fit the box's height one point smaller.
    if (shown.contains(QLatin1Char('\n'))) {
        QFont smaller = checkBox->font();
        smaller.setPointSize(titlePointSize - 1);
        checkBox->setFont(smaller);
        shown = shownTitle(m_title, checkBox->fontMetrics(), textRoom(checkBox));
    }
    checkBox->setText(shown);
}

bool ChildWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == checkBox && event->type() == QEvent::Paint)
        fitTitle();
    return QWidget::eventFilter(watched, event);
}

void ChildWidget::setPicture(const QByteArray &compact)
{
    m_picture = compact;
    m_pictureKey = ExpertPictures::newKey();
    update(pictureArea());
}

QPixmap ChildWidget::picture() const
{
    return m_picture.isEmpty() ? QPixmap() : ExpertPictures::pixmap(m_pictureKey, m_picture);
}

void ChildWidget::paintEvent(QPaintEvent *event)
{
    // Drawn, so in view: the first time, the picture is fetched.
    if (!m_pictureAsked && m_picture.isEmpty()) {
        m_pictureAsked = true;
        emit pictureWanted(this);
    }
    QPainter painter(this);
    painter.setPen(frameColour);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(pictureFrame.adjusted(0, 0, -1, -1));
    painter.drawRect(boxFrame.adjusted(0, 0, -1, -1));
    // Over the frame, as the picture label used to lie.
    if (!m_picture.isEmpty() && event->rect().intersects(pictureArea())) {
        const QPixmap pixmap = picture();
        if (!pixmap.isNull())
            painter.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, pixmap.size(), pictureArea()),
                               pixmap);
    }
}

QString ChildWidget::shownTitle(const QString &title, const QFontMetrics &metrics, int room)
{
    if (metrics.horizontalAdvance(title) <= room)
        return title;
    const QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The most words that fit on the first line. A line only grows with its words, so they are
    // found by halving (a few text measurements a title rather than one a word: a grid measures
    // hundreds of titles at once).
    int used = 0;
    int tooMany = words.size() + 1;
    while (tooMany - used > 1) {
        const int tried = (used + tooMany) / 2;
        if (metrics.horizontalAdvance(words.mid(0, tried).join(QLatin1Char(' '))) <= room)
            used = tried;
        else
            tooMany = tried;
    }
    const QString first = words.mid(0, used).join(QLatin1Char(' '));
    if (first.isEmpty())
        return metrics.elidedText(title, Qt::ElideRight, room);
    const QString second = words.mid(used).join(QLatin1Char(' '));
    return first + QLatin1Char('\n') + metrics.elidedText(second, Qt::ElideRight, room);
}
