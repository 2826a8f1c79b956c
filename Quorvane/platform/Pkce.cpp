/*
 * Both functions finish in the same URL-safe encoding, so a string from randomBase64Url can serve
 * directly as the verifier.
 */
#include "platform/Pkce.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include <vector>

namespace qv::pkce {

namespace {

QString base64Url(const QByteArray& bytes) {
  return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

}  // namespace

QString randomBase64Url(int byteCount) {
  // Rounds up to whole words: 30 bytes take 8 words, and the last 2 bytes go unused.
  std::vector<quint32> words((size_t(byteCount) + 3) / 4);
  QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
  return base64Url(QByteArray(reinterpret_cast<const char*>(words.data()), byteCount));
}

// Hashes the verifier's text, not the bytes it encodes.
QString codeChallenge(const QString& verifier) {
  return base64Url(QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256));
}

}  // namespace qv::pkce
