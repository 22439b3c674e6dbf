/*
 * Fills a ToolBarWindow with news rows and pins, photographs it collapsed and then expanded, and
 * checks the heights and one pixel of the pictures. addNews and addPin raise the window's
 * arrivalCount and hand it one framed item; shoot grabs that part of the screen, saves a PNG and
 * returns the image for the checks. The order matters: the window must be exposed before the first
 * grab, and the pins go in before the click that expands it.
 */
#include "ToolBarWindow.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

// Shows the ticker on a real X server with news rows and pins, and keeps screenshots as
// test artefacts for a person to look at.
class TestTickerLook : public QObject
{
    Q_OBJECT

private slots:
    void screenshots();

private:
    QImage shoot(ToolBarWindow &window, const QString &name);
};

namespace {

QString framed(const QJsonObject &item)
{
    // The quotes inside the object are not escaped, so the message is {...} between two plain
    // quote characters, not a JSON string.
    return QLatin1Char('"') + QString::fromUtf8(QJsonDocument(item).toJson(QJsonDocument::Compact))
        + QLatin1Char('"');
}

void addNews(ToolBarWindow &window, const QString &type, const QString &title, qint64 id,
             int importance = 0)
{
    ++window.arrivalCount;
    window.updateTableWithNewMessage(
        framed(QJsonObject{ { "ulq_news_type", type }, { "time", "2024-03-05 09:41:07" },
                            { "title", title }, { "id", id }, { "lang", 1 },
                            { "importance", importance } }),
        false);
}

void addPin(ToolBarWindow &window, const QString &event, const QString &actual)
{
    ++window.arrivalCount;
    window.updateTableWithNewMessage(
        framed(QJsonObject{ { "ulq_news_type", "ES" }, { "time", "2024-03-05 08:30:00" },
                            { "country", "美国" }, { "eventname", event },
                            { "front_value", "3.9%" }, { "forecast_value", "3.8%" },
                            { "real_value", actual }, { "goldsilver", "利多" },
                            { "currency", "美元" }, { "star", 5 } }),
        true);
}

} // namespace

QImage TestTickerLook::shoot(ToolBarWindow &window, const QString &name)
{
    // Runs the event loop so that pending paints reach the screen before the grab.
    QTest::qWait(200);
    // Window 0 means the whole screen, so the grab shows what is really displayed; 5 pixels of
    // margin on each side add 10 to width and height.
    const QImage image = QGuiApplication::primaryScreen()
                             ->grabWindow(0, window.x() - 5, window.y() - 5, window.width() + 10,
                                          window.height() + 10)
                             .toImage();
    const QString folder = qEnvironmentVariable("ULQ_ARTIFACTS_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    image.save(folder + QStringLiteral("/ticker-%1.png").arg(name));
    return image;
}

void TestTickerLook::screenshots()
{
    ToolBarWindow window;
    window.onTimeZoneChanged(QStringLiteral("0"));
    addNews(window, "Forex", "欧元兑美元短线走高，突破1.0900关口 &amp; 日内涨0.3%", 8812001);
    addNews(window, "Talvero", "Headline with <b>markup</b> shown as text", 0);
    addNews(window, "Metal", "现货黄金下跌，一度跌破2100美元/盎司", 8812003, 1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage collapsed = shoot(window, "collapsed");
    QCOMPARE(collapsed.height(), 27 + 10);

    addPin(window, "2月失业率", "3.7%");
    addPin(window, "2月非农就业人口变动(万)", "27.5");
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("button_expand")), Qt::LeftButton);
    const QImage expanded = shoot(window, "expanded-pins");
    QCOMPARE(expanded.height(), 102 + 10);

    // A pin row is drawn on its light red background, news rows on white.
    const QColor pinRow = expanded.pixelColor(expanded.width() / 2, 5 + 12);
    // The sample lies 12 pixels into the window, below the 5-pixel margin; white has green 255 and
    // fails the second bound.
    QVERIFY2(pinRow.red() > 240 && pinRow.green() < 250, qPrintable(pinRow.name()));
}

QTEST_MAIN(TestTickerLook)
#include "tst_ticker_look.moc"
