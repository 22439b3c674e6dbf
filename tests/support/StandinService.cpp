#include "StandinService.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTest>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

const char servicesVariable[] = "ULQ_SERVICES";

// Lets queued events run for a while without blocking the caller's objects.
void spin(int ms)
{
    // The timer is bound to this local loop, so exec() returns after about ms milliseconds while
    // timers, sockets and other objects of this thread are still served.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

StandinService::StandinService(const QStringList &extraArguments)
    : m_arguments(extraArguments)
{
}

StandinService::~StandinService()
{
    // Also needed when start() failed half way, since a temporary folder may be left; stop() copes
    // with whichever parts exist.
    stop();
}

bool StandinService::start(int timeoutMs)
{
    // Returning here keeps the saved services variable intact: a second pass would store this
    // object's own value as the one to restore.
    if (isRunning())
        return true;
    m_error.clear();
    m_ports = {};

    const QString dir = QStringLiteral(ULQ_STANDIN_DIR);
    const QString script = dir + QStringLiteral("/standin.js");
    // Some Linux distributions install the program as nodejs, so that name is tried second.
    QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty())
        node = QStandardPaths::findExecutable(QStringLiteral("nodejs"));
    if (node.isEmpty()) {
        m_error = QStringLiteral("node not found in PATH (scripts/setup-deps installs it)");
        return false;
    }
    // Checked beforehand so that the error names the cause, instead of the script ending early for
    // want of a module.
    if (!QFileInfo::exists(dir + QStringLiteral("/node_modules/socket.io"))) {
        m_error = QStringLiteral("%1/node_modules is missing: build the project (it runs npm ci)").arg(dir);
        return false;
    }

    // Each start gets a fresh folder for the file the script writes; stop() removes it with its
    // contents.
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("cannot make a temporary folder: ") + m_dir->errorString();
        return false;
    }
    const QString ini = m_dir->filePath(QStringLiteral("services.ini"));

    m_process = std::make_unique<QProcess>();
    // Only the error channel is passed on to the test's own output. Standard output stays readable
    // here, because the line with the ports arrives on it.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->setWorkingDirectory(dir);
    // --stdin-lifeline: the stand-in ends with this process even if the test crashes.
    m_process->start(node, QStringList{script, QStringLiteral("--ports"), QStringLiteral("auto"),
                                       QStringLiteral("--config-out"), ini,
                                       QStringLiteral("--stdin-lifeline")} + m_arguments);
    // One deadline covers both the launch and the wait for the ports: with 20000 ms in all and 300
    // ms spent on launching, 19700 ms are left for the line.
    QDeadlineTimer deadline(timeoutMs);
    if (!m_process->waitForStarted(int(deadline.remainingTime()))) {
        m_error = QStringLiteral("cannot start %1: %2").arg(node, m_process->errorString());
        m_process.reset();
        return false;
    }
    // Output can arrive in pieces, so the loop goes on until a whole line, newline included, is
    // buffered.
    while (!m_process->canReadLine()) {
        if (m_process->state() == QProcess::NotRunning || deadline.hasExpired()
            || !m_process->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
            // The line may have come in just as the process ended or the time ran out; a complete
            // line is still accepted.
            if (m_process->canReadLine())
                break;
            // The message is put together before stop(), which destroys the process object that
            // holds the state and exit code.
            m_error = m_process->state() == QProcess::NotRunning
                          ? QStringLiteral("the stand-in ended before naming its ports (exit code %1; its "
                                           "messages are above)").arg(m_process->exitCode())
                          : QStringLiteral("the stand-in named no ports within %1 ms").arg(timeoutMs);
            stop();
            return false;
        }
    }
    const QByteArray line = m_process->readLine();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &parseError);
    // The web port is required because control() sends its requests there. toInt() yields 0 for a
    // missing or non-numeric value, so one comparison rejects those along with text that is no
    // JSON object.
    if (!doc.isObject() || doc.object().value(QStringLiteral("web")).toInt() <= 0) {
        m_error = QStringLiteral("unexpected first line from the stand-in: ") + QString::fromUtf8(line);
        stop();
        return false;
    }
    // From here on isRunning() can be true, and stop() takes the filled object as the sign that
    // the services variable has to be restored.
    m_ports = doc.object();

    // Whether the variable existed is kept apart from its value, since qgetenv() returns an empty
    // array both for an unset variable and for one set to nothing.
    m_hadServicesVariable = qEnvironmentVariableIsSet(servicesVariable);
    m_previousServicesVariable = qgetenv(servicesVariable);
    qputenv(servicesVariable, QFile::encodeName(configFile()));
    return true;
}

