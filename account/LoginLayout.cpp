/*
 * Picks window and widget sizes from a language index, and decides whether a child widget counts
 * as the window's caption. Both functions work from their arguments alone and touch no widget, so
 * applying the result is left to the caller.
 */
#include "LoginLayout.h"

#include "WindowHitTest.h"

#include <QStringList>

namespace LoginLayout {

LoginLayoutSizes sizesFor(const QString &languageIndex)
{
    LoginLayoutSizes s;
    static const QStringList narrow = {"0", "1", "2", "5", "6", "7", "9"};
    static const QStringList wide = {"3", "4", "8", "10"};
    // The match is on exact text: "03" or an empty string is in neither list and gets the struct's
    // defaults.
    if (narrow.contains(languageIndex)) {
        s.window = QSize(500, 400);
        s.registerButtonMinWidth = 130;
        s.tabMinWidth = 120;
        s.fillerMinWidth = 0;
        s.codeBoxMinWidth = 125;
        s.fieldLabelMinWidth = 120;
    } else if (wide.contains(languageIndex)) {
        s.window = QSize(560, 400);
        s.registerButtonMinWidth = 200;
        s.tabMinWidth = 200;
        s.fillerMinWidth = 175;
        s.codeBoxMinWidth = 140;
        s.fieldLabelMinWidth = 160;
    } else {
        return s;
    }

    const int index = languageIndex.toInt();
    // Runs after the group values so that it can override them: "6" first gets tabMinWidth 120,
    // then 150. "4" and "7" keep their group's values.
    switch (index) {
    case 0:
    case 2:
        s.goEmailGeometry = QRect(270, 100, 121, 31);
        break;
    case 1:
        s.goEmailGeometry = QRect(40, 130, 170, 31);
        break;
    case 3:
    case 10:
        s.goEmailGeometry = QRect(40, 130, 330, 31);
        s.againMinWidth = 200;
        break;
    case 5:
        s.goEmailGeometry = QRect(40, 130, 200, 31);
        break;
    case 6:
        s.goEmailGeometry = QRect(270, 90, 121, 31);
        s.tabMinWidth = 150;
        break;
    case 8:
        s.againMinWidth = 200;
        break;
    case 9:
        s.goEmailGeometry = QRect(10, 130, 330, 31);
        s.againGeometry = QRect(170, 200, 200, 35);
        break;
    default:
        break;
    }
    return s;
}

HitArea captionHitTest(const QWidget *child, const QWidget *titleBar, const QWidget *titleLabel,
                       bool maximised)
{
    // Without the null test, a null child would equal a null titleBar and count as caption.
    if (maximised || !child)
        return HitArea::None;
    return child == titleBar || child == titleLabel ? HitArea::Caption : HitArea::None;
}

} // namespace LoginLayout
