// Pushed text made of the local sockets' words, as someone who controls the push server could
// send it. Measured: how the time of making such a text a safe news item grows with its length
// (the time per byte at 1 MiB over that at 64 KiB, about 1 for one pass over the text); and, on
// the running programs, how late an ordinary item pushed 0.2 s after a 1 MiB item of such words
// reaches the live page and the popup.
// Prints one "name: value unit" line per figure.
#include "BenchSupport.h"
#include "LocalSockets.h"
#include "NewsItemText.h"
#include "BenchUlq.h"
#include "StandinService.h"
#include "UlqRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>
#include <cstdio>

namespace {

// The sockets' words, over and over, bytes long.
QString socketWords(int bytes)
{
    QString words;
    for (const QByteArray &word : {LocalSockets::popupMoreWord, LocalSockets::newsMarker, LocalSockets::popupContentWord,
                                   LocalSockets::cookieChangedWord, LocalSockets::popupStartedWord,
                                   LocalSockets::positionChangedWord})
        words += QString::fromLatin1(word);
    return words.repeated(bytes / words.size() + 1).left(bytes);
}

QJsonObject wordsItem(int titleBytes)
{
    return QJsonObject{{"ulq_news_type", "Talvero"}, {"resource_webkey", "Talvero"}, {"title", socketWords(titleBytes)}};
}

// Nanoseconds per byte of making an item with a title of words safe: the fastest of runs.
double safeNewsItemNsPerByte(int titleBytes, int runs)
{
    const QString pushed = QStringLiteral("[{\"title\":\"") + socketWords(titleBytes) + QStringLiteral("\"}]");
    qint64 fastest = -1;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const SafeNewsItem item = safeNewsItem(pushed);
        const qint64 ns = timer.nsecsElapsed();
        if (!item.isItem)
            return -1;
        fastest = fastest < 0 ? ns : std::min(fastest, ns);
    }
    return double(fastest) / pushed.toUtf8().size();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString bin = QString::fromLocal8Bit(qgetenv("ULQ_BIN_DIR"));

    const double small = safeNewsItemNsPerByte(64 * 1024, 40);
    const double large = safeNewsItemNsPerByte(1024 * 1024, 10);
    print("news_item_text_64k_ns_per_byte", small, "ns");
    print("news_item_text_1m_ns_per_byte", large, "ns");
    print("news_item_text_growth", small > 0 && large > 0 ? large / small : -1, "x");

    StandinService standin;
    if (!standin.start()) {
        std::fprintf(stderr, "stand-in: %s\n", qPrintable(standin.errorString()));
        return 1;
    }
    OwnSessionProcess ulq;
    ulq.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!startUlqShowingItems(ulq, bin, standin, QStringLiteral("pushed-text-bench warm-up"), 980000))
        return 1;
    wait(2000);

    if (standin.pushItem(wordsItem(1024 * 1024)).isEmpty()) {
        std::fprintf(stderr, "stand-in: %s\n", qPrintable(standin.errorString()));
        return 1;
    }
    wait(200);
    const Delay next = ordinaryItemDelay(standin, QStringLiteral("pushed-text-bench after the words"), 980001, 600000);
    print("pushed_words_next_item_s", next.live, "s");
    print("pushed_words_next_item_popup_s", next.popup, "s");

    endUlqWithCompanions(ulq);
    return 0;
}
