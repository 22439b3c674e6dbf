#pragma once

#include <QByteArray>
#include <QString>

// Checks that a downloaded installer was signed by the publisher: a detached Ed25519 signature
// (64 raw bytes), verified with the publisher's public key, over a message that binds the
// version the installer installs to the installer's SHA-256 digest. The version is part of it
// so that an installer once signed cannot be offered again as a later version.

// The 32 raw key bytes from their hex (64 digits) or base64 form; empty when the text is
// neither.
QByteArray decodeEd25519PublicKey(const QByteArray &text);

// True only for a 64-byte signature of data that verifies under a 32-byte public key.
bool verifyEd25519Signature(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey);

// The message the publisher signs: "ULQ installer" LF, the version text (UTF-8, white space
// around it removed) LF, the installer's SHA-256 digest as 64 lower-case hex digits LF.
QByteArray installerSignedMessage(const QString &version, const QByteArray &sha256Digest);

// SHA-256 of a file's bytes, read in pieces (an installer is never held whole); empty when the
// file cannot be read.
QByteArray fileSha256(const QString &path);

// True only when signature is the publisher's over installerSignedMessage(version, the file's
// digest): these very bytes, published as this version.
bool verifyInstallerSignature(const QString &path, const QString &version, const QByteArray &signature,
                              const QByteArray &publicKey);

// The key installers must be signed with. The product's key is compiled in; there is no run-time
// way to change it.
QByteArray installerPublicKey();
