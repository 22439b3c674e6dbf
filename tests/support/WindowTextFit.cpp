/*
 * Looks through a window's child widgets for text that does not fit its room and for controls that
 * cover one another, are cut off or run against the edge, and returns one sentence per finding.
 * clippedTexts hands each shown widget to the check for its kind, which works out the size the
 * text needs from the font, compares it with the room left for it and appends to a shared list.
 * overlappingControls goes parent by parent and compares the rectangles where controls really
 * draw, so empty margins lying over each other are no finding. Both read the geometry as it
 * stands, so the window must be laid out first.
 */
#include "WindowTextFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QtMath>

namespace WindowTextFit {

namespace {

// Rounding of the layouts and of the fonts' advances: a pixel either way is not a cut.
constexpr int slack = 1;
// The least room a push button leaves on each side of its text.
constexpr int buttonPadding = 2;
// The least room between a label's words and the window's edge.
constexpr int edgeMargin = 4;

// Climbs from the widget to just below the window, so naming a container leaves out everything
// inside it. A class name must match exactly; a subclass has a name of its own and is not left out
// with its base.
bool isLeftOut(const QWidget *widget, const QWidget *window, const QSet<QString> &leftOut)
{
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        if (leftOut.contains(w->objectName()) || leftOut.contains(QLatin1String(w->metaObject()->className())))
            return true;
    }
    return false;
}

// Visibility is asked relative to the window, which also works while the window itself is not on
// the screen. A widget without width or height draws nothing and counts as not shown.
bool shown(const QWidget *widget, const QWidget *window)
{
    return widget->isVisibleTo(window) && widget->width() > 0 && widget->height() > 0;
}

// Blanks at the end take width without being seen, so they must not make a text count as cut.
// Leading blanks stay, as they push the words along.
QString withoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// A single glyph (an arrow, a sign of the icon font), or nothing to read.
bool nothingToRead(const QString &text)
{
    // The size counts UTF-16 units: a sign outside the basic plane counts as two and is still
    // measured.
    return text.trimmed().size() <= 1;
}

// The rectangle is far larger than a text needs, so lines break only where the text itself has a
// line break. With the mnemonic flag the ampersand of "&Save" takes no width.
QSize lineBlockSize(const QFontMetrics &metrics, const QString &text)
{
    return metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::TextShowMnemonic, text).size();
}

QString describe(const QWidget *widget, const QString &text, const QSize &needed, const QSize &room)
{
    return QStringLiteral("%1 (%2) \"%3\" needs %4x%5 px, has %6x%7")
        .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Too much in one direction is enough. With a slack of 1, a room of 50x20 still takes a text of
// 51x21, but not one 52 wide.
bool exceeds(const QSize &needed, const QSize &room)
{
    return needed.width() > room.width() + slack || needed.height() > room.height() + slack;
}

// A button with no gap to a neighbouring push button or to the window's edge.
bool crowded(const QAbstractButton *button, const QWidget *window)
{
    // Mapped to the window because the button may sit in a nested panel. The last column of a 400
    // pixel window is 399, so a right edge at 398 or beyond counts as touching, just as a left
    // edge at 1 or less does.
    const QRect own(button->mapTo(window, QPoint(0, 0)), button->size());
    if (own.left() <= 1 || own.right() >= window->width() - 2)
        return true;
    const QRect geometry = button->geometry();
    // Only siblings are looked at: their geometries share the parent's coordinates and can be
    // compared directly.
    for (const QObject *child : button->parentWidget()->children()) {
        auto *other = qobject_cast<const QPushButton *>(child);
        if (!other || other == button || !shown(other, window) || nothingToRead(other->text()))
            continue;
        const QRect next = other->geometry();
        // The two must share some height before their sides matter. A button ending at 99 and a
        // neighbour starting at 100 have a gap of 100 - 99 - 1 = 0; a gap or an overlap of one
        // pixel counts as touching too, a gap of two does not.
        const bool sideBySide = next.top() <= geometry.bottom() && next.bottom() >= geometry.top();
        if (sideBySide && (qAbs(next.left() - geometry.right() - 1) <= slack || qAbs(geometry.left() - next.right() - 1) <= slack))
            return true;
    }
    return false;
}

struct LabelText
{
    QString text;  // as shown, without markup
    QSize needed;  // what it takes, wrapped at the label's width where the label wraps
    // In the label's own coordinates, inside its frame and margin.
    QRect room;
};

// Rich text has to be laid out by a document, while plain text needs only the font's metrics. For
// AutoText, Qt::mightBeRichText decides, as it does in the label itself.
LabelText measure(const QLabel *label)
{
    LabelText result;
    const int margin = label->margin();
    result.room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) {
        QTextDocument document;
        // A document has a margin of its own by default, which would be counted as part of the
        // text.
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        document.setHtml(label->text());
        result.text = document.toPlainText();
        // Has to be set before the sizes are read: without a width, each paragraph is laid out as
        // one line and a wrapping label would seem far too narrow.
        if (label->wordWrap())
            document.setTextWidth(result.room.width());
        // A word longer than the line makes the wrapped text wider than the label.
        result.needed = QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
    } else {
        result.text = withoutTrailingBlanks(label->text());
        const QFontMetrics metrics = label->fontMetrics();
        // Where the label wraps, too much text shows up as height: words of 250 pixels in a room
        // of 100 take at least three lines, whose height is then held against the room's. Only a
        // word that cannot be broken still shows up as width.
        result.needed = label->wordWrap()
            ? metrics.boundingRect(QRect(0, 0, result.room.width(), 100000), Qt::TextWordWrap | Qt::AlignLeft, result.text).size()
            : lineBlockSize(metrics, result.text);
    }
    return result;
}

