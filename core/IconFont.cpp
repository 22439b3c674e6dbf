/*
 * Registers the bundled icon font on first use and keeps its family name for later calls, so the
 * application object must exist by then.
 */
#include "IconFont.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>

QFont iconFont(int pointSize)
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fontawesome-webfont.ttf"));
        // A font that failed to load has no families, which leads to the fallback below.
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QApplication::font().family() : families.first();
    }();
    QFont font(family);
    font.setPointSize(pointSize);
    return font;
}

void setIconGlyph(QAbstractButton *button, ushort glyph, int pointSize)
{
    button->setFont(iconFont(pointSize));
    button->setText(glyph ? QString(QChar(glyph)) : QString());
}
