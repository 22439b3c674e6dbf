/*
 * Draws a random code as distorted glyph outlines and compares typed text with it. The constructor
 * fills the character and colour lists, picks the characters, then builds an outline for each;
 * refreshCode() repeats the last two steps. The outlines stay the same between refreshes, while
 * paintEvent() takes fresh turns, scales and colours from the random source on each repaint.
 * checkCode() joins the chosen characters and leaves the comparison to codeMatches().
 */
#include "CodeArea.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>
#include <QRandomGenerator>

namespace {
constexpr int frameWidth = 60;
constexpr int frameHeight = 30;
constexpr int glyphPixelSize = 20;
constexpr int glyphStep = 15;
// Only the first 60 of the 62 characters are ever chosen: "Y" and "Z" never appear.
constexpr int chosenFrom = 60;
} // namespace

CodeArea::CodeArea(QWidget *parent, RandomSource random)
    : QWidget(parent), m_random(std::move(random))
{
    // Has to be set before generateCode(), since calling an empty std::function throws.
    if (!m_random)
        m_random = [] { return QRandomGenerator::system()->generate(); };
    setGeometry(0, 0, frameWidth, frameHeight);
    initCharList();
    initColorList();
    generateCode();
    buildGlyphPaths();
}

CodeArea::~CodeArea() = default;

void CodeArea::initCharList()
{
    m_charList.clear();
    for (char c = '0'; c <= '9'; ++c)
        m_charList << QString(QLatin1Char(c));
    for (char c = 'a'; c <= 'z'; ++c)
        m_charList << QString(QLatin1Char(c));
    for (char c = 'A'; c <= 'Z'; ++c)
        m_charList << QString(QLatin1Char(c));
}

void CodeArea::initColorList()
{
    m_colorList = {QColor(Qt::darkRed), QColor(Qt::darkGreen), QColor(Qt::darkBlue), QColor(Qt::darkCyan),
                   QColor(Qt::darkMagenta), QColor(Qt::darkYellow), QColor(Qt::darkGray)};
}

void CodeArea::generateCode()
{
    m_chosenChars.clear();
    // The remainder is an index: 0 to 9 are digits, 10 to 35 lower case, 36 to 59 upper case, so a
    // random 70 gives 10, which is "a".
    for (int i = 0; i < m_codeLength; ++i)
        m_chosenChars << m_charList.at(int(m_random() % chosenFrom));
}

void CodeArea::buildCodeString()
{
    m_codeText = m_chosenChars.join(QString());
}

void CodeArea::buildGlyphPaths()
{
    m_glyphPaths.clear();
    QFont font = QApplication::font();
    font.setWeight(QFont::Bold);
    font.setPixelSize(glyphPixelSize);
    const QFontMetrics metrics(font);
    for (const QString &character : qAsConst(m_chosenChars)) {
        // Shifting the text by its box centre puts the middle of the glyph at the path's origin,
        // so paintEvent() turns and scales it about its own middle.
        const QRect box = metrics.boundingRect(character);
        const int cx = (box.left() + box.right()) / 2;
        const int cy = (box.top() + box.bottom()) / 2;
        QPainterPath path;
        path.addText(-cx, -cy, font, character);
        m_glyphPaths << path;
    }
    update();
}

void CodeArea::refreshCode()
{
    generateCode();
    buildGlyphPaths();
}

bool CodeArea::checkCode(const QString &text)
{
    buildCodeString();
    return codeMatches(m_codeText, text);
}

bool CodeArea::codeMatches(const QString &code, const QString &text)
{
    if (text == code)
        return true;
    if (text.size() != code.size())
        return false;
    for (int i = 0; i < code.size(); ++i) {
        const ushort c = code.at(i).unicode();
        const ushort t = text.at(i).unicode();
        if (t == c)
            continue;
        // Only ASCII letters may differ in case: for "b" (98) the other case is 98 - 97 + 65 = 66,
        // "B".
        const bool lower = c >= 'a' && c <= 'z';
        const bool upper = c >= 'A' && c <= 'Z';
        if ((lower && t == c - 'a' + 'A') || (upper && t == c - 'A' + 'a'))
            continue;
        return false;
    }
    return true;
}

void CodeArea::drawGlyph(QPainter &painter, int index)
{
    const QColor colour = m_colorList.at(int(m_random() % quint32(m_colorList.size())));
    painter.fillPath(m_glyphPaths.at(index), QBrush(colour));
}

void CodeArea::paintEvent(QPaintEvent *event)
{
    const QRect area = event->rect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(area, Qt::white);

    painter.save();
    const int cx = (area.left() + area.right()) / 2;
    const int cy = (area.top() + area.bottom()) / 2;
    const int n = m_glyphPaths.size();
    // In a full repaint cx is 29, so four glyphs start at 29 - 12 - 10 = 7.
    painter.translate(cx - (n / 2) * 6 - 10, cy);
    // The turns and scales add up from glyph to glyph, so later glyphs lean and shrink more.
    for (int i = 0; i < n; ++i) {
        // Each glyph takes five random values in a fixed order: sign, angle, vertical scale,
        // horizontal scale, colour. A test that passes its own source depends on this order.
        const quint32 parity = m_random();
        const int angle = int(m_random() % quint32(m_rotationRange));
        painter.rotate(parity % 2 == 0 ? -angle : angle);
        // With a range of 15 the remainder is 0 to 14, so a scale runs from 0.85 to 0.99.
        const qreal sy = (int(m_random() % quint32(m_scaleRange)) - m_scaleRange + 100) / 100.0;
        const qreal sx = (int(m_random() % quint32(m_scaleRange)) - m_scaleRange + 100) / 100.0;
        painter.scale(sx, sy);
        drawGlyph(painter, i);
        painter.translate(glyphStep, 0);
    }
    painter.restore();

    // A crisp one-pixel frame on the outermost pixels, whatever part was repainted.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // The outline reaches one pixel past the given size, so 59 by 29 ends on the last column and
    // row.
    painter.drawRect(0, 0, frameWidth - 1, frameHeight - 1);
}
