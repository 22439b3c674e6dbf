#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QSize>
#include <QString>

class QImage;

// The experts' small pictures as the tiles keep them. A picture is scaled once, when it arrives,
// to fit the tile's picture area (aspect ratio kept, smooth, as the tiles have always shown it)
// and kept compressed: a few kilobytes a tile instead of the 36 KB of its pixels, so that every
// tile of every grid may hold its picture. Pictures are decoded only to be drawn, through one
// small cache shared by all tiles.
namespace ExpertPictures {

// The largest width or height of a downloaded picture that is decoded: a small file may announce
// a picture of millions of pixels, which would take gigabytes to decode.
constexpr int maxSide = 4096;
// A picture whose PNG is larger than this, and that has no transparency, is kept as JPEG.
constexpr int maxPngBytes = 4 * 1024;
// The decoded pictures kept for drawing, in bytes of pixels: a grid's screenful many times over.
constexpr int decodedCacheBytes = 3 * 1024 * 1024;

// The downloaded picture in `data` fitted to `area` and compressed (PNG, or JPEG at quality 90 for
// an opaque picture whose PNG would be larger than maxPngBytes). Empty when the data is no picture
// or one larger than maxSide; `why` then says so.
QByteArray compact(const QByteArray &data, const QSize &area, QString *why = nullptr);
// The same for a picture in hand.
QByteArray compact(const QImage &image, const QSize &area);

// A key that no other picture has had in this process.
quint64 newKey();
// The picture `compact` decoded, from the shared cache under `key` when it is there; null when
// it cannot be decoded.
QPixmap pixmap(quint64 key, const QByteArray &compact);

} // namespace ExpertPictures
