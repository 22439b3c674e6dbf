#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

class QCheckBox;
class QFontMetrics;

// One expert tile: a framed picture and a check box with the expert's title. Named
// "childItemByKey_" + the expert's source key; the box carries the tile's name with "_checkBox"
// appended, so the grids find it by key.
//
// A grid holds up to ExpertList::maxExpertsPerList tiles, and the settings window fourteen grids,
// so a tile costs little: two widgets (the tile and its box). The tile draws the frames and the
// picture itself, and keeps the picture compressed at the size of its picture area
// (ExpertPictures); it is decoded only to be drawn, through a small shared cache. The picture is
// fetched when the tile is first drawn, that is, when it is first scrolled into view: the tile
// then announces pictureWanted once.
class ChildWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ChildWidget(QWidget *parent = nullptr);

    static constexpr int tileWidth = 118;
    static constexpr int tileHeight = 125;
    // Where the picture is drawn, centred, at most this size (the former picture label's place).
    static QRect pictureArea() { return QRect(10, 0, 98, 95); }

    // Names the tile and its box after the expert's source key and keeps the title for the box.
    void setExpert(const QString &source, const QString &title);
    // Puts the title into the box, fitted as shownTitle says, one point smaller on two lines.
    // Done when the box is first drawn; until then the box holds no text.
    void fitTitle();
    // The expert's title as given, whatever the box shows of it.
    QString title() const { return m_title; }
    // The address of the expert's small picture (the item's imageMinUrl).
    QString pictureUrl;

    // The picture, as ExpertPictures::compact made it (already at the picture area's size).
    void setPicture(const QByteArray &compact);
    bool hasPicture() const { return !m_picture.isEmpty(); }
    // The picture as drawn; null while the tile has none.
    QPixmap picture() const;
    // Whether the tile has asked for its picture (it has been drawn once).
    bool pictureAsked() const { return m_pictureAsked; }

    // The title as the box shows it in `room` pixels: on one line when it fits, else broken
    // after the last word that fits onto a second line, which is elided only when it is still
    // too long. A word too long for a line is elided on its own.
    static QString shownTitle(const QString &title, const QFontMetrics &metrics, int room);

    QCheckBox *checkBox = nullptr;

signals:
    // The user ticked or unticked the box (a completed left click or the keyboard); boxes set
    // by program code do not announce themselves.
    void changCheckBox(bool ticked, QCheckBox *box);
    // The tile has been drawn for the first time and has no picture yet.
    void pictureWanted(ChildWidget *tile);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_title;
    QByteArray m_picture;
    quint64 m_pictureKey = 0;
    bool m_pictureAsked = false;
    bool m_titleFitted = false;
};
