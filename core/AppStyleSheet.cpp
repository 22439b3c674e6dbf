/*
 * Loads the application's style sheet and spares widgets a needless reset.
 */
#include "AppStyleSheet.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

void loadAppStyleSheet(const QString &path)
{
    QFile file(path);
    file.open(QFile::ReadOnly);
    const QByteArray bytes = file.readAll();
    // The length is capped at the file's size, so a file without a zero byte is used whole.
    qApp->setStyleSheet(QString::fromLatin1(bytes.constData(), int(qstrnlen(bytes.constData(), bytes.size()))));
}

void setStyleSheetIfChanged(QWidget *widget, const QString &styleSheet)
{
    if (widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}
