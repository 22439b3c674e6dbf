#pragma once

#include <QApplication>
#include <QWidget>

// The program's top-level widget of one kind, or null: for windows the program builds on its own
// (asking the main window for them would build them).
template <class Widget>
Widget *topLevelWidgetOf()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<Widget *>(window))
            return found;
    return nullptr;
}
