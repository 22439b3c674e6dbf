// The Ed25519 check that decides whether a downloaded installer may run, with key pairs made
// here, and the product's key, which no environment setting can replace.
#include "InstallerSignature.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

#include <openssl/evp.h>

namespace {

struct KeyPair
{
    QByteArray publicKey;
    EVP_PKEY *key = nullptr;
    ~KeyPair() { EVP_PKEY_free(key); }
};

void makeKeyPair(KeyPair &pair)
{
    EVP_PKEY_CTX *context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY_keygen_init(context);
    EVP_PKEY_keygen(context, &pair.key);
    EVP_PKEY_CTX_free(context);
    size_t length = 32;
    pair.publicKey.resize(32);
    EVP_PKEY_get_raw_public_key(pair.key, reinterpret_cast<unsigned char *>(pair.publicKey.data()), &length);
}

QByteArray sign(const KeyPair &pair, const QByteArray &data)
{
    QByteArray signature(64, '\0');
    size_t length = 64;
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, pair.key);
    EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &length,
                   reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()));
    EVP_MD_CTX_free(context);
    return signature;
}

QByteArray flipped(QByteArray bytes, int index)
{
    bytes[index] = char(bytes.at(index) ^ 0x01);
    return bytes;
}

} // namespace

class TestInstallerSignature : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void publicKeyText_data();
    void publicKeyText();
    void verification_data();
    void verification();
    void signedMessage();
    void installerVerification_data();
    void installerVerification();
    void installerReadInPieces();
    void productKeyIgnoresTestEnvironment();

private:
    KeyPair signer;
    KeyPair other;
};

void TestInstallerSignature::initTestCase()
{
    makeKeyPair(signer);
    makeKeyPair(other);
    QVERIFY(signer.key && other.key);
}

void TestInstallerSignature::publicKeyText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    const QByteArray raw = QByteArray::fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    QTest::newRow("hex") << raw.toHex() << true;
    QTest::newRow("hex upper case") << raw.toHex().toUpper() << true;
    QTest::newRow("base64") << raw.toBase64() << true;
    QTest::newRow("base64 with line break") << raw.toBase64() + "\n" << true;
    QTest::newRow("hex one digit short") << raw.toHex().left(63) << false;
    QTest::newRow("base64 of 31 bytes") << raw.left(31).toBase64() << false;
    QTest::newRow("base64 of 33 bytes") << (raw + 'x').toBase64() << false;
    QTest::newRow("not base64") << QByteArray("@@@@") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestInstallerSignature::publicKeyText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    const QByteArray key = decodeEd25519PublicKey(text);
    QCOMPARE(key.size(), accepted ? 32 : 0);
    if (accepted)
        QCOMPARE(key.toHex(), QByteArray("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a"));
}

void TestInstallerSignature::verification_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("valid");
    const QByteArray data("#!/bin/sh\necho installed\n");
    const QByteArray signature = sign(signer, data);
    QTest::newRow("signed") << data << signature << signer.publicKey << true;
    QTest::newRow("empty installer signed") << QByteArray() << sign(signer, QByteArray()) << signer.publicKey << true;
    QTest::newRow("one bit of the installer changed") << flipped(data, 3) << signature << signer.publicKey << false;
    QTest::newRow("installer one byte longer") << data + '\n' << signature << signer.publicKey << false;
    QTest::newRow("signature changed") << data << flipped(signature, 0) << signer.publicKey << false;
    QTest::newRow("another signer") << data << sign(other, data) << signer.publicKey << false;
    QTest::newRow("signature cut short") << data << signature.left(63) << signer.publicKey << false;
    QTest::newRow("signature too long") << data << signature + 'x' << signer.publicKey << false;
    QTest::newRow("no signature") << data << QByteArray() << signer.publicKey << false;
    QTest::newRow("no key") << data << signature << QByteArray() << false;
}

void TestInstallerSignature::verification()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, signature);
    QFETCH(QByteArray, key);
    QFETCH(bool, valid);
    QCOMPARE(verifyEd25519Signature(data, signature, key), valid);
}

void TestInstallerSignature::signedMessage()
{
    const QByteArray digest = QCryptographicHash::hash("abc", QCryptographicHash::Sha256);
    QCOMPARE(installerSignedMessage(QStringLiteral(" 9.8.000001\n"), digest),
             QByteArray("ULQ installer\n9.8.000001\n"
                        "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\n"));
}

void TestInstallerSignature::installerVerification_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<bool>("valid");
    const QByteArray data("#!/bin/sh\necho installed\n");
    const QByteArray digest = QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    const QString newer = QStringLiteral("9.8.000001");
    const QByteArray signedNewer = sign(signer, installerSignedMessage(newer, digest));
    QTest::newRow("signed for this version") << data << newer << signedNewer << true;
    QTest::newRow("version text with white space around it") << data << " 9.8.000001 " << signedNewer << true;
    // An installer signed for an earlier release, offered again as a later one.
    QTest::newRow("signed for an older version") << data << newer
        << sign(signer, installerSignedMessage(QStringLiteral("9.7.000000"), digest)) << false;
    QTest::newRow("signed for the running version") << data << newer
        << sign(signer, installerSignedMessage(QStringLiteral("9.8.000000"), digest)) << false;
    QTest::newRow("version spelled otherwise") << data << "9.8.1" << signedNewer << false;
    QTest::newRow("one bit of the installer changed") << flipped(data, 3) << newer << signedNewer << false;
    // The earlier scheme signed the installer's bytes alone: such a signature counts for nothing.
    QTest::newRow("bytes alone signed") << data << newer << sign(signer, data) << false;
    QTest::newRow("digest alone signed") << data << newer << sign(signer, digest) << false;
    QTest::newRow("another signer") << data << newer << sign(other, installerSignedMessage(newer, digest)) << false;
    QTest::newRow("no file") << QByteArray() << newer << signedNewer << false;
}

void TestInstallerSignature::installerVerification()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, announced);
    QFETCH(QByteArray, signature);
    QFETCH(bool, valid);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setup.exe"));
    if (!stored.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stored);
    }
    QCOMPARE(verifyInstallerSignature(path, announced, signature, signer.publicKey), valid);
}

void TestInstallerSignature::installerReadInPieces()
{
    // Larger than any one read: every piece counts, the last byte too.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setup.exe"));
    QByteArray data(3 * 1024 * 1024 + 17, 'a');
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
    file.close();
    QCOMPARE(fileSha256(path), QCryptographicHash::hash(data, QCryptographicHash::Sha256));
    const QByteArray signature = sign(signer, installerSignedMessage(QStringLiteral("10.0.0"), fileSha256(path)));
    QVERIFY(verifyInstallerSignature(path, QStringLiteral("10.0.0"), signature, signer.publicKey));
    QVERIFY(file.open(QIODevice::Append));
    file.write("x");
    file.close();
    QVERIFY(!verifyInstallerSignature(path, QStringLiteral("10.0.0"), signature, signer.publicKey));
}

void TestInstallerSignature::productKeyIgnoresTestEnvironment()
{
    // The product's key comes from the build; the test build's variable changes nothing.
    const QByteArray builtIn = installerPublicKey();
    qputenv("ULQ_TEST_INSTALLER_PUBLIC_KEY", signer.publicKey.toHex());
    QCOMPARE(installerPublicKey(), builtIn);
    QVERIFY(installerPublicKey() != signer.publicKey);
    qunsetenv("ULQ_TEST_INSTALLER_PUBLIC_KEY");
}

QTEST_GUILESS_MAIN(TestInstallerSignature)
#include "tst_installer_signature.moc"
