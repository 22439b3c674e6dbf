// The main window switched through the thirteen rows of its language box on a real X server,
// against the stand-in service: each switch stores the language, loads its catalogue, reloads
// the live page in the new language, and leaves no single-line text of the main window, the
// close dialog or the about window wider than its widget; the box itself, closed, open and with a
// row under the mouse, shows every language's name readably before the first switch and after
// each. Screenshots of every language are kept as test artefacts for people to look at.
#include "MainProgramValues.h"
#include "Globals.h"
#include "LanguageSwitch.h"
#include "LanguageTranslators.h"
#include "Languages.h"
#include "MainWindow.h"
#include "Settings.h"
#include "SoftNewVersionIntroWindow.h"
#include "StandinService.h"
#include "SubscribeWidget.h"
#include "ToolBarWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextDocument>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

#include <cmath>
#include <memory>

class TestLanguagesScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void languageListIsReadableBeforeASwitch();
    void everyRowSwitchesTheWindow_data();
    void everyRowSwitchesTheWindow();

private:
    QStringList clippedTexts(QWidget *window) const;
    // The language box closed, opened by a click and with the mouse on another row, as the
    // screen shows it: a line for each name that does not stand out from its background or is
    // cut off. Screenshots of the three are kept under the name given.
    QStringList unreadableLanguageRows(const QString &shotName);
    QString folder() const;
    static QWidget *topLevel(const QString &objectName);
    // A window the main window builds when it first opens: opened once by its button, as a
    // user would, and closed again.
    QWidget *openedOnce(const QString &objectName, const char *buttonName);
    // The tray menu's texts, by the action's Chinese text at start.
    QString trayText(const QString &chinese) const
    {
        QAction *action = trayActions.value(chinese);
        return action ? action->text() : QStringLiteral("(no action %1)").arg(chinese);
    }
    QHash<QString, QAction *> trayActions;

    StandinService standin{{QStringLiteral("--demo")}};
    std::unique_ptr<MainWindow> mainWindow;
};

namespace {

// Relative luminance of an sRGB colour, as contrast ratios are defined on it.
double luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The columns of `area` holding ink: pixels at least 3:1 apart from the area's most common
// colour, the least contrast that text stays readable with. Columns are counted from the area's
// left edge.
struct Ink
{
    int columns = 0;
    int first = -1;
    int last = -1;
    QRgb background = 0;
};

Ink inkIn(const QImage &shot, const QRect &area)
{
    Ink ink;
    const QRect inside = area & shot.rect();
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000];
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ink.background = it.key();
        }
    }
    for (int x = inside.left(); x <= inside.right(); ++x) {
        // A line from top to bottom in one colour is an edge, not text.
        bool line = true;
        for (int y = inside.top() + 1; y <= inside.bottom() && line; ++y)
            line = shot.pixel(x, y) == shot.pixel(x, inside.top());
        if (line)
            continue;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (contrast(shot.pixel(x, y), ink.background) >= 3.0) {
                ++ink.columns;
                if (ink.first < 0)
                    ink.first = x - inside.left();
                ink.last = x - inside.left();
                break;
            }
        }
    }
    return ink;
}

// Why the text drawn in `area` cannot be read whole, or an empty text: it needs ink over most of
// its width, and none in the last two columns, where a name cut off at the edge would end.
QString unreadable(const QImage &shot, const QRect &area, const QString &text, const QFontMetrics &metrics)
{
    const Ink ink = inkIn(shot, area);
    const int width = metrics.horizontalAdvance(text);
    const int span = ink.columns > 0 ? ink.last - ink.first + 1 : 0;
    if (span < width * 8 / 10 || ink.columns < width / 2)
        return QStringLiteral("\"%1\" is not drawn whole 3:1 apart from #%2: %3 columns of ink over %4 px, the text needs %5 px")
            .arg(text, QString::number(ink.background & 0xffffff, 16))
            .arg(ink.columns)
            .arg(span)
            .arg(width);
    if (ink.last >= area.width() - 2)
        return QStringLiteral("\"%1\" is cut off at the right edge").arg(text);
    return QString();
}

QImage screenShot(const QRect &area)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

} // namespace

