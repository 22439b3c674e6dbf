// A bare web view that loads one page and prints when it has loaded: the floor that ULQ's
// start time and memory are measured against.
#include <QApplication>
#include <QDateTime>
#include <QWebView>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: ulq_bench_floor <url>\n");
        return 2;
    }
    QWebView view;
    QObject::connect(&view, &QWebView::loadFinished, [](bool ok) {
        std::printf("loaded %d %lld\n", ok ? 1 : 0, QDateTime::currentMSecsSinceEpoch());
        std::fflush(stdout);
    });
    view.resize(1000, 700);
    view.show();
    view.load(QUrl(QString::fromLocal8Bit(argv[1])));
    return app.exec();
}
