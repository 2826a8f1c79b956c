// The secret pair of a browser sign-in with proof key.
#include "platform/Pkce.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace qv;

TEST(Pkce, RandomValuesAreUnpaddedBase64UrlOfTheirBytes) {
  const QRegularExpression urlSafe(QStringLiteral("^[A-Za-z0-9_-]+$"));
  QSet<QString> seen;
  for (int i = 0; i < 50; ++i) {
    const QString verifier = pkce::randomBase64Url(32), state = pkce::randomBase64Url(24);
    // Each character carries 6 bits: 32 bytes are 256 bits and need 43 characters, while 24 bytes
    // are 192 bits and fill exactly 32.
    EXPECT_EQ(verifier.size(), 43);
    EXPECT_EQ(state.size(), 32);
    EXPECT_TRUE(urlSafe.match(verifier).hasMatch()) << verifier.toStdString();
    EXPECT_TRUE(urlSafe.match(state).hasMatch()) << state.toStdString();
    EXPECT_EQ(QByteArray::fromBase64(verifier.toLatin1(), QByteArray::Base64UrlEncoding).size(), 32);
    seen << verifier << state;
  }
  EXPECT_EQ(seen.size(), 100);  // every draw is fresh
  EXPECT_EQ(pkce::randomBase64Url(1).size(), 2);
  // The challenge is 43 characters whatever the verifier, since it encodes a SHA-256 digest, which
  // is 32 bytes again.
  EXPECT_EQ(pkce::codeChallenge(pkce::randomBase64Url(32)).size(), 43);
}
