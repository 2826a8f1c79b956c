#include "app/shell/UpdateFeed.h"

#include "platform/InfoDictionary.h"

namespace qv {

bool updateFeedConfigured() { return infoString(updateFeedKey).startsWith(QStringLiteral("https://")); }

}  // namespace qv
