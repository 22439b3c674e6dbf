#pragma once

#include <QString>
#include <QWidget>

// The descendant of parent with that object name and of exactly class T. The filter bar and its
// drop-down name widgets of different classes alike ("newsFeed_<key>" is a bar button and a
// drop-down box), so a name alone does not say which one is meant.
template <typename T>
T *exactChild(const QWidget *parent, const QString &name)
{
    for (T *child : parent->findChildren<T *>(name))
        if (child->metaObject() == &T::staticMetaObject)
            return child;
    return nullptr;
}
