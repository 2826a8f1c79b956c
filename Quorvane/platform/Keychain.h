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
//
// Every answer the keyring gives (a read, a save that landed) also goes into a cache
// in memory, in the order the keyring answered, so `cached` can serve views that ask
// on every repaint without a round trip to the Secret Service each time.

#include <QString>
#include <QStringList>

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

// The secret for `account` as this process last read or saved it. Only the first ask
// for an account goes to the keyring; its answer is kept even when the keyring failed
// (then ""), so a stalled keyring costs one wait, not one per repaint. A later read,
// save or preload that the keyring answers replaces the kept value.
QString cached(const QString& account);

// Reads the accounts into the cache in the background and returns at once.
void preload(const QStringList& accounts);

// How long one call waits for the keyring (default 15 s: long enough to type a
// password at an unlock prompt, shorter than D-Bus's own 25 s).
std::chrono::milliseconds timeout();
void setTimeout(std::chrono::milliseconds timeout);

}  // namespace qv::Keychain
