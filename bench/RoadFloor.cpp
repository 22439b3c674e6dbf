// The floor of the main road: bare web views holding the pages ULQ feeds pushed items to, given
// the same page calls, item by item, at the same rate. What ULQ spends on an item beyond this
// floor is its own work (reading, routing, logging, the ticker, the popup hand-over).
//
// Reads a plan file of tab-separated lines:
//   view <url> <shown 1|0>     one web view per line, in order (index 0, 1, ...)
//   call <item> <view> <script> the calls, grouped by item number in ascending order
// Prints "ready" once every view has loaded, replays the items one per interval after a "go" line
// on standard input, prints "done" after the last one and keeps running until it is ended.
#include <QApplication>
#include <QFile>
#include <QList>
#include <QPair>
#include <QSocketNotifier>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

struct Call
{
    int view;
    QString script;
};

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: ulq_bench_roadfloor <plan file> <ms per item>\n");
        return 2;
    }
    QFile planFile(QString::fromLocal8Bit(argv[1]));
    if (!planFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const int interval = QByteArray(argv[2]).toInt();

    std::vector<std::unique_ptr<QWebView>> views;
    QList<QList<Call>> items; // calls of one item each
    int lastItem = -1;
    for (const QByteArray &line : planFile.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.value(0) == "view" && fields.size() >= 3) {
            views.emplace_back(new QWebView);
            views.back()->setProperty("url", QUrl(QString::fromUtf8(fields.at(1))));
            if (fields.at(2) == "1") {
                views.back()->resize(1000, 700);
                views.back()->show();
            }
        } else if (fields.value(0) == "call" && fields.size() >= 4) {
            const int item = fields.at(1).toInt();
            if (item != lastItem)
                items << QList<Call>();
            lastItem = item;
            // The script may hold tabs of its own: it is the rest of the line.
            const int scriptStart = fields.at(0).size() + fields.at(1).size() + fields.at(2).size() + 3;
            items.last() << Call{fields.at(2).toInt(), QString::fromUtf8(line.mid(scriptStart))};
        }
    }

    int loaded = 0;
    for (auto &view : views) {
        QObject::connect(view.get(), &QWebView::loadFinished, [&loaded, &views] {
            if (++loaded == int(views.size()))
                say("ready");
        });
        view->load(view->property("url").toUrl());
    }

    int next = 0;
    QTimer replay;
    replay.setTimerType(Qt::PreciseTimer);
    QObject::connect(&replay, &QTimer::timeout, [&] {
        if (next >= items.size()) {
            replay.stop();
            say("done");
            return;
        }
        for (const Call &call : items.at(next)) {
            if (call.view >= 0 && call.view < int(views.size()))
                views.at(call.view)->page()->mainFrame()->evaluateJavaScript(call.script);
        }
        ++next;
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            return;
        }
        if (!replay.isActive() && next == 0)
            replay.start(interval);
    });
    return app.exec();
}
