#include "model/SourceDescriptions.h"

#include "platform/Localization.h"

namespace qv {

QString WindowInfo::displayName() const {
  if (title.isEmpty()) return app;
  // Filled by position, so a title holding "%@" is shown as it stands.
  return localizedFormat(QStringLiteral("%1$@ \u2014 %2$@"), {app, title});
}

}  // namespace qv
