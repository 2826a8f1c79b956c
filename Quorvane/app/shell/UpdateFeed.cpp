/*
 * Reads the feed's address from the info dictionary on each call; the prefix test is
 * case-sensitive, and a missing value fails it.
 */
#include "app/shell/UpdateFeed.h"

#include "platform/InfoDictionary.h"
#include "platform/Localization.h"

namespace qv {

bool updateFeedConfigured() { return infoString(updateFeedKey).startsWith(QStringLiteral("https://")); }

QString noUpdateFeedReason() { return localized(QStringLiteral("This build isn't connected to the update server.")); }

QUrl updateFeedURL() { return QUrl(infoString(updateFeedKey)); }

}  // namespace qv
