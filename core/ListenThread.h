#pragma once

#include <QThread>

class ListenThread : public QThread
{
    Q_OBJECT
public:
    explicit ListenThread(QObject *parent = nullptr);

protected:
    void run() override;
};
