// Display set-up of the main window: pictures, sizes and button modes by language.
#include "MainWindow.h"

#include "ButtonPicture.h"
#include "CustomSetFuncOrderFormWindow.h"
#include "Languages.h"
#include "Settings.h"
#include "ToolBarWindow.h"
#include "ui_MainWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>

// Fits the main window to the language held in Settings: widths, visible buttons, menu pictures
// and logo. A language switch runs it again, after storing the new language, installing its
// catalogue and retranslating the form, and it relies on that order for the texts and picture
// paths it gets from tr(). With no stored language the size and menu steps are skipped, while the
// content button, the sound and info pictures, the shortcut icon and the logo are still handled.
void MainWindow::setupPlatformUi()
{
    // Built on the first run and kept: a widget takes just one layout, so a later run must not
    // create the grid again.
    if (!contentButton) {
        auto *grid = new QGridLayout(ui->webView_content);
        grid->setContentsMargins(0, 0, 0, 0);
        auto *bar = new QWidget(ui->webView_content);
        bar->setMaximumHeight(30);
        auto *filler = new QWidget(ui->webView_content);
        grid->addWidget(bar, 0, 0);
        grid->addWidget(filler, 1, 0);
        auto *barLayout = new QHBoxLayout(bar);
        barLayout->setContentsMargins(0, 0, 10, 0);
        auto *spacer = new QWidget(bar);
        // The expanding spacer takes the free width and pushes the button to the right, 10 px from
        // the edge.
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        barLayout->addWidget(spacer);
        contentButton = new QPushButton(bar);
        contentButton->setFlat(true);
        contentButton->setMinimumHeight(25);
        contentButton->setMaximumWidth(56);
        contentButton->setCursor(Qt::PointingHandCursor);
        contentButton->setStyleSheet(QStringLiteral(
            "QPushButton:hover{border-image:url(:/img/button_DownContent.jpg); }"
            "QPushButton{border-image:url(:/img/button_OnContent.jpg); }"));
        barLayout->addWidget(contentButton);
    }

    scaleFactor = 1.0;

    setScaledButtonPicture(ui->button_sound, soundPicture(), 0.7);
    setScaledButtonPicture(ui->button_info, QStringLiteral(":/img/info.png"), 0.7);

    const QList<QPushButton *> menuButtons{ui->button3_gongnengdingzhi, ui->button3_minimoshi,
                                           ui->button3_toolBarWindow, ui->button3_userInfo,
                                           ui->button3_Placing, ui->button3_subscribe};
    const Settings &settings = Settings::shared();
    // Read from the store again, since a language switch has written a new value since the last
    // load.
    changeLanguageValues = settings.storedValues({Settings::Language});
    const QString language = changeLanguageValues.value(0);
    // An empty list yields a null string here, which means no language is stored.
    if (!language.isNull()) {
        const int row = language.toInt();
        // A row outside the language table is used as the box position unchanged, which keeps
        // Languages::at within its range.
        const int boxPosition = row >= 0 && row < Languages::count ? Languages::at(row).boxPosition : row;
        // Blocked so that showing the stored language in the box is not taken for a pick by the
        // user, which would start another switch.
        ui->BoxChangeLanguage->blockSignals(true);
        ui->BoxChangeLanguage->setCurrentIndex(boxPosition);
        ui->BoxChangeLanguage->blockSignals(false);

        // Independent of the wide list below: "4" and "8" are in both, so they get a 145 px
        // navigation in a 1100 px window.
        static const QStringList narrowNavigation{"0", "1", "2", "4", "8", "11", "12"};
        const int navigationWidth = narrowNavigation.contains(language) ? 145 : 180;
        settingsNavigationWidth = navigationWidth;
        if (m_settingsWindow)
            m_settingsWindow->setNavigationWidth(navigationWidth);

        static const QStringList wideLanguages{"3", "4", "5", "6", "8", "9", "10"};
        const bool wide = wideLanguages.contains(language);
        const bool chinese = language == QLatin1String("0") || language == QLatin1String("2");
        // A maximised window stays so; the language's size is where it comes back to.
        const QSize languageSize(wide ? 1100 : 1000, 680);
        // changeEvent applies this size once when the window leaves the maximised state, then
        // clears it.
        if (isMaximized())
            sizeAfterMaximised = languageSize;
        else
            resize(languageSize);
        // Language "6" is wide yet keeps this label, at 260 px; the other wide languages hide it.
        ui->label_2->setVisible(!wide || language == QLatin1String("6"));
        ui->label_2->setMinimumWidth(language == QLatin1String("6") ? 260 : 180);
        ui->widget_3->setMinimumWidth(wide ? 260 : 180);
        ui->button2_meiritoutiao->setVisible(chinese);
        ui->button2_hangyebaodao->setVisible(chinese);
        if (language == QLatin1String("2"))
            ui->button2_meirifenxi->hide();
        // From the translation, not the current text, so that a second run adds no more blanks.
        if (language == QLatin1String("3"))
            ui->button2_jingjixinhao->setText(QStringLiteral("  ") + tr("经济信号") + QStringLiteral("  "));
        int tagColumn = 150;
        if (chinese)
            tagColumn = 80;
        else if (language == QLatin1String("3"))
            tagColumn = 200;
        if (toolBarWindow)
            toolBarWindow->setTagColumnWidth(tagColumn);

        if (chinese) {
            const bool simplified = language == QLatin1String("0");
            // Same order as menuButtons, because the loop below pairs the two lists by index.
            const QStringList pictures = simplified
                ? QStringList{tr(":/img/item_gongnengdingzhi_text_chs.png"), tr(":/img/item_minimoshi_text_chn.png"),
                              tr(":/img/item_toolbar_text_chn.png"), QStringLiteral(":/img/item_userAccount_text_chs_cn.png"),
                              QStringLiteral(":/img/item_placing_text_chs_cn.png"), tr(":/img/item_subscribe_text_chn.png")}
                : QStringList{QStringLiteral(":/img/item_gongnengdingzhi_text_chs.png"), QStringLiteral(":/img/item_minimoshi_text_chs.png"),
                              QStringLiteral(":/img/item_toolbar_text_chs.png"), QStringLiteral(":/img/item_userAccount_text_chs.png"),
                              QStringLiteral(":/img/item_placing_text_chs_hk.png"), QStringLiteral(":/img/item_subscribe_text_chs.png")};
            for (int i = 0; i < menuButtons.size(); ++i) {
                menuButtons[i]->setIcon(QIcon(pictures[i]));
                // The picture carries the caption, so a text beside it would show the name twice.
                menuButtons[i]->setText(QString());
                menuButtons[i]->setIconSize(QSize(200, 24));
            }
        } else {
            // A zero icon size hides a caption picture left by an earlier Chinese run; the text is
            // back from the form's retranslation.
            for (QPushButton *button : menuButtons)
                button->setIconSize(QSize(0, 0));
        }
    }

    // A fresh store holds no value yet: the switch shows the default (on) rather than nothing.
    setShortcutIcon(settings.notificationsOn() != QLatin1String("0"));

    // The path itself goes through the translation, so the installed catalogue picks the logo; if
    // the picture does not load, the label keeps what it had.
    const QPixmap logo(tr(":/img/logo_zh_cn.png"));
    if (!logo.isNull())
        ui->label->setPixmap(logo.scaled(ui->label->size() * 0.9, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
