#include "InstallerSignature.h"

#include <QtGlobal>

// Two builds of this one function: the product's, with the publisher's key from the build
// setting ULQ_INSTALLER_PUBLIC_KEY, and a test-only library whose key comes from the test's
// environment (tests sign their installers with a key pair they make themselves). Programs link
// exactly one of them; the product's programs never link the test one.
QByteArray installerPublicKey()
{
#ifdef ULQ_INSTALLER_KEY_FROM_TEST_ENVIRONMENT
    return decodeEd25519PublicKey(qgetenv("ULQ_TEST_INSTALLER_PUBLIC_KEY"));
#else
    return decodeEd25519PublicKey(QByteArrayLiteral(ULQ_INSTALLER_PUBLIC_KEY));
#endif
}
