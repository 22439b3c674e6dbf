#pragma once

#include <QList>
#include <QStringList>

// The translated names and language numbers of the settings window's expert areas.
class VariousLanguageAreas
{
public:
    void initLanguageAreaList();

    QStringList areaNames;
    QList<int> areaLanguages;
};
