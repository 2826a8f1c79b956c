#pragma once
// Where the publishing service's web site is: "QVDrovikWebSite" from Info.json
// when it is an https address with a host, else the built-in address. Made
// once, on first use.
//
// Thread: any (the first use initialises under the language's static guard).

#include <QString>
#include <QUrl>

#include <optional>

namespace qv {

// The site itself, without a trailing slash.
const QUrl& drovikSiteURL();
// The site followed by "/reelyard".
const QUrl& reelyardSiteURL();

// `text` as a web address: trimmed, parsed, an http or https scheme (any case)
// and a non-empty host; none otherwise.
std::optional<QUrl> httpURL(const std::optional<QString>& text);

// `text` as exactly one path segment ("/", "?", "#", "%" escaped); none for an
// empty id or one of only dots, which would name another place.
std::optional<QString> pathSegment(const QString& text);

}  // namespace qv