void checkLabel(QLabel *label, QStringList &found)
{
    if (!label->pixmap(Qt::ReturnByValue).isNull() || nothingToRead(label->text()))
        return;
    const LabelText shown = measure(label);
    // A single line taller than its label by a little is still read; only width counts then.
    QSize roomSize = shown.room.size();
    // Raising the room to the needed height lets the height test pass. Wrapped text and text with
    // line breaks keep the real height, since there a whole line could be lost.
    if (!label->wordWrap() && !shown.text.contains(QLatin1Char('\n')))
        roomSize.setHeight(qMax(roomSize.height(), shown.needed.height()));
    // The message gives the label's real room, not the raised one.
    if (exceeds(shown.needed, roomSize))
        found << describe(label, shown.text, shown.needed, shown.room.size());
}

// Compares the text with the rectangle in which this kind of button puts its contents. An icon is
// added to what is needed rather than taken from the room, except for a command link, whose room
// already starts after its icon.
void checkButton(QAbstractButton *button, const QWidget *window, QStringList &found)
{
    const QString text = withoutTrailingBlanks(button->text());
    if (nothingToRead(text))
        return;
    // The style works out the contents rectangle from this option, so the button's state, size,
    // text and icon are filled in before it is asked.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    const bool iconShown = !button->icon().isNull() && button->iconSize().width() > 0;
    if (iconShown) {
        option.icon = button->icon();
        option.iconSize = button->iconSize();
    }
    QFont font = button->font();
    QRect room;
    // An icon 16 pixels wide adds 20 to the width needed.
    int iconRoom = iconShown ? button->iconSize().width() + 4 : 0;
    if (auto *link = qobject_cast<QCommandLinkButton *>(button)) {
        // Its own drawing: a bold title after a left margin and the icon, before a right margin.
        font.setBold(true);
        const int iconWidth = link->icon().isNull() ? 0 : link->icon().actualSize(link->iconSize()).width();
        // A link 200 pixels wide with a 16 pixel icon leaves 200 - 29 - 4 = 167 for its title. Its
        // icon is paid for here, so iconRoom goes back to 0 below; otherwise it would count twice.
        room = link->rect().adjusted(7 + 6 + iconWidth, 0, -4, 0);
        iconRoom = 0;
    } else if (qobject_cast<QCheckBox *>(button)) {
        room = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    } else if (qobject_cast<QRadioButton *>(button)) {
        room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    } else {
        if (auto *push = qobject_cast<QPushButton *>(button); push && push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    // Measured with the local font, not the button's own, because a command link's title was made
    // bold above and is wider.
    QSize needed = lineBlockSize(QFontMetrics(font), text);
    needed.rwidth() += iconRoom;
    // A button squeezed below the size it asks for, or set against another button or the
    // window's edge, keeps some room around its text: text that touches its edges reads as run
    // together with the next button's.
    if (qobject_cast<QPushButton *>(button) && !qobject_cast<QCommandLinkButton *>(button)
        && (button->width() < button->sizeHint().width() || crowded(button, window)))
        needed.rwidth() += 2 * buttonPadding;
    // As with labels, height counts only when the text has line breaks.
    QSize roomSize = room.size();
    if (!text.contains(QLatin1Char('\n')))
        roomSize.setHeight(qMax(roomSize.height(), needed.height()));
    if (exceeds(needed, roomSize))
        found << describe(button, text, needed, room.size());
}

// The cells of a table: each text against its cell, wrapped at words where the table wraps.
void checkTable(QTableView *table, QStringList &found)
{
    const QAbstractItemModel *model = table->model();
    if (!model)
        return;
    // The item's text margin of the common style.
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    // Cells scrolled out of sight are checked as well: visualRect gives their rectangle even
    // outside the viewport. Hidden rows and columns are passed over, as they have no room at all.
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (table->isRowHidden(row) || table->isColumnHidden(column) || nothingToRead(text))
                continue;
            // A cell may bring its own font through the model; measuring a bold cell with the
            // table's font would come out too narrow.
            const QVariant cellFont = index.data(Qt::FontRole);
            const QFontMetrics metrics(cellFont.isValid() ? cellFont.value<QFont>() : table->font());
            const QRect room = table->visualRect(index).adjusted(margin, 0, -margin, 0);
            // Without wrapping, line breaks are treated as blanks, so a long text grows in width
            // only. Height counts here even for a single line: a row too low for its font is
            // reported.
            const int flags = table->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
            const QSize needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000), flags, text).size();
            if (exceeds(needed, room.size()))
                found << describe(table, QStringLiteral("%1 (cell %2,%3)").arg(text).arg(row).arg(column), needed,
                                  room.size());
        }
    }
}

