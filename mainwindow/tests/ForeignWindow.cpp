// Another program's window for the split-view tests: a plain top-level window at the given
// outer place, maximised when asked. Prints its window id once it is shown, then waits to be
// ended.
//   splitview_foreign_window x y width height [maximised]
#include <QApplication>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return 2;
    QWidget window;
    window.setWindowTitle(QStringLiteral("foreign window"));
    window.setStyleSheet(QStringLiteral("background: rgb(200, 120, 60);"));
    window.setGeometry(args.at(1).toInt(), args.at(2).toInt(), args.at(3).toInt(), args.at(4).toInt());
    if (args.value(5) == QLatin1String("maximised"))
        window.showMaximized();
    else
        window.show();
    QTimer::singleShot(0, &window, [&window] {
        QTextStream(stdout) << window.winId() << Qt::endl;
    });
    return app.exec();
}
