#pragma once

#include <QThread>

class PopupThread : public QThread
{
    Q_OBJECT
public:
    explicit PopupThread(QObject *parent = nullptr);

protected:
    void run() override;
};
