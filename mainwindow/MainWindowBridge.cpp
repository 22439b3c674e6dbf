/*
 * Passes calls from web pages on to the main window, which is also the bridge's QObject parent.
 * Each slot tests the guarded pointer first, so a call made once the window is gone does nothing,
 * and the one call with a result then returns an empty string.
 */
#include "MainWindowBridge.h"

#include "MainWindow.h"

#include <QEvent>

MainWindowBridge::MainWindowBridge(MainWindow *mainWindow)
    : QObject(mainWindow), mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("Qtconnectjs"));
}

bool MainWindowBridge::event(QEvent *event)
{
    // Reporting the event as handled keeps it from QObject::event, which would delete the bridge.
    // Destruction by the parent does not pass through here, so it still works.
    if (event->type() == QEvent::DeferredDelete)
        return true;
    return QObject::event(event);
}

void MainWindowBridge::jsCallContentWidget(QString newsId, QString language)
{
    if (mainWindow)
        mainWindow->jsCallContentWidget(newsId, language);
}

void MainWindowBridge::newCallContentWidget(QString newsId, QString language)
{
    if (mainWindow)
        mainWindow->newCallContentWidget(newsId, language);
}

void MainWindowBridge::newCallContentSourceWidget(QString newsId, QString language)
{
    if (mainWindow)
        mainWindow->newCallContentSourceWidget(newsId, language);
}

void MainWindowBridge::popupCallContentWidget(QString newsId, QString language)
{
    if (mainWindow)
        mainWindow->popupCallContentWidget(newsId, language);
}

void MainWindowBridge::showsourceWindow(QString key)
{
    if (mainWindow)
        mainWindow->showsourceWindow(key);
}

void MainWindowBridge::showPostWindow(int seconds)
{
    if (mainWindow)
        mainWindow->showPostWindow(seconds);
}

void MainWindowBridge::onbutton7complaintCliked()
{
    if (mainWindow)
        mainWindow->onbutton7complaintCliked();
}

void MainWindowBridge::setUserId(int userId)
{
    if (mainWindow)
        mainWindow->setUserId(userId);
}

QString MainWindowBridge::onNeedReturnUserEmail()
{
    return mainWindow ? mainWindow->onNeedReturnUserEmail() : QString();
}
