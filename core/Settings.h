#pragma once

#include <QString>
#include <QStringList>

// The per-user settings store (organisation and application "ULQ"), shared by the main program,
// the popup and the listener. Every value is a string. fileName is accepted for the callers'
// sake and does not select the store.

// One entry per key, in order; a key that is not stored yields a null string.
QStringList readSettings(QString fileName, QString group, QStringList keys);

// Stores values[i] under group/keys[i]. Extra keys without a value are left untouched.
void writeSettings(QString fileName, QString group, QStringList keys, QStringList values);

// True when the store can be written (its folder can be made and its file written); false in
// a home folder that is not writable, where every write is lost.
bool isSettingsStoreWritable();
