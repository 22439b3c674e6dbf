// The translation catalogues against the code: lupdate reads the programs' sources into a
// temporary folder and every text it finds must be finished in every language (Chinese sources
// need no simplified-Chinese entry), nothing in the catalogues may be unfinished or stale, and
// placeholders must survive translation. Every translated text must also be drawable: no glyph
// of any language may fall back to the missing-glyph box.

#include "Languages.h"
#include "TsCatalogue.h"

#include <QDir>
#include <QDirIterator>
#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

namespace {

struct Program
{
    const char *name;
    QStringList sourceFolders;
    const char *catalogueFolder;
};

const QList<Program> &programs()
{
    // Built on first use and kept until exit, so references to its entries stay valid and a
    // position in it can serve as test data.
    static const QList<Program> list = {
        {"ULQ", {"core", "mainwindow", "newsviews", "settings", "account", "assistant", "app"},
         "resources/ULQ/translations"},
        {"ulq_popup", {"popup"}, "resources/ulq_popup/translations"},
        {"ulq_updat", {"updater"}, "resources/ulq_updat/translations"},
    };
    return list;
}

QString sourceDir()
{
    return QStringLiteral(ULQ_SOURCE_DIR);
}

QStringList sourceFiles(const Program &program)
{
    QStringList files;
    for (const QString &folder : program.sourceFolders) {
        QDirIterator it(sourceDir() + QLatin1Char('/') + folder,
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Texts of the tests themselves would otherwise count as texts that need a
            // translation.
            if (!path.contains(QLatin1String("/tests/")))
                files.append(path);
        }
    }
    // QDirIterator promises no order; sorting gives lupdate the same list on each run.
    files.sort();
    return files;
}

QString describe(const TsMessage &m)
{
    // Both values go into one arg() call: it fills them in a single pass, so a "%1" or "%2" inside
    // the context or source is printed as it stands. The line breaks are replaced in a copy, which
    // keeps a fault on one line.
    return QStringLiteral("%1 \"%2\"").arg(m.context, QString(m.source).replace(QLatin1Char('\n'), QLatin1String("\\n")));
}

// Joins the messages of all of a program's files for one language, since a language may be split
// over several areas. Read errors go to `errors` with the file's name, and the messages read
// before an error are still returned.
QList<TsMessage> catalogueOf(const Program &program, const QString &code, QStringList *errors)
{
    QList<TsMessage> messages;
    const QDir dir(sourceDir() + QLatin1Char('/') + QLatin1String(program.catalogueFolder));
    const auto files = dir.entryList({QStringLiteral("*_") + code + QStringLiteral(".ts")}, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        const TsRead read = readTsFile(dir.filePath(name));
        if (!read.error.isEmpty())
            errors->append(name + QStringLiteral(": ") + read.error);
        messages += read.messages;
    }
    return messages;
}

} // namespace

// Checks the catalogues from several sides. everyTextInEveryLanguage compares them with what
// lupdate extracts from the sources, once per program; the other tests work from the catalogue
// files alone. The tests collect their faults in a list and fail once at the end, so that one run
// shows more than the first fault.
class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void everyTextInEveryLanguage_data();
    void everyTextInEveryLanguage();
    void everyAreaInEveryLanguage();
    void placeholdersAndFileFormat();
    void noMissingGlyphs_data();
    void noMissingGlyphs();
};

// A row carries the program's index, as an int needs no metatype registration the way a Program
// would.
void TestCatalogue::everyTextInEveryLanguage_data()
{
    QTest::addColumn<int>("program");
    for (int i = 0; i < programs().size(); ++i)
        QTest::newRow(programs().at(i).name) << i;
}

