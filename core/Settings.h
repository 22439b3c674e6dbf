#pragma once

#include <QString>
#include <QStringList>

// The per-user settings store (organisation and application "ULQ"), shared by the main program,
// the popup and the listener. Every value is a string. fileName is accepted for the callers'
// sake and does not select the store. The store holds cookies and account state, so a program
// that writes it keeps its folder and file readable by their owner alone.

// One entry per key, in order; a key that is not stored yields a null string. A damaged store
// yields the values that parse; the others read as not stored.
QStringList readSettings(QString fileName, QString group, QStringList keys);

// Stores values[i] under group/keys[i]. Extra keys without a value are left untouched.
void writeSettings(QString fileName, QString group, QStringList keys, QStringList values);

// Runs once per process, before its first write (writeSettings calls it; a program that writes
// the store calls it at start): makes the store's folder 0700 and an existing file 0600, and
// when the store cannot be read whole (a format or access error), logs one warning naming the
// file and keeps a byte-for-byte copy beside it, since the next write keeps only what parsed.
void prepareSettingsStore();

// True when the store can be written (its folder can be made and its file written); false in
// a home folder that is not writable, where every write is lost.
bool isSettingsStoreWritable();
