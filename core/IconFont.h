#pragma once

#include <QFont>

class QAbstractButton;

// The icon font of the window buttons (":/fontawesome-webfont.ttf"), registered once; the
// application's default family when the font cannot be loaded.
QFont iconFont(int pointSize);

// Glyphs of the icon font that the windows' title-bar buttons show.
namespace IconGlyph {
constexpr ushort close = 0xF00D;    // a cross
constexpr ushort minimise = 0xF068; // a bar
constexpr ushort expand = 0xF065;   // four outward arrows
} // namespace IconGlyph

// Shows one glyph of the icon font, at pointSize, as a button's text; glyph 0 leaves no text.
void setIconGlyph(QAbstractButton *button, ushort glyph, int pointSize);
