#include "ChildWidget.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QTextDocument>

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
    boxFont.setPointSize(9);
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
    checkBox->setText(title);
    // The title comes from the server: a tool tip takes text that looks like markup as markup.
    checkBox->setToolTip(Qt::convertFromPlainText(title, Qt::WhiteSpaceNormal));
}
