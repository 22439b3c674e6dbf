#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QMessageBox;

// Start-up steps of the main program, in the order main() runs them.

// The news web server base URL: "http://" + defaultHost, or "http://" + the element after the
// last "-host" option that is not the last argument.
QString baseUrlFromArguments(const QStringList &arguments, const QString &defaultHost);

// Before the application object exists: every window draws with the raster engine only. No
// window of the program uses OpenGL, and a window that could would make the first one shown load
// the OpenGL driver on the window's thread (about 50 ms before the live page can load).
void setApplicationAttributes();

// Makes the folders "ULQ" under the generic cache and the generic data locations.
void createDataFolders();

// Opens this run's log file (generic data location + "/ULQ/log_<seconds>.txt") for appending
// and keeps it in logFile. Failure is not reported: the run goes on without log lines.
void openLogFile();

// Reads the stored language (writing the default "0" back on first start), sets the
// per-language values and installs the translators. Qt's own Chinese translation is loaded for
// language "0".
void loadLanguage(QCoreApplication &app);

// What the user must be told about this run, translated (context "Startup"); empty when all is
// well. privateFolder is the private folder settled for this run (empty: none could be had).
QStringList startupProblems(const QString &privateFolder, bool settingsWritable, bool logWritable);

// Writes each problem to the error output and the log at once and shows them together in one
// message box that does not hold up the start. Does nothing for an empty list.
void tellStartupProblems(const QStringList &problems);

// How long the message of a second start waits for its OK before it closes by itself.
constexpr int secondInstanceMessageMs = 30000;

// Tells a second start that a copy already runs ("请勿同时打开多个岚析坊软件！", context "QWidget"):
// a message box kept above other windows, so it is seen, that closes by itself after closeAfterMs
// when nobody answers, so no unseen process is left waiting for an OK. Closing it (either way)
// ends the event loop, as it is the only window. Returns the box, which deletes itself on close.
QMessageBox *showSecondInstanceMessage(int closeAfterMs = secondInstanceMessageMs);
