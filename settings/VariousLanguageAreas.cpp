/*
 * Shows a column of language area names and emits Various_Language_Areas with an area's number
 * when the mouse is released on its row. The constructor fills the area lists from a fixed table,
 * then builds one row for each entry, so rows, labels and lists share their index. The row's
 * object name carries the number to eventFilter.
 */
#include "VariousLanguageAreas.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

namespace {

struct Area
{
    const char *number;
    const char *name;
};

// The order here is the order on screen, not that of the numbers: row 0 has number 1 and row 1 has
// number 0, so a row index must not be used as an area number. The macro only marks a name for
// translation; tr looks it up at run time.
const Area areas[] = {
    {"1", QT_TRANSLATE_NOOP("VariousLanguageAreas", "英语区专家")},
    {"0", QT_TRANSLATE_NOOP("VariousLanguageAreas", "华语区专家")},
    {"4", QT_TRANSLATE_NOOP("VariousLanguageAreas", "法语区专家")},
    {"3", QT_TRANSLATE_NOOP("VariousLanguageAreas", "俄语区专家")},
    {"6", QT_TRANSLATE_NOOP("VariousLanguageAreas", "日语区专家")},
    {"7", QT_TRANSLATE_NOOP("VariousLanguageAreas", "韩语区专家")},
    {"9", QT_TRANSLATE_NOOP("VariousLanguageAreas", "德语区专家")},
    {"5", QT_TRANSLATE_NOOP("VariousLanguageAreas", "西班牙语区专家")},
    {"8", QT_TRANSLATE_NOOP("VariousLanguageAreas", "意大利语区专家")},
    {"10", QT_TRANSLATE_NOOP("VariousLanguageAreas", "葡萄牙语区专家")},
    {"11", QT_TRANSLATE_NOOP("VariousLanguageAreas", "马来语区专家")},
    {"12", QT_TRANSLATE_NOOP("VariousLanguageAreas", "印尼语区专家")},
};

bool isInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

VariousLanguageAreas::VariousLanguageAreas(QWidget *parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    areaLayout = new QGridLayout(this);
    initLanguageAreaList();
    initAreaWidgets();
}

void VariousLanguageAreas::initLanguageAreaList()
{
    // Emptied first, so that another call refills the lists in the current language without
    // doubling them.
    areaList.clear();
    areaNames.clear();
    areaNumbers.clear();
    for (const Area &area : areas) {
        const QString number = QLatin1String(area.number);
        const QString name = tr(area.name);
        areaNumbers << number;
        areaNames << name;
        areaList << qMakePair(number, name);
    }
}

void VariousLanguageAreas::initAreaWidgets()
{
    areaLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The column is as narrow as the navigation; the names need all of its width.
    areaLayout->setContentsMargins(0, 0, 0, 0);
    QFont labelFont(QStringLiteral("Trebuchet MS"));
    labelFont.setPointSize(10);
    for (int i = 0; i < areaList.size(); ++i) {
        auto *row = new QWidget(this);
        row->setObjectName(areaList.at(i).first);
        row->setFixedSize(230, 25);
        // The label covers the whole row, but a plain QLabel ignores mouse events, so they pass on
        // to the row and its filter.
        row->installEventFilter(this);
        auto *label = new QLabel(row);
        // No layout sizes the label, so its width and height must be changed together with the
        // row's.
        label->setGeometry(0, 0, 230, 25);
        label->setCursor(Qt::PointingHandCursor);
        label->setFont(labelFont);
        areaLayout->addWidget(row, i, 0);
        areaRows << row;
        areaLabels << label;
    }
}

bool VariousLanguageAreas::eventFilter(QObject *watched, QEvent *event)
{
    auto *row = qobject_cast<QWidget *>(watched);
    if (!row || !areaRows.contains(row))
        return QWidget::eventFilter(watched, event);
    // The object name is the number as text: a release on the row named "10" emits 10.
    if (event->type() == QEvent::MouseButtonRelease)
        emit Various_Language_Areas(row->objectName().toInt());
    // The rows answer nothing but the click; layout and painting still reach them.
    return isInputEvent(event->type());
}
