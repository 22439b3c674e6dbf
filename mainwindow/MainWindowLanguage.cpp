// Language switching and the time-zone change.
#include "MainWindow.h"

#include "ui_MainWindow.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::WindowStateChange) {
        QMainWindow::changeEvent(event);
        return;
    }
    if ((windowState() & ~Qt::WindowActive) == Qt::WindowMaximized) {
        ui->button_max->setText(QString(QChar(0xF079)));
        if (QScreen *current = screen())
            setGeometry(current->availableGeometry());
    } else {
        ui->button_max->setText(QString(QChar(0xF096)));
        // A language chosen while maximised brings its own size; after the window system's
        // restore, which puts back the old one.
        if (!isMaximized() && !isMinimized() && sizeAfterMaximised.isValid()) {
            const QSize wanted = sizeAfterMaximised;
            sizeAfterMaximised = QSize();
            QTimer::singleShot(0, this, [this, wanted] {
                if (!isMaximized())
                    resize(wanted);
            });
        }
    }
    // Without a tray the close choices minimise; coming back from that is the tray click.
    if (minimisedForTray && !isMinimized())
        trayiconActivated(QSystemTrayIcon::Trigger);
}

void MainWindow::onBoxChangeLanguageClicked(int row) { Q_UNUSED(row) }
void MainWindow::ChangeLanguage(bool fromDialog) { Q_UNUSED(fromDialog) }
void MainWindow::onTimeZoneChanged(QString offset) { Q_UNUSED(offset) }
