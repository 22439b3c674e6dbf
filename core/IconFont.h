#pragma once

#include <QFont>

// The icon font of the window buttons (":/fontawesome-webfont.ttf"), registered once; the
// application's default family when the font cannot be loaded.
QFont iconFont(int pointSize);
