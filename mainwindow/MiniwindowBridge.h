#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class Miniwindow;

// "miniconnectjs" for the split view's live page: the one call that page makes, handed on to the
// split view. The page never sees the window itself, so it cannot close or move it.
class MiniwindowBridge : public QObject
{
    Q_OBJECT
public:
    explicit MiniwindowBridge(Miniwindow *window);

    // Pages may call deleteLater(); the bridge lives as long as the window.
    bool event(QEvent *event) override;

public slots:
    void achieveid(QString id, QString language);

private:
    QPointer<Miniwindow> window;
};