// Compares in both directions: each shipped message must still be in the code, finished and not
// empty, and each extracted text must have a shipped message with the same key. The key joins
// context, source and comment, so the same words in two contexts are two texts.
void TestCatalogue::everyTextInEveryLanguage()
{
    QFETCH(int, program);
    const Program &p = programs().at(program);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString list = temp.filePath(QStringLiteral("sources.lst"));
    {
        // The inner block closes the file, which writes out its buffer before lupdate opens it.
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sourceFiles(p).join(QLatin1Char('\n')).toUtf8());
    }
    const QString extracted = temp.filePath(QStringLiteral("extracted.ts"));
    QProcess lupdate;
    // Merged, so that the message of a failed run below also holds what lupdate wrote to its error
    // output.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(ULQ_LUPDATE), {QStringLiteral("-silent"), QStringLiteral("-locations"),
                                                QStringLiteral("none"), QLatin1Char('@') + list,
                                                QStringLiteral("-ts"), extracted});
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    const TsRead source = readTsFile(extracted);
    QVERIFY2(source.error.isEmpty(), qPrintable(source.error));
    // With nothing extracted, the comparison below would call each shipped text stale; stopping
    // here points to the extraction instead.
    QVERIFY(!source.messages.isEmpty());

    QHash<QString, TsMessage> inCode;
    for (const TsMessage &m : source.messages)
        inCode.insert(m.key(), m);

    QStringList faults;
    for (int row = 0; row < Languages::count; ++row) {
        const QString code = QLatin1String(Languages::at(row).catalogue);
        // Row 0 of Languages is taken to be simplified Chinese; a change of the order there has to
        // be followed here.
        const bool simplified = row == 0;
        const QList<TsMessage> shipped = catalogueOf(p, code, &faults);
        QSet<QString> present;
        for (const TsMessage &m : shipped) {
            // Entered before the checks, so an unfinished or empty entry is reported once for what
            // it is and not a second time as having no translation.
            present.insert(m.key());
            const QString where = QFileInfo(m.file).fileName() + QStringLiteral(": ") + describe(m);
            // At most one fault per message, the staleness first: a "vanished" entry whose text
            // has left the code is reported as no text of the code, not by its type.
            if (!inCode.contains(m.key()))
                faults.append(where + QStringLiteral(" is no text of the code any more"));
            else if (!m.type.isEmpty())
                faults.append(where + QStringLiteral(" is ") + m.type);
            else if (m.translation.isEmpty())
                faults.append(where + QStringLiteral(" has an empty translation"));
        }
        for (const TsMessage &m : source.messages) {
            // Chinese sources show as they are; picture paths are looked up, not read.
            if (simplified && (holdsChinese(m.source) || m.source.startsWith(QLatin1String(":/"))))
                continue;
            // Looked up among all areas of the language together; which area's file holds the text
            // does not matter here.
            if (!present.contains(m.key()))
                faults.append(code + QStringLiteral(": ") + describe(m) + QStringLiteral(" has no translation"));
        }
    }
    // Prints at most 60 faults but the full number: 75 faults give 60 lines and "(75 faults)".
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n") + faults.mid(0, 60).join(QLatin1Char('\n'))
                                          + QStringLiteral("\n(%1 faults)").arg(faults.size())));
}

