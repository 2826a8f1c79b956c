#pragma once
// Whether the application may look for updates: only when "Info.json" names an
// update feed that is fetched over HTTPS. Any thread.

#include <QString>
#include <QUrl>

namespace qv {

// The "Info.json" key holding the update feed's address.
inline const QString updateFeedKey = QStringLiteral("QVUpdateFeedURL");

// True only when the feed's value is a string beginning with "https://"; a
// missing key, a value that isn't a string or another scheme leave updates off.
bool updateFeedConfigured();
// The feed's address as Info.json holds it (check updateFeedConfigured() first).
QUrl updateFeedURL();

// Why "Check for Updates…" is off when no feed is built in; translated.
QString noUpdateFeedReason();

}  // namespace qv
