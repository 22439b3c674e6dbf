#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The stand-in service (standin/standin.js) run by a test: started on free loopback ports, with
// the service-address file it writes named in ULQ_SERVICES for the test process and every
// program the test starts. All calls are synchronous and bounded by a time-out; they run a
// local event loop while they wait, so the test's own objects keep working meanwhile.
class StandinService
{
public:
    explicit StandinService(const QStringList &extraArguments = {});
    ~StandinService();

    StandinService(const StandinService &) = delete;
    StandinService &operator=(const StandinService &) = delete;

    bool start(int timeoutMs = 20000);
    void stop();
    bool isRunning() const;
    QString errorString() const { return m_error; }

    int webPort() const { return m_ports.value(QStringLiteral("web")).toInt(); }
    int accountPort() const { return m_ports.value(QStringLiteral("account")).toInt(); }
    int updatePort() const { return m_ports.value(QStringLiteral("update")).toInt(); }
    int pushPort() const { return m_ports.value(QStringLiteral("push")).toInt(); }
    QList<int> assistantPorts() const;
    QString configFile() const { return m_ports.value(QStringLiteral("config")).toString(); }

    QString webHost() const;        // "127.0.0.1:port", what -host takes
    QString webBaseUrl() const;     // "http://127.0.0.1:port"
    QString accountBaseUrl() const;
    QString updateBaseUrl() const;

    // Page-function calls recorded by the pages, oldest first; each is an object with "page"
    // (the path, e.g. "/Expresslive"), "url", "function", "args" (array) and "time" (ms since
    // the epoch). Empty filters match everything.
    QJsonArray pageCalls(const QString &page = {}, const QString &function = {}, qint64 sinceMs = 0);
    // Waits until at least `count` calls match; returns them (fewer on time-out).
    QJsonArray waitForPageCalls(int count, const QString &page = {}, const QString &function = {},
                                int timeoutMs = 30000);
    // Waits for a call whose first argument contains needle; empty on time-out.
    QJsonObject waitForPageCallWith(const QString &page, const QString &function, const QString &needle,
                                    int timeoutMs);
    bool clearPageCalls();

    // Requests that reached the web (pages: "path", "query", "cookie": the "setLanguage" value or null),
    // account, update or assistant servers ("web", "account", "update", "assistant"; empty: all).
    QJsonArray requests(const QString &server = {});

    // Pushes one item, framed as the push server sends it; returns the text sent (empty on
    // failure). pushText sends a text exactly as given.
    QString pushItem(const QJsonObject &item);
    QString pushText(const QString &text);
    // Pushes probe items (titled titlePrefix-N, ids from idBase) every 2 s until one reaches the
    // live page (and the popup's page when toPopup), or timeoutMs has passed.
    bool pushUntilItemsFlow(const QString &titlePrefix, int idBase, bool toPopup, int timeoutMs);
    // N generated items numbered by "seq" and stamped with "emit_ms"; rate 0 sends them at once.
    bool pushBurst(int count, int ratePerSecond = 0, const QJsonObject &itemTemplate = {});
    // Numbered items for durationMs, as fast as the slowest client's connection takes them; its
    // progress is burstStatus() ("sent", "running", "elapsed_ms" once over).
    bool pushFlood(int durationMs, const QJsonObject &itemTemplate = {});
    QJsonObject burstStatus();
    // Pages loaded afterwards record only calls whose arguments together are at most
    // maxArgChars long (0: every call), so that large items cost them nothing for the recorder.
    bool setRecorderLimit(int maxArgChars);
    int pushClientCount();
    bool waitForPushClients(int count, int timeoutMs = 15000);
    bool stopPushServer();
    bool startPushServer();
    // The web pages served on a second port as well (0: a free one), until closed: a news web
    // server that is down while the control path works. Returns the port, 0 on failure.
    int openWebAlias(int port = 0);
    bool closeWebAlias();

