/*
 * Decides whether an installer file carries a valid Ed25519 signature for a given version.
 * verifyInstallerSignature hashes the file, builds the signed text from version and digest, and
 * passes it with the raw key to OpenSSL through verifyBytes. Failures along the way, such as an
 * unreadable file or a key of the wrong size, come back as false or an empty array.
 */
#include "InstallerSignature.h"

#include <QCryptographicHash>
#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace {

constexpr int publicKeyBytes = 32;
constexpr int signatureBytes = 64;

bool isHexText(const QByteArray &text)
{
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

bool verifyBytes(const unsigned char *data, size_t size, const QByteArray &signature,
                 const QByteArray &publicKey)
{
    // Both lengths are checked first because OpenSSL is then given fixed sizes and would read past
    // a shorter array.
    if (signature.size() != signatureBytes || publicKey.size() != publicKeyBytes)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char *>(publicKey.constData()),
                                    publicKeyBytes),
        &EVP_PKEY_free);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // No digest is named: Ed25519 hashes the message itself and takes it in one call.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    static const unsigned char empty = 0;
    // Just 1 means valid; 0 and negative values are failures.
    return EVP_DigestVerify(context.get(),
                            reinterpret_cast<const unsigned char *>(signature.constData()),
                            signatureBytes, size ? data : &empty, size)
        == 1;
}

} // namespace

QByteArray decodeEd25519PublicKey(const QByteArray &text)
{
    const QByteArray trimmed = text.trimmed();
    QByteArray key;
    // Hex comes first because 64 hex digits are also valid base64, which would decode to 48 bytes
    // and be refused.
    if (trimmed.size() == 2 * publicKeyBytes && isHexText(trimmed)) {
        key = QByteArray::fromHex(trimmed);
    } else {
        const QByteArray::FromBase64Result decoded
            = QByteArray::fromBase64Encoding(trimmed, QByteArray::AbortOnBase64DecodingErrors);
        if (decoded)
            key = *decoded;
    }
    return key.size() == publicKeyBytes ? key : QByteArray();
}

bool verifyEd25519Signature(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey)
{
    return verifyBytes(reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()),
                       signature, publicKey);
}

QByteArray installerSignedMessage(const QString &version, const QByteArray &sha256Digest)
{
    return QByteArrayLiteral("ULQ installer\n") + version.trimmed().toUtf8() + '\n' + sha256Digest.toHex() + '\n';
}

QByteArray fileSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result();
}

bool verifyInstallerSignature(const QString &path, const QString &version, const QByteArray &signature,
                              const QByteArray &publicKey)
{
    const QByteArray digest = fileSha256(path);
    // An empty file still has a 32-byte digest, so an empty array here means the read failed.
    if (digest.isEmpty())
        return false;
    return verifyEd25519Signature(installerSignedMessage(version, digest), signature, publicKey);
}
