#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QWidget;
enum class HitArea;

// The login window's sizes for one interface language: longer texts get wider labels, tabs and
// buttons. Unset values (empty size or rect, 0 width) keep what the form or an earlier language
// gave.
struct LoginLayoutSizes
{
    QSize window;
    int registerButtonMinWidth = 0;   // button3_Register
    int tabMinWidth = 0;              // the four tabs of the registration and retrieval pages
    int fillerMinWidth = -1;          // widget_18, widget_19 (0 is a value here; -1 unset)
    int codeBoxMinWidth = 0;          // widget_53
    int fieldLabelMinWidth = 0;       // the field labels of both pages
    QRect goEmailGeometry;            // button4_GoEmail, with a 13-point underlined font
    QRect againGeometry;              // button4_Again
    int againMinWidth = 0;            // button4_Again
};

namespace LoginLayout {

// Indices "0" to "10" have sizes; "11", "12" and anything else keep the form's.
LoginLayoutSizes sizesFor(const QString &languageIndex);

// What a press on the login window means: its title bar and title label move the window,
// except while it is maximised; everything else is the widgets' own.
HitArea captionHitTest(const QWidget *child, const QWidget *titleBar, const QWidget *titleLabel,
                       bool maximised);

} // namespace LoginLayout