// Can be called repeatedly and after a failed start. The order matters: the child is ended first,
// then the environment restored, and the folder the child writes to is removed last.
void StandinService::stop()
{
    if (m_process) {
        if (m_process->state() != QProcess::NotRunning) {
            // A polite request first, with 5 s to comply, then a forced end with 2 s more, so this
            // step waits about 7 s at worst.
            m_process->terminate();
            if (!m_process->waitForFinished(5000)) {
                m_process->kill();
                m_process->waitForFinished(2000);
            }
        }
        m_process.reset();
    }
    // Ports are stored only just before the variable is set, so a start that failed earlier leaves
    // the environment untouched here.
    if (!m_ports.isEmpty()) {
        if (m_hadServicesVariable)
            qputenv(servicesVariable, m_previousServicesVariable);
        else
            qunsetenv(servicesVariable);
    }
    // Emptying the ports keeps a later stop(), such as the destructor's, from restoring the
    // variable a second time over a value set since.
    m_ports = {};
    m_dir.reset();
}

bool StandinService::isRunning() const
{
    // A live process is not enough: until its ports are known there is no address to send a
    // request to.
    return m_process && m_process->state() == QProcess::Running && !m_ports.isEmpty();
}

QList<int> StandinService::assistantPorts() const
{
    QList<int> ports;
    const QJsonArray list = m_ports.value(QStringLiteral("assistant")).toArray();
    for (const QJsonValue &v : list)
        ports << v.toInt();
    return ports;
}

QString StandinService::webHost() const
{
    return QStringLiteral("127.0.0.1:%1").arg(webPort());
}

QString StandinService::webBaseUrl() const
{
    return QStringLiteral("http://") + webHost();
}

QString StandinService::accountBaseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(accountPort());
}

QString StandinService::updateBaseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(updatePort());
}