// Only the current entry is checked, against the part of the box the style keeps for it beside the
// arrow; the other entries of the list are not measured.
void checkComboBox(QComboBox *box, QStringList &found)
{
    const QString text = box->currentText();
    if (nothingToRead(text))
        return;
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.currentText = text;
    const QRect room = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    QSize needed = lineBlockSize(box->fontMetrics(), text);
    // The entry's icon is drawn in the same field as the text and takes its width from it.
    if (!box->itemIcon(box->currentIndex()).isNull())
        needed.rwidth() += box->iconSize().width() + 4;
    // Words that run into the arrow read as part of it.
    needed.rwidth() += buttonPadding;
    if (needed.width() > room.width() + slack)
        found << describe(box, text, needed, room.size());
}

// A placeholder is drawn only while the field is empty, so a field with text has nothing to check.
// Typed text is not measured: a line edit scrolls it.
void checkPlaceholder(QLineEdit *edit, QStringList &found)
{
    if (!edit->text().isEmpty() || nothingToRead(edit->placeholderText()))
        return;
    // As the field draws it: inside the frame, the text margins and two pixels each side.
    QStyleOptionFrame option;
    // Comes first because it writes the rectangle and the state that the lines below replace or
    // add to.
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    // A field without a frame gets a line width of 0; otherwise the style would take off room for
    // a frame that is not drawn.
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    room = room.marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0);
    const QString text = edit->placeholderText();
    const QSize needed(edit->fontMetrics().horizontalAdvance(text), edit->fontMetrics().height());
    if (needed.width() > room.width() + slack)
        found << describe(edit, text, needed, room.size());
}

void checkTabs(QTabBar *bar, QStringList &found)
{
    // The space the style puts beside a tab's text. Text of 60 pixels with a padding of 24 needs
    // 84: a tab of 83 passes within the slack, one of 82 is reported.
    const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        const QString text = bar->tabText(i);
        if (!bar->isTabVisible(i) || nothingToRead(text))
            continue;
        const QRect tab = bar->tabRect(i);
        QSize needed = lineBlockSize(bar->fontMetrics(), text);
        needed.rwidth() += padding;
        if (needed.width() > tab.width() + slack)
            found << describe(bar, text, needed, tab.size());
    }
}

// Tells which widgets the overlap checks treat as something a user reads or works with. A label
// without words, such as a picture or a background, is none, so controls may lie on it.
bool isControl(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return !nothingToRead(label->text());
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
           || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QTabBar *>(widget)
           || qobject_cast<const QAbstractSpinBox *>(widget);
}

