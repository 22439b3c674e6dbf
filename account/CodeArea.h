#pragma once

#include <QColor>
#include <QPainterPath>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>

// The picture code of the registration page: four characters drawn as filled outlines in dark
// colours, each turned and shrunk a little, in a 60x30 frame. A typed answer matches when it
// equals the code with letters compared without case. The characters and the drawing come from
// a random source that is the system's unless a test passes its own.
class CodeArea : public QWidget
{
    Q_OBJECT
public:
    using RandomSource = std::function<quint32()>;

    explicit CodeArea(QWidget *parent = nullptr, RandomSource random = {});
    ~CodeArea() override;

    void refreshCode();
    bool checkCode(const QString &text);
    // The code drawn now (for tests that type it as a user reads it).
    QString code() const { return m_chosenChars.join(QString()); }

    // The matching rule: equal, or the same length with ASCII letters matched in either case.
    static bool codeMatches(const QString &code, const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void initCharList();
    void initColorList();
    void generateCode();
    void buildCodeString();
    void buildGlyphPaths();
    void drawGlyph(QPainter &painter, int index);

    RandomSource m_random;
    QString m_codeText;
    QStringList m_charList;
    QStringList m_chosenChars;
    QVector<QPainterPath> m_glyphPaths;
    QVector<QColor> m_colorList;
    int m_rotationRange = 10;
    int m_scaleRange = 15;
    int m_codeLength = 4;
};
