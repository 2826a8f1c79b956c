#pragma once
// The secret pair of a browser sign-in with proof key (RFC 7636, method S256),
// shared by every service that signs in that way.
//
// Thread: any.

#include <QString>

namespace qv::pkce {

// `byteCount` bytes from the system's secure random source as unpadded base64url
// (32 bytes: 43 characters; 24 bytes: 32 characters).
QString randomBase64Url(int byteCount);

// BASE64URL(SHA-256(verifier)) without padding.
QString codeChallenge(const QString& verifier);

}  // namespace qv::pkce
