// Twelve expert lists of 300 in the main window itself: what they add to ULQ's memory once every
// area has been scrolled through from top to bottom (so every tile has fetched its picture from
// the stand-in), and the longest time the window's thread stayed away from its event loop
// meanwhile. The main window runs as GuiStallBench runs it; the settings window is opened through
// the main window's expert button, each area through its entry in the area column, and each grid
// is paged down through its scroll bar.
//
// The memory figure is the difference between two runs of the same steps in fresh processes of
// this program: one with the stand-in's usual lists (four to seven experts an area) and one with
// twelve lists of 300 experts. Prints "experts_300x12_rss_growth_mb" (goal at most 60) and
// "experts_300x12_gui_stall_max_ms" (goal under 200), with the figures behind them: the stall
// while the lists are read and their tiles made, while the settings window opens, and while the
// areas are shown and scrolled through.
#include "BenchSupport.h"
#include "ChildWidget.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "MainProgramValues.h"
#include "MainWindow.h"
#include "Settings.h"
#include "StandinService.h"
#include "Startup.h"
#include "SubscribeWidget.h"
#include "SubscribeWidgetExtent.h"
#include "VariousLanguageAreas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

CustomSetFuncOrderFormWindow *settingsWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<CustomSetFuncOrderFormWindow *>(widget))
            return window;
    return nullptr;
}

bool everyListRead(CustomSetFuncOrderFormWindow *window)
{
    if (!window)
        return false;
    for (auto it = window->areaWidgets.cbegin(); it != window->areaWidgets.cend(); ++it)
        if (it.key() >= 0 && (!it.value()->listLoaded || it.value()->extent->isRequesting()))
            return false;
    return true;
}

bool inViewHavePictures(SubscribeWidget *grid)
{
    for (ChildWidget *tile : qAsConst(grid->tiles))
        if (SubscribeWidget::inView(tile) && !tile->hasPicture())
            return false;
    return true;
}

// One run in this process: the main window with the stand-in's lists ("usual") or twelve lists
// of 300 ("300"); prints "rss_mb", "stall_ms", "tiles" and "pictures" lines for the parent.
int runOnce(const QString &lists)
{
    StandinService standin;
    if (!standin.start()) {
        note(QStringLiteral("the stand-in did not start: %1").arg(standin.errorString()));
        return 1;
    }
    setMainProgramValues(standin);
    // Not the first start of this version: no introduction over the main window.
    writeSettings(QString(), QStringLiteral("funcorder_part3"), {"soft_version"}, {"9.8.000000"});
    if (lists == QLatin1String("300"))
        standin.setAccountFault(QStringLiteral("/news/expertsort"), QStringLiteral("list-300"), 1000);

    StallMeter meter;
    auto window = std::make_unique<MainWindow>();
    if (standin.waitForPageCalls(1, QStringLiteral("/Expresslive"), QStringLiteral("pageLoaded"), 30000).isEmpty())
        note(QStringLiteral("the live page did not load"));
    // The start itself is GuiStallBench's figure; from here on the expert lists arrive.
    meter.takeLongest();
    if (!waitFor([] { return everyListRead(settingsWindow()); }, 60000, 20)) {
        note(QStringLiteral("the expert lists were not read"));
        return 1;
    }
    wait(1000);
    const qint64 listsStall = meter.takeLongest();

    // The user opens the expert platform from the main window.
    auto *expertsButton = window->findChild<QAbstractButton *>(QStringLiteral("button3_subscribe"));
    CustomSetFuncOrderFormWindow *settings = settingsWindow();
    if (!expertsButton) {
        note(QStringLiteral("no expert button"));
        return 1;
    }
    QTest::mouseClick(expertsButton, Qt::LeftButton);
    if (!waitFor([&] { return settings->isVisible(); }, 10000, 20)) {
        note(QStringLiteral("the settings window did not open"));
        return 1;
    }
    wait(500);
    const qint64 openStall = meter.takeLongest();
    QScrollBar *bar = settings->findChild<QScrollArea *>(QStringLiteral("widget_subscribe_scrollArea"))->verticalScrollBar();

    int tiles = 0;
    int pictures = 0;
    auto *areaColumn = settings->findChild<VariousLanguageAreas *>();
    for (QWidget *row : areaColumn->areaRows) {
        const int area = row->objectName().toInt();
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, 10));
        SubscribeWidget *grid = settings->areaWidgets.value(area);
        if (!waitFor([&] { return settings->areaListAwaited == CustomSetFuncOrderFormWindow::noArea && grid->isVisible(); },
                     20000, 20))
            note(QStringLiteral("area %1 did not show").arg(area));
        wait(300); // the page's resize animation
        // Paged down half a view at a time, each time until the tiles in view have their pictures.
        for (int value = 0;; value += qMax(1, bar->pageStep() / 2)) {
            bar->setValue(qMin(value, bar->maximum()));
            if (!waitFor([&] { return inViewHavePictures(grid); }, 20000, 20))
                note(QStringLiteral("area %1: pictures missing at %2").arg(area).arg(bar->value()));
            if (bar->value() >= bar->maximum())
                break;
        }
        tiles += grid->tiles.size();
        for (ChildWidget *tile : qAsConst(grid->tiles))
            pictures += tile->hasPicture() ? 1 : 0;
    }
    wait(2000);
    const qint64 scrollStall = meter.takeLongest();
    std::printf("rss_mb %.2f\nstall_ms %lld\nstall_lists_ms %lld\nstall_open_ms %lld\nstall_scroll_ms %lld\n"
                "tiles %d\npictures %d\n",
                rssMb(QCoreApplication::applicationPid()), std::max({listsStall, openStall, scrollStall}), listsStall,
                openStall, scrollStall, tiles, pictures);
    std::fflush(stdout);
    settings->hide();
    window.reset();
    standin.stop();
    return 0;
}