// Sends one request and waits in a local event loop for its end or the time-out. A success does
// not clear an older m_error, so errorString() is meaningful only right after a failure.
bool StandinService::control(const QByteArray &method, const QString &path, const QJsonObject &body,
                             QJsonObject *reply, int timeoutMs)
{
    if (!isRunning()) {
        m_error = QStringLiteral("the stand-in is not running");
        return false;
    }
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(QUrl(webBaseUrl() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // Only POST carries the body; for GET and DELETE the argument is ignored.
    const QByteArray data = method == "POST" ? QJsonDocument(body).toJson(QJsonDocument::Compact) : QByteArray();
    QNetworkReply *r = manager.sendCustomRequest(request, method, data);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // Either signal ends the same loop, and isFinished() afterwards tells which came first.
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    loop.exec();

    bool ok = false;
    if (!r->isFinished()) {
        r->abort();
        m_error = QStringLiteral("%1 %2: no answer within %3 ms").arg(QString::fromLatin1(method), path).arg(timeoutMs);
    } else {
        const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An answer that is not a JSON object becomes an empty object. The caller's reply is
        // overwritten for a refused request too, but left as it was after a time-out.
        const QJsonObject answer = QJsonDocument::fromJson(r->readAll()).object();
        if (reply)
            *reply = answer;
        // Other success codes such as 204 count as failures. A connection that never got an answer
        // has no status, which reads as 0 and fails as well.
        ok = status == 200;
        if (!ok) {
            const QString detail = answer.value(QStringLiteral("error")).toString();
            m_error = QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(method), path,
                                                       detail.isEmpty() ? r->errorString() : detail);
        }
    }
    delete r;
    return ok;
}

// An empty filter, or a sinceMs of 0 or less, is left out of the query. A failed request and a
// search without matches both return an empty array; only errorString() can hint at the
// difference.
QJsonArray StandinService::pageCalls(const QString &page, const QString &function, qint64 sinceMs)
{
    QUrlQuery query;
    if (!page.isEmpty())
        query.addQueryItem(QStringLiteral("page"), page);
    if (!function.isEmpty())
        query.addQueryItem(QStringLiteral("function"), function);
    if (sinceMs > 0)
        query.addQueryItem(QStringLiteral("since"), QString::number(sinceMs));
    QJsonObject reply;
    const QString q = query.toString(QUrl::FullyEncoded);
    if (!control("GET", QStringLiteral("/_standin/calls") + (q.isEmpty() ? QString() : QLatin1Char('?') + q), {}, &reply))
        return {};
    return reply.value(QStringLiteral("calls")).toArray();
}

// Asks once before looking at the clock, so even a time-out of 0 gives one real answer. Each round
// fetches the whole matching list anew, so the result is the latest one and may hold more than
// count calls.
QJsonArray StandinService::waitForPageCalls(int count, const QString &page, const QString &function, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QJsonArray calls = pageCalls(page, function);
    while (calls.size() < count && !deadline.hasExpired()) {
        spin(25);
        calls = pageCalls(page, function);
    }
    return calls;
}

QJsonObject StandinService::waitForPageCallWith(const QString &page, const QString &function, const QString &needle,
                                                int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    do {
        for (const QJsonValue &value : pageCalls(page, function)) {
            const QJsonObject call = value.toObject();
            // A call without arguments is harmless: at(0) is then undefined and reads as an empty
            // string.
            if (call.value(QStringLiteral("args")).toArray().at(0).toString().contains(needle))
                return call;
        }
        spin(200);
    } while (!deadline.hasExpired());
    return {};
}

bool StandinService::redirect(const QString &path, const QString &to, int times)
{
    return control("POST", QStringLiteral("/_standin/redirect"),
                   QJsonObject{{QStringLiteral("path"), path}, {QStringLiteral("to"), to}, {QStringLiteral("times"), times}});
}

bool StandinService::dripWebPath(const QString &path, int times)
{
    return control("POST", QStringLiteral("/_standin/web/drip"),
                   QJsonObject{{QStringLiteral("path"), path}, {QStringLiteral("times"), times}});
}

bool StandinService::clearPageCalls()
{
    return control("DELETE", QStringLiteral("/_standin/calls"));
}

QJsonArray StandinService::requests(const QString &server)
{
    QJsonObject reply;
    const QString path = server.isEmpty() ? QStringLiteral("/_standin/requests")
                                          : QStringLiteral("/_standin/requests?server=") + server;
    if (!control("GET", path, {}, &reply))
        return {};
    return reply.value(QStringLiteral("requests")).toArray();
}

// pushItem() sends a JSON object and pushText() a JSON string under the same "item" key, so the
// type of the value is what sets the two requests apart. Both return the first entry of "sent".
QString StandinService::pushItem(const QJsonObject &item)
{
    QJsonObject reply;
    if (!control("POST", QStringLiteral("/_standin/push"), QJsonObject{{QStringLiteral("item"), item}}, &reply))
        return {};
    return reply.value(QStringLiteral("sent")).toArray().at(0).toString();
}

QString StandinService::pushText(const QString &text)
{
    QJsonObject reply;
    if (!control("POST", QStringLiteral("/_standin/push"), QJsonObject{{QStringLiteral("item"), text}}, &reply))
        return {};
    return reply.value(QStringLiteral("sent")).toArray().at(0).toString();
}

bool StandinService::pushBurst(int count, int ratePerSecond, const QJsonObject &itemTemplate)
{
    return control("POST", QStringLiteral("/_standin/burst"),
                   QJsonObject{{QStringLiteral("count"), count},
                               {QStringLiteral("rate"), ratePerSecond},
                               {QStringLiteral("template"), itemTemplate}});
}

bool StandinService::pushFlood(int durationMs, const QJsonObject &itemTemplate)
{
    return control("POST", QStringLiteral("/_standin/flood"),
                   QJsonObject{{QStringLiteral("durationMs"), durationMs}, {QStringLiteral("template"), itemTemplate}});
}

bool StandinService::setRecorderLimit(int maxArgChars)
{
    return control("POST", QStringLiteral("/_standin/recorder"), QJsonObject{{QStringLiteral("maxArgChars"), maxArgChars}});
}

QJsonObject StandinService::burstStatus()
{
    QJsonObject reply;
    // The outcome is not checked: a time-out leaves the object empty, and a refused request
    // returns whatever JSON the refusal held.
    control("GET", QStringLiteral("/_standin/burst"), {}, &reply);
    return reply;
}

int StandinService::pushClientCount()
{
    QJsonObject reply;
    // -1 keeps a failed request apart from a server with 0 clients.
    if (!control("GET", QStringLiteral("/_standin/push"), {}, &reply))
        return -1;
    return reply.value(QStringLiteral("clients")).toInt();
}

bool StandinService::waitForPushClients(int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // A failed query gives -1, which is below even a count of 0, so it is simply tried again until
    // the deadline.
    while (pushClientCount() < count) {
        if (deadline.hasExpired()) {
            m_error = QStringLiteral("fewer than %1 push clients after %2 ms").arg(count).arg(timeoutMs);
            return false;
        }
        spin(25);
    }
    return true;
}

bool StandinService::stopPushServer()
{
    return control("POST", QStringLiteral("/_standin/push/stop"));
}

bool StandinService::startPushServer()
{
    return control("POST", QStringLiteral("/_standin/push/start"));
}

int StandinService::openWebAlias(int port)
{
    QJsonObject reply;
    if (!control("POST", QStringLiteral("/_standin/web/alias"), QJsonObject{{"port", port}}, &reply))
        return 0;
    // With port 0 in the request, this reply is how the caller learns which port was chosen.
    return reply.value(QStringLiteral("port")).toInt();
}

bool StandinService::closeWebAlias()
{
    return control("DELETE", QStringLiteral("/_standin/web/alias"));
}

bool StandinService::emitAssistant(int index, const QString &event, const QJsonValue &data)
{
    return control("POST", QStringLiteral("/_standin/assistant/emit"),
                   QJsonObject{{QStringLiteral("index"), index}, {QStringLiteral("event"), event},
                               {QStringLiteral("data"), data}});
}

// Fetches the state of all assistant servers and picks one. A failed request or an index out of
// range gives an empty object, which the callers below turn into an empty list or -1.
static QJsonObject assistantServer(StandinService &standin, int index)
{
    QJsonObject reply;
    if (!standin.control("GET", QStringLiteral("/_standin/assistant"), {}, &reply))
        return {};
    return reply.value(QStringLiteral("servers")).toArray().at(index).toObject();
}

QStringList StandinService::assistantLogins(int index)
{
    QStringList logins;
    const QJsonArray texts = assistantServer(*this, index).value(QStringLiteral("logins")).toArray();
    for (const QJsonValue &text : texts)
        logins << text.toString();
    return logins;
}

int StandinService::assistantClientCount(int index)
{
    return assistantServer(*this, index).value(QStringLiteral("clients")).toInt(-1);
}

bool StandinService::waitForAssistantLogins(int index, int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // A failed query looks like an empty list here and is repeated. With a count of 0 the wait
    // succeeds at once, even if the query failed.
    while (assistantLogins(index).size() < count) {
        if (deadline.hasExpired()) {
            m_error = QStringLiteral("fewer than %1 logins at assistant server %2 after %3 ms")
                          .arg(count).arg(index).arg(timeoutMs);
            return false;
        }
        spin(25);
    }
    return true;
}

bool StandinService::stopAssistantServer(int index)
{
    return control("POST", QStringLiteral("/_standin/assistant/stop"), QJsonObject{{QStringLiteral("index"), index}});
}

bool StandinService::startAssistantServer(int index)
{
    return control("POST", QStringLiteral("/_standin/assistant/start"), QJsonObject{{QStringLiteral("index"), index}});
}

bool StandinService::setUpdateMode(const QString &mode)
{
    return control("POST", QStringLiteral("/_standin/update"), QJsonObject{{QStringLiteral("mode"), mode}});
}

bool StandinService::setInstaller(const QByteArray &installer, const QByteArray &signature)
{
    // Base64 lets arbitrary bytes travel in a JSON string; the bytes FF FE, for instance, go out
    // as "//4=".
    return control("POST", QStringLiteral("/_standin/update"),
                   QJsonObject{{QStringLiteral("installer"), QString::fromLatin1(installer.toBase64())},
                               {QStringLiteral("signature"), QString::fromLatin1(signature.toBase64())}});
}

QJsonObject StandinService::updateStatus()
{
    QJsonObject reply;
    control("GET", QStringLiteral("/_standin/update"), {}, &reply);
    return reply;
}

bool StandinService::reset()
{
    return control("POST", QStringLiteral("/_standin/reset"));
}

QString StandinService::frame(const QJsonObject &item)
{
    return QLatin1Char('[') + QString::fromUtf8(QJsonDocument(item).toJson(QJsonDocument::Compact))
           + QLatin1Char(']');
}

bool StandinService::addAccountUsers(const QJsonArray &users)
{
    return control("POST", QStringLiteral("/_standin/account/users"), QJsonObject{{QStringLiteral("users"), users}});
}

QJsonArray StandinService::deliveries(const QString &recipient)
{
    QJsonObject reply;
    QString path = QStringLiteral("/_standin/account/delivered");
    // Encoding keeps reserved characters from changing the query: "a+b@c" is sent as "a%2Bb%40c",
    // where a bare plus could be read as a space.
    if (!recipient.isEmpty())
        path += QStringLiteral("?to=") + QString::fromUtf8(QUrl::toPercentEncoding(recipient));
    if (!control("GET", path, {}, &reply))
        return {};
    return reply.value(QStringLiteral("deliveries")).toArray();
}

bool StandinService::scanQrCode(const QString &uniqCode, int kvNumber)
{
    return control("POST", QStringLiteral("/_standin/account/qr"),
                   QJsonObject{{QStringLiteral("uniqCode"), uniqCode}, {QStringLiteral("kv_number"), kvNumber}});
}

bool StandinService::setAccountOptions(const QJsonObject &options)
{
    // The options object is itself the body, not wrapped under a key as the users are.
    return control("POST", QStringLiteral("/_standin/account/options"), options);
}

bool StandinService::setAccountFault(const QString &path, const QString &mode, int count)
{
    return control("POST", QStringLiteral("/_standin/account/fault"),
                   QJsonObject{{QStringLiteral("path"), path}, {QStringLiteral("mode"), mode},
                               {QStringLiteral("count"), count}});
}

QJsonObject StandinService::forexItem(const QString &title, qint64 id)
{
    // Eight hours are added to UTC and only the digits are written, without a zone: 20:30:00 UTC
    // becomes 04:30:00 of the next day. The id is a double, exact for whole numbers up to 2^53.
    return QJsonObject{{"ulq_news_type", "Forex"}, {"resource_webkey", "Talvero"}, {"id", double(id)},
                       {"lang", 0}, {"importance", 0}, {"title", title},
                       {"time", QDateTime::currentDateTimeUtc().addSecs(8 * 3600).toString("yyyy-MM-dd hh:mm:ss")}};
}

bool StandinService::pushUntilItemsFlow(const QString &titlePrefix, int idBase, bool toPopup, int timeoutMs)
{
    // Shared by all calls in this process, so numbers go on rising: if one call used probes 1 to
    // 3, the next begins with prefix-4 and idBase + 4. An item from an earlier call is thus not
    // mistaken for a new one.
    static int probe = 0;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        const QString title = QStringLiteral("%1-%2").arg(titlePrefix).arg(++probe);
        // The result is ignored on purpose of the loop: a push that fails or arrives before a page
        // is ready is just a probe that is not seen, and another follows.
        pushItem(forexItem(title, idBase + probe));
        const auto reached = [this, &title](const char *page, const char *function) {
            for (const QJsonValue &call : pageCalls(QString::fromLatin1(page), QString::fromLatin1(function))) {
                if (call.toObject().value("args").toArray().at(0).toString().contains(title))
                    return true;
            }
            return false;
        };
        QElapsedTimer waited;
        waited.start();
        // The overall time is checked only between probes. With timeoutMs 5000, probes go out at
        // about 0, 2 and 4 s, and the last one still gets its full 2 s, so the method gives up
        // after about 6 s.
        while (waited.elapsed() < 2000) {
            // With toPopup, both pages must have recorded the same probe; one probe seen on the
            // live page and a different one in the popup do not add up.
            if (reached("/Expresslive", "OutputMsg") && (!toPopup || reached("/wicket", "iojieshou")))
                return true;
            QTest::qWait(200);
        }
    }
    return false;
}