void TestLanguagesScreen::initTestCase()
{
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    setMainProgramValues(standin);
    LanguageTranslators::shared().install(*qApp, languageIndex);
    mainWindow = std::make_unique<MainWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
    auto *live = mainWindow->findChild<QWebView *>(QStringLiteral("webView_kuaixunzhibo"));
    QSignalSpy loaded(live, SIGNAL(loadFinished(bool)));
    QVERIFY(loaded.count() > 0 || loaded.wait(15000));
    // The settings window is built once the live page has loaded.
    const auto settingsWindowBuilt = [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("CustomSetFuncOrderFormWindow"))
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(settingsWindowBuilt(), 15000);
    auto *intro = mainWindow->findChild<SoftNewVersionIntroWindow *>();
    if (intro && intro->isVisible())
        QTest::mouseClick(intro->findChild<QPushButton *>(QStringLiteral("button_confirm")), Qt::LeftButton);
    QDir().mkpath(folder());
    for (QAction *action : mainWindow->findChildren<QAction *>())
        trayActions.insert(action->text(), action);
    QVERIFY(trayActions.contains(QStringLiteral("关于   ")));
}

void TestLanguagesScreen::cleanupTestCase()
{
    mainWindow.reset();
    standin.stop();
}

QString TestLanguagesScreen::folder() const
{
    return qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath()) + QStringLiteral("/languages");
}

QWidget *TestLanguagesScreen::topLevel(const QString &objectName)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == objectName)
            return top;
    }
    qFatal("no window %s", qPrintable(objectName));
}

QWidget *TestLanguagesScreen::openedOnce(const QString &objectName, const char *buttonName)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == objectName)
            return top;
    }
    QTest::mouseClick(mainWindow->findChild<QPushButton *>(QLatin1String(buttonName)), Qt::LeftButton);
    QWidget *window = topLevel(objectName);
    window->hide();
    return window;
}

// Visible single-line texts that do not fit the widget that shows them.
QStringList TestLanguagesScreen::clippedTexts(QWidget *window) const
{
    QStringList clipped;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || widget->width() <= 0 || widget->height() <= 0)
            continue;
        QString text;
        int room = 0;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->wordWrap() || !label->pixmap(Qt::ReturnByValue).isNull())
                continue;
            text = label->text();
            if (Qt::mightBeRichText(text)) {
                QTextDocument document;
                document.setHtml(text);
                text = document.toPlainText();
            }
            room = label->contentsRect().width();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (!button->icon().isNull() && button->iconSize().width() > 0)
                continue;
            text = button->text();
            room = button->width();
            if (qobject_cast<QPushButton *>(button) == nullptr) // a check or radio box's indicator
                room -= 20;
        } else if (auto *box = qobject_cast<QComboBox *>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(box);
            text = box->currentText();
            room = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
        } else {
            continue;
        }
        text = text.trimmed();
        // Glyph placeholders of the icon font and multi-line texts are not checked here.
        if (text.isEmpty() || text.contains(QLatin1Char('\n')) || text.size() == 1)
            continue;
        const int needed = widget->fontMetrics().horizontalAdvance(text);
        if (needed > room)
            clipped << QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(widget->objectName(), text).arg(needed).arg(room);
    }
    return clipped;
}

