#pragma once

#include <QWidget>

class QCheckBox;
class QFontMetrics;
class QLabel;

// One expert tile: a framed picture and a check box with the expert's title. Named
// "childItemByKey_" + the expert's source key; the picture label and the box carry the tile's
// name with "_label" and "_checkBox" appended, so the grids find them by key.
class ChildWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ChildWidget(QWidget *parent = nullptr);

    static constexpr int tileWidth = 118;
    static constexpr int tileHeight = 125;

    // Names the tile, its picture and its box after the expert's source key and shows the title.
    void setExpert(const QString &source, const QString &title);
    // The expert's title as given, whatever the box shows of it.
    QString title() const { return m_title; }

    // The title as the box shows it in `room` pixels: on one line when it fits, else broken
    // after the last word that fits onto a second line, which is elided only when it is still
    // too long. A word too long for a line is elided on its own.
    static QString shownTitle(const QString &title, const QFontMetrics &metrics, int room);

    QCheckBox *checkBox = nullptr;
    QLabel *pictureLabel = nullptr;

signals:
    // The user ticked or unticked the box (a completed left click or the keyboard); boxes set
    // by program code do not announce themselves.
    void changCheckBox(bool ticked, QCheckBox *box);

private:
    QString m_title;
};