// Inside a scrolled view, what lies outside is scrolled away, not cut.
bool scrolled(const QWidget *widget, const QWidget *window)
{
    // Starts at the parent, so a scroll area does not count as scrolled by itself, and ends before
    // the window.
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(w))
            return true;
    }
    return false;
}

// True when a shown control sits inside at any depth. Scroll areas are refused, because what they
// hold is cut to their view; child widgets that are windows of their own don't lie on the panel.
bool holdsControl(const QWidget *panel, const QWidget *window)
{
    if (qobject_cast<const QAbstractScrollArea *>(panel))
        return false;
    const QList<QWidget *> inside = panel->findChildren<QWidget *>();
    for (const QWidget *widget : inside) {
        if (!widget->isWindow() && shown(widget, window) && isControl(widget))
            return true;
    }
    return false;
}

// The window must be an ancestor of the widget, as mapTo requires; the callers take their widgets
// from the window's own tree.
QRect inWindow(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// Where a control draws what a user reads, in its parent's coordinates: a label's or a box's
// text where its alignment puts it, a button's in its middle; a field or list box fills itself.
QRect drawnPart(const QWidget *control)
{
    const QRect own = control->geometry();
    Qt::Alignment alignment;
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        const LabelText shown = measure(label);
        // The size is held to the room, since text that is too long is cut at the label's edge. In
        // a label 200 wide at x 10 without margins, right-aligned text of 50 starts at 150 in the
        // label, which the shift below turns into 160 in the parent.
        const QRect text = QStyle::alignedRect(Qt::LeftToRight, label->alignment(),
                                               shown.needed.boundedTo(shown.room.size()), shown.room);
        return text.translated(own.topLeft());
    }
    if (qobject_cast<const QCheckBox *>(control) || qobject_cast<const QRadioButton *>(control)
        || qobject_cast<const QCommandLinkButton *>(control))
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    else if (auto *push = qobject_cast<const QPushButton *>(control); push && !push->isFlat())
        return own; // its frame and face are drawn as well as its words
    else if (qobject_cast<const QAbstractButton *>(control))
        alignment = Qt::AlignCenter;
    else
        return own;
    // The size hint stands for what is drawn: a check box with a hint of 90 stretched to 300
    // pixels covers only its left 90, and the empty rest may lie under another control.
    const QSize hint = control->sizeHint().boundedTo(own.size());
    return QStyle::alignedRect(Qt::LeftToRight, alignment, hint, own);
}

// An unnamed widget goes by its class, so that a finding still says what kind it is.
QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className()) : widget->objectName();
}

} // namespace

QStringList clippedTexts(QWidget *window, const QSet<QString> &leftOut)
{
    QStringList found;
    // Reaches every depth, so the parts Qt builds into its own widgets, such as the field of an
    // editable combo box, are checked too.
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!shown(widget, window) || isLeftOut(widget, window, leftOut))
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget))
            checkLabel(label, found);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            checkButton(button, window, found);
        else if (auto *box = qobject_cast<QComboBox *>(widget))
            checkComboBox(box, found);
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            checkPlaceholder(edit, found);
        else if (auto *bar = qobject_cast<QTabBar *>(widget))
            checkTabs(bar, found);
        else if (auto *table = qobject_cast<QTableView *>(widget))
            checkTable(table, found);
    }
    return found;
}

