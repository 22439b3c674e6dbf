#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

// The translators of the main program's current language: its own catalogue and, for
// simplified Chinese, Qt's Chinese catalogue. A new language's translators replace the previous
// ones only once its catalogue has loaded, so a text the new catalogue lacks shows its Chinese
// source, never the previous language; a catalogue that does not load leaves everything as it was.
class LanguageTranslators
{
public:
    static LanguageTranslators &shared();

    // Installs the catalogues of a language index ("0" to "12") into the application. Returns
    // whether the program's catalogue loaded (and so whether anything changed).
    bool install(QCoreApplication &app, const QString &languageIndex);

    // The program catalogue in effect (":/Talvero_<code>.qm"), empty before the first install.
    QString programCatalogue() const { return m_programCatalogue; }
    // Whether Qt's Chinese catalogue is installed.
    bool qtChineseInstalled() const { return m_qt != nullptr; }

private:
    QTranslator *m_program = nullptr;
    QTranslator *m_qt = nullptr;
    QString m_programCatalogue;
};
