/*
 * Turns each way a web request can fail into a fixed reason for the user. The functions keep no
 * state and build a new string at each call; those with an argument insert the time-out, limit or
 * text they are handed.
 */
#pragma once
// The HTTP client's failure sentences, shared by its Qt and its libcurl paths
// (see Reply::failure for their form). Any thread.

#include <QString>

#include <chrono>
#include <cstdint>

namespace qv::http::failures {

inline QString insecureRedirect() {
  return QStringLiteral("the server redirected to an address that isn't secure.");
}
// The target goes in as given, so the caller must already have cut its query, as
// HttpClient::shown() does.
inline QString redirectedElsewhere(const QString& shownTarget) {
  return QStringLiteral("the server redirected to another site (%1).").arg(shownTarget);
}
inline QString tooManyRedirects() { return QStringLiteral("the server redirected too often."); }
// Dividing as double keeps part seconds: 1500 ms reads "1.5 s", 60000 ms "60 s".
inline QString idle(std::chrono::milliseconds timeout) {
  return QStringLiteral("the server stopped sending for %1 s.").arg(double(timeout.count()) / 1000.0);
}
inline QString stoppedTaking(std::chrono::milliseconds timeout) {
  return QStringLiteral("the server stopped taking the file for %1 s.").arg(double(timeout.count()) / 1000.0);
}
inline QString tookTooLong(std::chrono::milliseconds timeout) {
  return QStringLiteral("the request took longer than %1 s.").arg(double(timeout.count()) / 1000.0);
}
// Whole division by 1 MiB, rounding down: the 16 MiB limit reads 16, the 2 GiB one 2048.
inline QString tooLarge(int64_t limit) {
  return QStringLiteral("the reply is larger than %1 MB.").arg(QString::number(limit / (1 << 20)));
}
inline QString refused() { return QStringLiteral("the connection was refused."); }
inline QString closedEarly() { return QStringLiteral("the server closed the connection early."); }
inline QString notFound() { return QStringLiteral("the server wasn't found."); }
inline QString insecure() { return QStringLiteral("the secure connection couldn't be set up."); }
inline QString cancelled() { return QStringLiteral("the request was cancelled."); }
inline QString unreadable(const QString& why) { return QStringLiteral("the file couldn't be read (%1).").arg(why); }

}  // namespace qv::http::failures
