#pragma once

#include <QByteArray>
#include <QString>

// Checks that a downloaded installer was signed by the publisher: a detached Ed25519 signature
// (64 raw bytes) over the installer's bytes, verified with the publisher's public key.

// The 32 raw key bytes from their hex (64 digits) or base64 form; empty when the text is
// neither.
QByteArray decodeEd25519PublicKey(const QByteArray &text);

// True only for a 64-byte signature of data that verifies under a 32-byte public key.
bool verifyEd25519Signature(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey);

// The same for a file's contents (read through a memory map, not copied).
bool verifyFileSignature(const QString &path, const QByteArray &signature, const QByteArray &publicKey);

// The key installers must be signed with. The product's key is compiled in; there is no run-time
// way to change it.
QByteArray installerPublicKey();
