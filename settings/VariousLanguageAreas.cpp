#include "VariousLanguageAreas.h"

void VariousLanguageAreas::initLanguageAreaList()
{
    areaNames.clear();
    areaLanguages.clear();
}