// Runs this program on one kind of lists and returns its figures by name.
QMap<QString, double> runChild(const QString &program, const QString &lists)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {QStringLiteral("--lists"), lists});
    QMap<QString, double> figures;
    if (!child.waitForFinished(600000) || child.exitCode() != 0) {
        note(QStringLiteral("the run with the %1 lists failed").arg(lists));
        child.kill();
        return figures;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            figures.insert(QString::fromLatin1(parts.at(0)), parts.at(1).toDouble());
    }
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    // As ULQ's main has it.
    setApplicationAttributes();
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int listsAt = arguments.indexOf(QStringLiteral("--lists"));
    if (listsAt > 0)
        return runOnce(arguments.value(listsAt + 1));

    const QString program = QCoreApplication::applicationFilePath();
    const QMap<QString, double> usual = runChild(program, QStringLiteral("usual"));
    const QMap<QString, double> long300 = runChild(program, QStringLiteral("300"));
    if (usual.isEmpty() || long300.isEmpty())
        return 1;
    print("experts_usual_rss_mb", usual.value(QStringLiteral("rss_mb")), "MB");
    print("experts_300x12_rss_mb", long300.value(QStringLiteral("rss_mb")), "MB");
    print("experts_300x12_tiles", long300.value(QStringLiteral("tiles")), "tiles");
    print("experts_300x12_pictures", long300.value(QStringLiteral("pictures")), "pictures");
    print("experts_300x12_rss_growth_mb",
          long300.value(QStringLiteral("rss_mb")) - usual.value(QStringLiteral("rss_mb")), "MB");
    print("experts_usual_gui_stall_max_ms", usual.value(QStringLiteral("stall_ms")), "ms");
    print("experts_300x12_gui_stall_lists_read_ms", long300.value(QStringLiteral("stall_lists_ms")), "ms");
    print("experts_300x12_gui_stall_window_open_ms", long300.value(QStringLiteral("stall_open_ms")), "ms");
    print("experts_300x12_gui_stall_areas_scrolled_ms", long300.value(QStringLiteral("stall_scroll_ms")), "ms");
    print("experts_300x12_gui_stall_max_ms", long300.value(QStringLiteral("stall_ms")), "ms");
    return 0;
}