QStringList TestLanguagesScreen::unreadableLanguageRows(const QString &shotName)
{
    QStringList faults;
    auto *box = mainWindow->findChild<QComboBox *>(QStringLiteral("BoxChangeLanguage"));
    const int current = box->currentIndex();
    QStyleOptionComboBox option;
    option.initFrom(box);
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);

    // Closed, on the title bar.
    QTest::qWait(300);
    const QRect boxArea(box->mapToGlobal(QPoint(0, 0)), box->size());
    const QImage closed = screenShot(boxArea);
    closed.save(folder() + QStringLiteral("/languagebox_%1_closed.png").arg(shotName));
    const QString closedFault = unreadable(closed, field, box->currentText(), box->fontMetrics());
    if (!closedFault.isEmpty())
        faults << QStringLiteral("closed: ") + closedFault;

    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, field.center());
    QAbstractItemView *view = box->view();
    QWidget *popup = view->window();
    if (!QTest::qWaitForWindowExposed(popup))
        return faults << QStringLiteral("the list did not open");
    // A row the mouse is on is drawn highlighted; another one than the language in use.
    const int hovered = (current + 5) % box->count();
    for (const QString &state : {QStringLiteral("open"), QStringLiteral("hover")}) {
        if (state == QLatin1String("hover")) {
            QTest::mouseMove(view->viewport(), view->visualRect(box->model()->index(hovered, 0)).center());
            if (!QTest::qWaitFor([&] { return view->currentIndex().row() == hovered; }))
                faults << QStringLiteral("the row under the mouse was not highlighted");
        }
        QTest::qWait(300);
        const QRect popupArea(popup->mapToGlobal(QPoint(0, 0)), popup->size());
        const QImage shot = screenShot(popupArea);
        shot.save(folder() + QStringLiteral("/languagebox_%1_%2.png").arg(shotName, state));
        for (int row = 0; row < box->count(); ++row) {
            // A row's rectangle may run past the list's right edge; only what the list shows counts.
            const QRect rowRect = view->visualRect(box->model()->index(row, 0));
            const QRect shown = rowRect & view->viewport()->rect();
            if (shown.height() != rowRect.height())
                faults << QStringLiteral("%1: row %2 is not shown whole").arg(state).arg(row);
            const QRect area(view->viewport()->mapTo(popup, shown.topLeft()), shown.size());
            const QString fault = unreadable(shot, area, box->itemText(row), view->fontMetrics());
            if (!fault.isEmpty())
                faults << QStringLiteral("%1: row %2 %3").arg(state).arg(row).arg(fault);
        }
    }
    QTest::keyClick(view, Qt::Key_Escape);
    if (!QTest::qWaitFor([&] { return !popup->isVisible(); }))
        faults << QStringLiteral("the list did not close");
    if (box->currentIndex() != current)
        faults << QStringLiteral("looking at the list changed the language");
    return faults;
}

void TestLanguagesScreen::languageListIsReadableBeforeASwitch()
{
    const QStringList faults = unreadableLanguageRows(QStringLiteral("start"));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n") + faults.join(QLatin1Char('\n'))));
}

void TestLanguagesScreen::everyRowSwitchesTheWindow_data()
{
    QTest::addColumn<int>("boxRow");
    // English first, so that the way back to Chinese is switched too.
    for (int row : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0})
        QTest::newRow(qPrintable(QStringLiteral("row %1").arg(row))) << row;
}

