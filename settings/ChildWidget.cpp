#include "ChildWidget.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

namespace {
constexpr int titlePointSize = 9;
}

ChildWidget::ChildWidget(QWidget *parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    setFixedSize(tileWidth, tileHeight);

    auto *frame = new QFrame(this);
    frame->setGeometry(0, 0, tileWidth, 95);
    frame->setStyleSheet(QStringLiteral("QFrame{border:1px solid rgba(200,200,200,1)}"));

    pictureLabel = new QLabel(this);
    pictureLabel->setGeometry(10, 0, 98, 95);
    pictureLabel->setAlignment(Qt::AlignCenter);
    pictureLabel->setCursor(Qt::PointingHandCursor);

    checkBox = new QCheckBox(this);
    checkBox->setGeometry(0, 95, tileWidth, 30);
    checkBox->setStyleSheet(QStringLiteral("QCheckBox{padding-left:5px;border:1px solid rgba(200,200,200,1);}"));
    QFont boxFont(QStringLiteral("微软雅黑"));
    boxFont.setPointSize(titlePointSize);
    checkBox->setFont(boxFont);

    // The box's own click: a release off the box, or with another button, changes nothing, so it
    // must not subscribe either.
    connect(checkBox, &QCheckBox::clicked, this, [this](bool ticked) { emit changCheckBox(ticked, checkBox); });
}

void ChildWidget::setExpert(const QString &source, const QString &title)
{
    const QString name = QStringLiteral("childItemByKey_") + source;
    setObjectName(name);
    pictureLabel->setObjectName(name + QStringLiteral("_label"));
    checkBox->setObjectName(name + QStringLiteral("_checkBox"));
    m_title = title;
    // Titles longer than the tile is wide take a second line rather than losing their end.
    checkBox->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(checkBox);
    const int room = checkBox->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, checkBox).width();
    QString shown = shownTitle(title, checkBox->fontMetrics(), room);
    if (shown.contains(QLatin1Char('\n'))) {
        // Two lines fit the box's height one point smaller.
        QFont smaller = checkBox->font();
        smaller.setPointSize(titlePointSize - 1);
        checkBox->setFont(smaller);
        shown = shownTitle(title, checkBox->fontMetrics(), room);
    }
    checkBox->setText(shown);
    // The title comes from the server: a tool tip takes text that looks like markup as markup.
    checkBox->setToolTip(Qt::convertFromPlainText(title, Qt::WhiteSpaceNormal));
}

QString ChildWidget::shownTitle(const QString &title, const QFontMetrics &metrics, int room)
{
    if (metrics.horizontalAdvance(title) <= room)
        return title;
    const QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString first;
    int used = 0;
    for (; used < words.size(); ++used) {
        const QString longer = first.isEmpty() ? words.at(used) : first + QLatin1Char(' ') + words.at(used);
        if (metrics.horizontalAdvance(longer) > room)
            break;
        first = longer;
    }
    if (first.isEmpty())
        return metrics.elidedText(title, Qt::ElideRight, room);
    const QString second = words.mid(used).join(QLatin1Char(' '));
    return first + QLatin1Char('\n') + metrics.elidedText(second, Qt::ElideRight, room);
}
