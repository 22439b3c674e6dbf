#pragma once

#include <QList>
#include <QPair>
#include <QStringList>
#include <QWidget>

class QGridLayout;
class QLabel;

// The column of expert language areas beside the settings window's pages: one row per area,
// named by the area's language number. A click on a row asks for that area's experts. The
// settings window gives the labels their texts, puts the user's own area first and colours the
// entries; the rows are made once and only re-labelled after a language switch.
class VariousLanguageAreas : public QWidget
{
    Q_OBJECT
public:
    explicit VariousLanguageAreas(QWidget *parent = nullptr);

    // The translated area names and their language numbers, in the fixed order of the areas.
    void initLanguageAreaList();

    QList<QPair<QString, QString>> areaList; // (language number, name)
    QStringList areaNames;
    QStringList areaNumbers;
    QList<QWidget *> areaRows;
    QList<QLabel *> areaLabels;
    QGridLayout *areaLayout = nullptr;

signals:
    void Various_Language_Areas(int languageNumber);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initAreaWidgets();
};