void TestLanguagesScreen::everyRowSwitchesTheWindow()
{
    QFETCH(int, boxRow);
    const int language = LanguageSwitch::languageOfBoxRow(boxRow);
    const Language &row = Languages::at(language);
    auto *box = mainWindow->findChild<QComboBox *>(QStringLiteral("BoxChangeLanguage"));
    auto *live = mainWindow->findChild<QWebView *>(QStringLiteral("webView_kuaixunzhibo"));
    QSignalSpy loaded(live, SIGNAL(loadFinished(bool)));

    auto *settingsLanguageBox = topLevel(QStringLiteral("CustomSetFuncOrderFormWindow"))
                                    ->findChild<QComboBox *>(QStringLiteral("comboBox_LanguageChoose"));
    settingsLanguageBox->setCurrentIndex(2);

    box->setCurrentIndex(boxRow);

    QCOMPARE(settingsLanguageBox->currentIndex(), 0);

    QCOMPARE(Settings::shared().language(), QString::number(language));
    QCOMPARE(languageIndex, QString::number(language));
    QCOMPARE(LanguageTranslators::shared().programCatalogue(), row.translationFile());
    QCOMPARE(box->currentIndex(), boxRow);
    QVERIFY(loaded.count() > 0 || loaded.wait(15000));
    QCOMPARE(live->url().query(), QStringLiteral("l=") + QLatin1String(row.code));
    QTRY_COMPARE(live->page()->mainFrame()->documentElement().attribute(QStringLiteral("lang")),
                 QLatin1String(row.code));
    auto *sidePanel = mainWindow->findChild<QWebView *>(QStringLiteral("webView_2"));
    // The side panel shows its new address once the page has come (on a loaded machine, after
    // the live page).
    QTRY_COMPARE_WITH_TIMEOUT(sidePanel->url().path(), QStringLiteral("/Index/gg"), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(sidePanel->url().query(), QStringLiteral("l=") + QLatin1String(row.code), 15000);
    QTest::qWait(1500);

    const QString code = QLatin1String(row.catalogue);
    auto *about = openedOnce(QStringLiteral("VersionsWindow"), "button_info");
    auto *closeDialog = openedOnce(QStringLiteral("CloseVerifyWindow"), "button_close");
    // The version once, whatever the number of switches before.
    const QString versionText = about->findChild<QLabel *>(QStringLiteral("label_version"))->text();
    QCOMPARE(versionText.count(programVersion), 1);
    if (language == 4) {
        QCOMPARE(trayText(QStringLiteral("关于   ")), QStringLiteral("À propos   "));
        QCOMPARE(trayText(QStringLiteral("退出   ")), QStringLiteral("Quitter   "));
        QCOMPARE(closeDialog->findChild<QAbstractButton *>(QStringLiteral("radioButton"))->text(),
                 QStringLiteral("Garder les notifications"));
        QCOMPARE(closeDialog->windowTitle(), QStringLiteral("Fermer"));
        QCOMPARE(versionText, QStringLiteral("Version : ") + programVersion);
    }
    if (language == 0) {
        // Back from the other languages: no text of theirs is left.
        QCOMPARE(mainWindow->windowTitle(), QStringLiteral("岚析坊"));
        QCOMPARE(trayText(QStringLiteral("关于   ")), QStringLiteral("关于   "));
        QCOMPARE(mainWindow->findChild<QAbstractButton *>(QStringLiteral("button_loginIn"))->text(), QStringLiteral("登录"));
        QCOMPARE(closeDialog->findChild<QAbstractButton *>(QStringLiteral("radioButton"))->text(), QStringLiteral("保持弹窗模式"));
        QCOMPARE(versionText, QStringLiteral("版本号：") + programVersion);
    }
    // The expert grids' headings follow the switch; "my subscriptions" keeps its own (none shown).
    static const QHash<int, QPair<QString, QString>> headings = {
        {0, {QStringLiteral("\n推荐订阅"), QStringLiteral("专家滚动（任何专家有新的观点或评论就会前置在专家滚动）")}},
        {1, {QStringLiteral("\nRecommended Subscription"),
             QStringLiteral("Recent Updates (any expert with a new opinion or comment moves to the top of recent updates)")}},
        {4, {QStringLiteral("\nRecommandés"),
             QStringLiteral("Défilement des experts (tout expert ayant un nouvel avis ou commentaire passe en tête)")}},
    };
    if (headings.contains(language)) {
        const auto grids = topLevel(QStringLiteral("CustomSetFuncOrderFormWindow"))->findChildren<SubscribeWidget *>();
        QVERIFY(grids.size() > 13);
        for (SubscribeWidget *grid : grids) {
            if (grid->areaKey == -1)
                continue;
            QCOMPARE(grid->recommendedLabel->text(), headings[language].first);
            QCOMPARE(grid->scrollLabel->text(), headings[language].second);
        }
    }
    QStringList clipped = clippedTexts(mainWindow.get());
    QVERIFY(mainWindow->grab().save(folder() + QStringLiteral("/mainwindow_%1.png").arg(code)));
    for (const char *name : {"CloseVerifyWindow", "VersionsWindow"}) {
        QWidget *window = topLevel(QLatin1String(name));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        clipped += clippedTexts(window);
        QVERIFY(window->grab().save(folder() + QStringLiteral("/%1_%2.png").arg(QString::fromLatin1(name).toLower(), code)));
        window->hide();
    }
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *ticker = qobject_cast<ToolBarWindow *>(top)) {
            ticker->show();
            QVERIFY(QTest::qWaitForWindowExposed(ticker));
            clipped += clippedTexts(ticker);
            QVERIFY(ticker->grab().save(folder() + QStringLiteral("/ticker_%1.png").arg(code)));
            ticker->hide();
        }
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("\n") + clipped.join(QLatin1Char('\n'))));
    const QStringList unreadableRows = unreadableLanguageRows(code);
    QVERIFY2(unreadableRows.isEmpty(), qPrintable(QStringLiteral("\n") + unreadableRows.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLanguagesScreen)
#include "tst_languages_screen.moc"
