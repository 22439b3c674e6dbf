#pragma once

#include <QPixmap>
#include <QSize>

// The introduction's picture scaled for its label: smooth-scaled to twice the label's size and
// drawn at a pixel ratio of 2, as the pictures were made for high-density screens.
QPixmap introPictureForLabel(const QPixmap &source, const QSize &labelSize);

// That picture drawn once at the screen's own pixel ratio. The overlay lies half-transparent over
// the live page, so every change of the page repaints the picture under it; a pixmap already at
// the screen's ratio is copied, where the ratio-2 one would be scaled down on each repaint. The
// pixels are those the scaled drawing gives.
QPixmap introPictureForScreen(const QPixmap &picture, qreal screenRatio);