// An area's catalogue (e.g. ticker_*.ts) holds the same texts in every language: a text found
// only in another area's file of that language would vanish if that area's texts were moved.
void TestCatalogue::everyAreaInEveryLanguage()
{
    QStringList faults;
    for (const Program &p : programs()) {
        const QDir dir(sourceDir() + QLatin1Char('/') + QLatin1String(p.catalogueFolder));
        QHash<QString, QHash<QString, QSet<QString>>> finished; // area -> language -> keys
        for (const QString &name : dir.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
            // Cuts at the last underscore but one, because the language code holds an underscore
            // itself: in "ticker_zh_CN.ts" the underscores are at 6 and 9, so cut is 6, the area
            // "ticker" and the language "zh_CN" once ".ts" is chopped off.
            const int cut = name.lastIndexOf(QLatin1Char('_'), name.lastIndexOf(QLatin1Char('_')) - 1);
            const QString area = name.left(cut);
            // The lookup creates the entry even if no message of the file is finished, so such a
            // language is still compared, with 0 texts.
            QSet<QString> &keys = finished[area][name.mid(cut + 1).chopped(3)];
            const TsRead read = readTsFile(dir.filePath(name));
            for (const TsMessage &m : read.messages) {
                if (m.type.isEmpty() && !m.translation.isEmpty())
                    keys.insert(m.key());
            }
        }
        for (auto area = finished.cbegin(); area != finished.cend(); ++area) {
            // No language serves as the model; the measure is the union of them all. If one
            // language has the texts A and B and another B and C, the union holds three and both
            // are reported with 2 of 3.
            QSet<QString> all;
            for (const QSet<QString> &keys : area.value())
                all.unite(keys);
            for (auto language = area.value().cbegin(); language != area.value().cend(); ++language) {
                // Each set is part of the union, so a smaller size is enough to prove that a text
                // is absent.
                if (language.value().size() < all.size())
                    faults.append(QStringLiteral("%1_%2: %3 of %4 texts")
                                      .arg(area.key(), language.key())
                                      .arg(language.value().size())
                                      .arg(all.size()));
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The file format is checked by the way: catalogueOf puts the read error of a malformed file into
// the same list of faults.
void TestCatalogue::placeholdersAndFileFormat()
{
    QStringList faults;
    for (const Program &p : programs()) {
        for (int row = 0; row < Languages::count; ++row) {
            const QString code = QLatin1String(Languages::at(row).catalogue);
            for (const TsMessage &m : catalogueOf(p, code, &faults)) {
                // Compares which markers occur, not their order or number, so a translation may
                // turn "%1 of %2" round or repeat a marker. Empty translations are left to
                // everyTextInEveryLanguage.
                if (placeholdersOf(m.source) != placeholdersOf(m.translation) && !m.translation.isEmpty())
                    faults.append(QFileInfo(m.file).fileName() + QStringLiteral(": ") + describe(m)
                                  + QStringLiteral(" changes the placeholders"));
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Pins down what the comparison rests on: markers come out sorted and without repeats.
    QCOMPARE(placeholdersOf(QStringLiteral("%2 of %1, %1")), (QStringList{"%1", "%2"}));
}

void TestCatalogue::noMissingGlyphs_data()
{
    QTest::addColumn<QString>("family");
    // The families the forms and style sheets ask for; fontconfig picks what is installed.
    QTest::newRow("form font") << QStringLiteral("微软雅黑");
    QTest::newRow("style sheet font") << QStringLiteral("Trebuchet MS");
}

// Lays out each translation in the requested font and looks for glyph index 0, which fonts reserve
// for the missing-glyph box. Fallback fonts take part in the layout, so a character fails only if
// none of them draws it either.
void TestCatalogue::noMissingGlyphs()
{
    QFETCH(QString, family);
    const QFont font(family, 12);

    auto missingIn = [&font](const QString &text) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        // Lines have to be created between beginLayout() and endLayout(); createLine() returns an
        // invalid line once the text is used up. Without lines there would be no glyph runs to
        // look at.
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns()) {
            if (run.glyphIndexes().contains(0))
                return true;
        }
        return false;
    };
    // The check itself finds a character no font draws.
    QVERIFY(missingIn(QString(QChar(0xE5E5))));

    QStringList faults;
    for (const Program &p : programs()) {
        for (int row = 0; row < Languages::count; ++row) {
            const QString code = QLatin1String(Languages::at(row).catalogue);
            for (const TsMessage &m : catalogueOf(p, code, &faults)) {
                QString text = m.translation;
                // Tags are not drawn and entities stand for other characters, so rich text is
                // reduced to what a reader would see before it is checked.
                if (Qt::mightBeRichText(text)) {
                    QTextDocument document;
                    document.setHtml(text);
                    text = document.toPlainText();
                }
                for (const QString &line : text.split(QRegularExpression(QStringLiteral("[\\n\\x2029]")))) {
                    if (!line.trimmed().isEmpty() && missingIn(line))
                        faults.append(code + QStringLiteral(": ") + describe(m) + QStringLiteral(" -> ") + line);
                }
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Fonts and text layouts need a GUI application object, which has to exist before the test slots
// run.
QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
