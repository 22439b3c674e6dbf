/*
 * Swaps the application's translators when the language changes, remembering the installed pair so
 * that the next switch can remove it. The program's catalogue is loaded before anything else is
 * touched.
 */
#include "LanguageTranslators.h"

#include "Globals.h"

#include <QCoreApplication>
#include <QTranslator>

LanguageTranslators &LanguageTranslators::shared()
{
    static LanguageTranslators translators;
    return translators;
}

bool LanguageTranslators::install(QCoreApplication &app, const QString &languageIndex)
{
    const QString catalogue = selectLanguageValue(translationFileList, languageIndex);
    auto *program = new QTranslator(&app);
    if (!program->load(catalogue)) {
        delete program;
        return false;
    }
    QTranslator *qt = nullptr;
    if (languageRow(languageIndex) == 0) {
        // Choosing row 0 again reuses Qt's catalogue. If that one fails to load, the switch still
        // goes ahead without it.
        qt = m_qt;
        if (!qt) {
            qt = new QTranslator(&app);
            if (qt->load(QStringLiteral(":/qt_zh_cn.qm"))) {
                app.installTranslator(qt);
            } else {
                delete qt;
                qt = nullptr;
            }
        }
    } else if (m_qt) {
        app.removeTranslator(m_qt);
        delete m_qt;
    }
    m_qt = qt;
    // Installed after Qt's catalogue because Qt searches the latest translator first.
    app.installTranslator(program);
    if (m_program) {
        app.removeTranslator(m_program);
        delete m_program;
    }
    m_program = program;
    m_programCatalogue = catalogue;
    return true;
}
