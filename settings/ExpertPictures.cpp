/*
 * Turns pictures into small compressed bytes and decodes them again for drawing. Downloaded data
 * and pictures in hand both end in encoded(); the caller keeps the bytes and passes them back to
 * pixmap() with a key from newKey(). Decoded pixmaps and the key counter are process-wide and
 * unlocked, so this belongs on the GUI thread.
 */
#include "ExpertPictures.h"

#include <QBuffer>
#include <QCache>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

namespace ExpertPictures {

namespace {

QByteArray encoded(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality))
        return QByteArray();
    return bytes;
}

// Cost in kilobytes of pixels, so that the bound fits QCache's int.
QCache<quint64, QPixmap> &decodedCache()
{
    static QCache<quint64, QPixmap> *cache = [] {
        auto *made = new QCache<quint64, QPixmap>(decodedCacheBytes / 1024);
        // Pixmaps go before the application that made them.
        qAddPostRoutine([] { decodedCache().clear(); });
        return made;
    }();
    return *cache;
}

} // namespace

QByteArray compact(const QByteArray &data, const QSize &area, QString *why)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Asked before decoding, so an oversized picture is refused before its pixels take memory. A
    // format that announces no size gives an invalid one and is checked after the read instead.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > maxSide || size.height() > maxSide)) {
        if (why)
            *why = QStringLiteral("a picture of %1 x %2 pixels").arg(size.width()).arg(size.height());
        return QByteArray();
    }
    const QImage image = reader.read();
    if (image.isNull() || image.width() > maxSide || image.height() > maxSide) {
        if (why)
            *why = image.isNull() ? reader.errorString() : QStringLiteral("a picture too large");
        return QByteArray();
    }
    return compact(image, area);
}

QByteArray compact(const QImage &image, const QSize &area)
{
    if (image.isNull() || area.isEmpty())
        return QByteArray();
    QImage scaled = image.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(1.0);
    QByteArray bytes = encoded(scaled, "PNG", -1);
    if (bytes.size() > maxPngBytes && !scaled.hasAlphaChannel()) {
        const QByteArray jpeg = encoded(scaled.convertToFormat(QImage::Format_RGB32), "JPG", 90);
        if (!jpeg.isEmpty() && jpeg.size() < bytes.size())
            bytes = jpeg;
    }
    return bytes;
}

quint64 newKey()
{
    // The first key is 1, so 0 is never the key of an early picture.
    static quint64 last = 0;
    return ++last;
}

QPixmap pixmap(quint64 key, const QByteArray &compact)
{
    QCache<quint64, QPixmap> &cache = decodedCache();
    if (const QPixmap *kept = cache.object(key))
        return *kept;
    QPixmap decoded;
    if (compact.isEmpty() || !decoded.loadFromData(compact))
        return QPixmap();
    decoded.setDevicePixelRatio(1.0);
    // 100 x 90 pixels cost 36000 / 1024 = 35 of the cache's 3072. At least 1, so that tiny
    // pictures count too.
    const int costKb = qMax(1, decoded.width() * decoded.height() * 4 / 1024);
    // The cache owns this copy and may drop it at once, so the local pixmap is returned.
    cache.insert(key, new QPixmap(decoded), costKb);
    return decoded;
}

} // namespace ExpertPictures