    // Order-assistant servers, by language index: a "login" or "EcoSignal" message to every
    // client of one server (objects as JSON text, texts as given), the login texts it received,
    // its clients, and the server dropped and taken back on its port.
    bool emitAssistant(int index, const QString &event, const QJsonValue &data);
    QStringList assistantLogins(int index);
    int assistantClientCount(int index);
    bool waitForAssistantLogins(int index, int count, int timeoutMs = 15000);
    bool stopAssistantServer(int index);
    bool startAssistantServer(int index);

    // Update server modes: "newer", "equal", "older", "short-version", "two-part-version",
    // "no-version", "no-xml", "not-xml", "no-ports", "http-error", "hang", "drip", "oversize",
    // "redirect", "no-reply", "wrong-size", "bad-signature", "no-signature",
    // "installer-http-error", "installer-hang", "installer-drip", "installer-oversize",
    // "installer-slow", "huge-size", "no-size" (standin/README.md says what each answers).
    bool setUpdateMode(const QString &mode);
    // The installer served at /setup.exe with its detached raw Ed25519 signature; with an empty
    // one the stand-in signs it with its own key (updateStatus()'s "public_key") for the version
    // each mode announces.
    bool setInstaller(const QByteArray &installer, const QByteArray &signature);
    QJsonObject updateStatus();

    // The next `times` requests of the page `path` (e.g. "/wicket") are answered by a redirect
    // to `to`; times 0 ends it. "/leave?how=refresh|form&to=..." is a page that leaves by itself.
    bool redirect(const QString &path, const QString &to, int times = 1);
    // The next `times` answers of the web path `path` (a page, or an expert picture such as
    // "/uploads/experts/li_na_min.png") come with their length at once and then one byte a
    // second; times 0 ends it.
    bool dripWebPath(const QString &path, int times = 1);

    // Account server, login paths: users ({kv_number, id, nick_name, email, phonenum, password,
    // state, mous}; missing numbers are made up), what a phone or mailbox was sent
    // ({to, kind: "sms"|"mail-code"|"activation", code, time}), a QR code scanned by a user, and
    // options ({codeTtlMs, mailboxUrl}).
    bool addAccountUsers(const QJsonArray &users);
    QJsonArray deliveries(const QString &recipient = {});
    bool scanQrCode(const QString &uniqCode, int kvNumber);
    bool setAccountOptions(const QJsonObject &options);
    // The next `count` requests to an account-server path fail: "http-error" (HTTP 500), "hang"
    // (no answer), "not-json" (200 with a body that is not JSON), "no-dbres" (a JSON object
    // without "dbres"), "success-0" ({"success":0}), "late" (2 s late), and for expert lists
    // "huge-list" (20,000 experts, about 5 MB, length announced), "huge-list-unsized" (the same
    // without a length) or "long-list" (3,500 experts, under 1 MiB); "drip" (the usual answer,
    // one byte a second).
    bool setAccountFault(const QString &path, const QString &mode, int count = 1);

    // Forgets recorded calls, requests and pushed items, the account server's users, codes and
    // faults; the update server back to "equal".
    bool reset();

    // Any control call ("/_standin/..." on the web port). False, with errorString() set, when
    // the call failed or the stand-in refused it; the reply's JSON object goes to `reply`.
    bool control(const QByteArray &method, const QString &path, const QJsonObject &body = {},
                 QJsonObject *reply = nullptr, int timeoutMs = 10000);

    // The framing of a pushed item: its compact JSON with one extra character at each end.
    static QString frame(const QJsonObject &item);
    // An ordinary pushed item: Forex of the house source, titled title, stamped now (UTC+8).
    static QJsonObject forexItem(const QString &title, qint64 id);

private:
    QStringList m_arguments;
    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<QTemporaryDir> m_dir;
    QJsonObject m_ports;
    QString m_error;
    bool m_hadServicesVariable = false;
    QByteArray m_previousServicesVariable;
};
