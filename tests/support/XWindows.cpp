#include "XWindows.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

QString run(const QString &program, const QStringList &arguments, int attempts = 5)
{
    // A window destroyed while xdotool walks the tree ends it with an X error and no output;
    // windows come and go all the time while the programs start, so such a run is repeated.
    QString output;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(10000);
        output = QString::fromUtf8(process.readAllStandardOutput());
        if (!process.readAllStandardError().contains("X Error"))
            break;
    }
    return output;
}

// xdotool and xwininfo print ids in different bases; compare them as numbers.
QString normalised(const QString &id)
{
    bool ok = false;
    const qulonglong value = id.startsWith(QLatin1String("0x")) ? id.mid(2).toULongLong(&ok, 16) : id.toULongLong(&ok, 10);
    return ok ? QString::number(value) : id;
}

} // namespace

namespace XWindows {

QStringList visibleWindowsOf(qint64 pid)
{
    QStringList ids = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                      QStringLiteral("--pid"), QString::number(pid)})
                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &id : ids)
        id = normalised(id.trimmed());
    return ids;
}

QString anyVisibleWindowOf(qint64 pid)
{
    return visibleWindowsOf(pid).value(0);
}

QRect geometry(const QString &window)
{
    const QString text = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    auto value = [&text](const char *key) {
        const QRegularExpression re(QStringLiteral("^%1=(-?\\d+)$").arg(QLatin1String(key)), QRegularExpression::MultilineOption);
        return re.match(text).captured(1).toInt();
    };
    return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
}

QString title(const QString &window)
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window}).trimmed();
}

void click(const QString &window, int x, int y)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                                    QString::number(x), QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
}

void pressReturn(const QString &window)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
    // A window that closes on the press is gone before the release, and xdotool ends with an X
    // error in between: the key would stay down on the X server (which keeps it across clients)
    // and repeat into whatever window comes next. So one press, and the key let go after it.
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--window"), window, QStringLiteral("Return")}, 1);
    run(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("Return")}, 1);
}

void focus(const QString &window)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
}

void raise(const QString &window)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("windowraise"), window});
}

void typeText(const QString &text)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

void pressKeys(const QStringList &keys)
{
    run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")} + keys);
}

void scrollDown(const QString &window, int x, int y, int steps)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                                    QString::number(x), QString::number(y)});
    for (int i = 0; i < steps; ++i)
        run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("5")});
}

void drag(const QString &window, int x, int y, const QPoint &offset)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                                    QString::number(x), QString::number(y), QStringLiteral("mousedown"), QStringLiteral("1")});
    // A window starts to follow only after the pointer moved a little; then it follows in steps.
    const int steps = 4;
    QPoint moved;
    for (int i = 1; i <= steps; ++i) {
        const QPoint next = offset * i / steps;
        run(QStringLiteral("xdotool"), {QStringLiteral("mousemove_relative"), QStringLiteral("--"),
                                        QString::number(next.x() - moved.x()), QString::number(next.y() - moved.y())});
        moved = next;
        QTest::qWait(50);
    }
    run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
}

QString focusedWindow()
{
    return normalised(run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus"), QStringLiteral("-f")}).trimmed());
}

bool screenshot(const QString &window, const QString &file)
{
    // With no window manager to keep stay-on-top windows up, raise the window before grabbing it.
    run(QStringLiteral("xdotool"), {QStringLiteral("windowraise"), window});
    return QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), window, file}) == 0;
}

bool quitThroughCloseDialog(qint64 pid)
{
    QString main;
    for (const QString &window : XWindows::visibleWindowsOf(pid)) {
        if (XWindows::geometry(window).width() >= 1000)
            main = window;
    }
    if (main.isEmpty())
        return false;
    // The close button, then "quit" in the close dialog.
    XWindows::click(main, XWindows::geometry(main).width() - 24, 20);
    QString dialog;
    QElapsedTimer timer;
    timer.start();
    while (dialog.isEmpty() && timer.elapsed() < 10000) {
        for (const QString &window : XWindows::visibleWindowsOf(pid)) {
            const QRect r = XWindows::geometry(window);
            if (r.width() < 400 && r.height() >= 150)
                dialog = window;
        }
        QTest::qWait(100);
    }
    if (dialog.isEmpty())
        return false;
    XWindows::click(dialog, 46, 151);
    XWindows::click(dialog, 105, 188);
    return true;
}

} // namespace XWindows
