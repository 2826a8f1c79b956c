#pragma once
// The browser sign-in to Pelmora: OAuth 2.0 authorization code for a public
// client with proof key (S256). These are the flow's fixed values and its
// stateless steps; the sign-in in progress (pending state and verifier, storing
// the token) belongs to the service that calls them. Whether an address is a
// callback at all is the engine's link handler's test.
//
// Thread: main (the address comes from the user defaults); `parseCallback` and
// `tokenResponse` on any thread. `exchange` calls back on the main thread.

#include "pelmora/PelmoraRecords.h"
#include "platform/HttpClient.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace qv::PelmoraAuth {

inline constexpr const char* clientID = "quorvane";
inline constexpr const char* redirectURI = "quorvane://pelmora/callback";
inline constexpr const char* scopes = "read:catalog read:assets write:generate write:assets";
inline constexpr int deviceNameLimit = 60;  // user-perceived characters

// The authorize page on the service's address, its query in the fixed order;
// "device_name" last, trimmed and cut to 60 characters, left out when blank.
QUrl authorizeURL(const QString& challenge, const QString& state, const std::optional<QString>& deviceName);

// What one callback says to the sign-in that waits for `expectedState`.
struct CallbackOutcome {
  enum class Kind { code, failed, cancelled };
  Kind kind = Kind::failed;
  QString value;  // the code, or the error code for `failed`
  friend bool operator==(const CallbackOutcome&, const CallbackOutcome&) = default;
};
// None when the callback isn't for the waiting sign-in (no state expected, none
// given or another one); the first "state" item counts and an error wins over a code.
std::optional<CallbackOutcome> parseCallback(const QUrl& callback, const std::optional<QString>& expectedState);

// Trades the code for a token at the service's token endpoint.
void exchange(http::HttpClient& http, const QString& code, const QString& verifier,
              std::function<void(ServiceOutcome<PelmoraTokenResponse>)> done);
// The exchange's reading of a reply (status 0: no HTTP reply).
ServiceOutcome<PelmoraTokenResponse> tokenResponse(const QByteArray& body, int status);

}  // namespace qv::PelmoraAuth
