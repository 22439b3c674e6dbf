#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

// What a user of a window would see spoilt by a language's texts: a visible label, button, tab,
// check box, list box, table cell or placeholder whose text needs more room than its widget draws it in
// (single lines against the content rectangle, word-wrapped labels against their lines; a button
// pressed against its neighbours keeps a little room), and a visible control (or a panel holding
// one) drawn over a sibling, cut off by a widget it sits in, or a label's words set against the
// window's frame. Widgets named (object or class name) in `leftOut` and whatever they hold are
// not checked; those in `drawnOnOthers` are placed over another control on purpose. Each finding
// names the widgets and the sizes involved.
namespace WindowTextFit {

QStringList clippedTexts(QWidget *window, const QSet<QString> &leftOut = {});
QStringList overlappingControls(QWidget *window, const QSet<QString> &leftOut = {},
                                const QSet<QString> &drawnOnOthers = {});

} // namespace WindowTextFit
