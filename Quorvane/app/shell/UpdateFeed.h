#pragma once
// Whether the application may look for updates: only when "Info.json" names an
// update feed that is fetched over HTTPS. Any thread.

#include <QString>

namespace qv {

// The "Info.json" key holding the update feed's address.
inline const QString updateFeedKey = QStringLiteral("QVUpdateFeedURL");

// True only when the feed's value is a string beginning with "https://"; a
// missing key, a value that isn't a string or another scheme leave updates off.
bool updateFeedConfigured();

}  // namespace qv
