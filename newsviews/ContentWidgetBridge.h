#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ContentWidget;

// "Qtconnectjs" for the page of an article window: only the three calls such a page makes, each
// handed on to its window. Pages never see the window itself.
class ContentWidgetBridge : public QObject
{
    Q_OBJECT
public:
    explicit ContentWidgetBridge(ContentWidget *window);

    // Pages may call deleteLater(); the bridge lives as long as its window.
    bool event(QEvent *event) override;

public slots:
    void jsCallContentWidget(QString newsId, QString language);
    void onbutton7complaintCliked();
    void showsourceWindow(QString keyString);

private:
    QPointer<ContentWidget> window;
};