// Makes three checks for each parent: its children pairwise for overlap, its labels against the
// window's edge, and its controls against the widgets that could cut them off. Controls in
// different panels meet only through those panels, at the parent the panels share.
QStringList overlappingControls(QWidget *window, const QSet<QString> &leftOut, const QSet<QString> &drawnOnOthers)
{
    QStringList found;
    QList<QWidget *> parents = window->findChildren<QWidget *>();
    // findChildren does not return the window itself, and without it the controls placed directly
    // on it would go unchecked.
    parents.prepend(window);
    for (QWidget *parent : parents) {
        // The window is spared the shown test: while it is not on the screen it counts as hidden,
        // though its children can still be checked.
        if ((parent != window && !shown(parent, window)) || isLeftOut(parent, window, leftOut))
            continue;
        QList<QWidget *> controls;
        QList<QWidget *> panels; // plain widgets holding a control
        for (QObject *child : parent->children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            if (!widget || widget->isWindow() || !shown(widget, window) || isLeftOut(widget, window, leftOut))
                continue;
            // Being a control comes first, so a control with others inside it is compared by its
            // own drawn part, not as a panel.
            if (isControl(widget))
                controls << widget;
            else if (holdsControl(widget, window))
                panels << widget;
        }
        const QList<QWidget *> drawn = controls + panels;
        // Extends the function of the same name to panels. Inside the lambda the plain name would
        // mean the lambda itself, so the function is called with its namespace.
        const auto drawnPart = [window](const QWidget *widget) {
            if (isControl(widget))
                return WindowTextFit::drawnPart(widget);
            // A panel covers what its controls draw.
            QRect covered;
            // Each part is moved from the coordinates of the control's parent to those of the
            // panel's parent, where the panel's siblings are measured. Joining gives one bounding
            // rectangle: two controls in opposite corners make the panel cover everything between
            // them.
            for (const QWidget *inside : widget->findChildren<QWidget *>()) {
                // What a scrolled view holds is cut to its view; the view itself is no control.
                if (!inside->isWindow() && shown(inside, window) && isControl(inside) && !scrolled(inside, widget))
                    covered |= WindowTextFit::drawnPart(inside).translated(inside->parentWidget()->mapTo(widget->parentWidget(), QPoint(0, 0)));
            }
            // Still empty when all the controls sit in scrolled views; an empty rectangle overlaps
            // nothing.
            return covered;
        };
        for (int i = 0; i < drawn.size(); ++i) {
            // Starting after i takes each pair once and never sets a widget against itself.
            for (int j = i + 1; j < drawn.size(); ++j) {
                // One name of the pair is enough to let it pass. The exemption holds for overlaps
                // only; the edge and cut-off checks below still apply.
                if (drawnOnOthers.contains(drawn[i]->objectName()) || drawnOnOthers.contains(drawn[j]->objectName()))
                    continue;
                const QRect common = drawnPart(drawn[i]).intersected(drawnPart(drawn[j]));
                // The shared part must be more than a pixel in both directions: a strip of 1x30
                // passes, a patch of 2x2 is reported.
                if (common.width() > slack && common.height() > slack)
                    found << QStringLiteral("%1 and %2 overlap by %3x%4 px")
                                 .arg(nameOf(drawn[i]), nameOf(drawn[j]))
                                 .arg(common.width())
                                 .arg(common.height());
            }
        }
        // A label's words set against the window's frame.
        for (QWidget *control : controls) {
            if (!qobject_cast<QLabel *>(control))
                continue;
            // Position in the window minus position in the parent is the parent's own offset. A
            // label at 10 in a panel at 100 lies at 110 in the window, so its text moves by 100.
            const QRect text = drawnPart(control).translated(inWindow(control, window).topLeft() - control->pos());
            // In a window 400 wide, text may run from 4 to 395.
            if (text.left() < edgeMargin || text.right() > window->width() - 1 - edgeMargin)
                found << QStringLiteral("%1's text starts or ends at the window's edge (x %2 to %3 of %4)")
                             .arg(nameOf(control))
                             .arg(text.left())
                             .arg(text.right())
                             .arg(window->width());
        }
        // A control cut off by a widget it sits in.
        for (QWidget *control : controls) {
            if (scrolled(control, window))
                continue;
            const QRect own = drawnPart(control).translated(inWindow(control, window).topLeft() - control->pos());
            // The window is tried first and to the exact pixel; the widgets in between are allowed
            // the slack.
            QRect visible = own.intersected(window->rect());
            const QWidget *cutBy = visible == own ? nullptr : window;
            // Climbs from the parent and stops at the first widget that cuts, so the nearest one
            // is named. Of a control 80 wide, 79 pixels left visible pass and 78 are reported. The
            // visible part only shrinks on the way, so small cuts by several widgets add up.
            for (const QWidget *w = control->parentWidget(); w && w != window && !cutBy; w = w->parentWidget()) {
                visible = visible.intersected(inWindow(w, window));
                if (visible.width() < own.width() - slack || visible.height() < own.height() - slack)
                    cutBy = w;
            }
            if (cutBy)
                found << QStringLiteral("%1 (%2x%3 px) is cut off by %4 (%5x%6 px shown)")
                             .arg(nameOf(control))
                             .arg(own.width())
                             .arg(own.height())
                             .arg(nameOf(cutBy))
                             .arg(visible.width())
                             .arg(visible.height());
        }
    }
    return found;
}

} // namespace WindowTextFit
