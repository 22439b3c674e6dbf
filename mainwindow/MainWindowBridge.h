#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class MainWindow;

// "Qtconnectjs" for the pages of the news web server: only the calls pages make, each handed
// on to the main window. Pages never see the main window itself.
class MainWindowBridge : public QObject
{
    Q_OBJECT
public:
    explicit MainWindowBridge(MainWindow *mainWindow);

    // Pages may call deleteLater(); the bridge lives as long as the main window.
    bool event(QEvent *event) override;

public slots:
    void jsCallContentWidget(QString newsId, QString language);
    void newCallContentWidget(QString newsId, QString language);
    void newCallContentSourceWidget(QString newsId, QString language);
    void popupCallContentWidget(QString newsId, QString language);
    void showsourceWindow(QString key);
    void showPostWindow(int seconds);
    void onbutton7complaintCliked();
    void setUserId(int userId);
    QString onNeedReturnUserEmail();

private:
    QPointer<MainWindow> mainWindow;
};
