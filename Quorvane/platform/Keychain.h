#pragma once
// The program's secrets (stream keys, tokens, API keys): one Secret Service item per
// account under the service "digital.orvel.Quorvane", through QtKeychain. There is no
// plain-text fallback: when no keyring answers, reads give "" and saves fail.
//
// Thread: any. Calls are synchronous; the QtKeychain jobs run one at a time, in the
// order asked, on a private thread with its own event loop, so a caller needs no event
// loop and the main thread's events are never re-entered while it waits. A call gives
// up after timeout() so a stalled keyring cannot hang the caller; a request that had
// not started by then is dropped, one already sent may still complete later.

#include <QString>

#include <chrono>

namespace qv::Keychain {

inline constexpr const char* service = "digital.orvel.Quorvane";

// The secret stored for `account`, or "" when there is none or the keyring failed.
// Stored bytes that are not UTF-8 read with U+FFFD in their place.
QString read(const QString& account);

// Stores `value` for `account`, replacing the item in place (never delete-then-add, so
// a failed write keeps the old secret). An empty value deletes the item, and only counts
// as done when the Secret Service holds no item for the account afterwards (a locked
// keyring skips deletes without an error). False when the keyring refused, failed or
// did not answer in time; the caller tells the user.
bool save(const QString& value, const QString& account);

// How long one call waits for the keyring (default 15 s: long enough to type a
// password at an unlock prompt, shorter than D-Bus's own 25 s).
std::chrono::milliseconds timeout();
void setTimeout(std::chrono::milliseconds timeout);

}  // namespace qv::Keychain
