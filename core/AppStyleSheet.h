#pragma once

#include <QString>

// Sets the application's style sheet from a file (a resource), taken as Latin-1 text up to its
// first zero byte; a file that cannot be read gives an empty style sheet. The main program and
// the popup program both load theirs with it.
void loadAppStyleSheet(const QString &path);

class QWidget;

// Gives a widget a style sheet unless it has that one already: setting even the same sheet again
// re-polishes a shown widget (its style, font, palette and size hints) for nothing.
void setStyleSheetIfChanged(QWidget *widget, const QString &styleSheet);
