/*
 * Turns a project's status word, its decoded detail and the entry being played into the sentences
 * of the project screen. Fixed sentences pass through the localization helpers, while the
 * now-playing line is built from the entry's own label and a length formatter handed in by the
 * caller. The functions don't call one another and can be used in any order.
 */
#include "reelyard/RYProjectFacts.h"

#include "platform/Localization.h"
#include "reelyard/RYBrowserFilter.h"

#include <QStringList>

namespace qv {

bool postProductionAllowed(const QString& status) {
  static const QStringList allowed{QStringLiteral("draft"), QStringLiteral("awaiting_input"), QStringLiteral("paused"),
                                   QStringLiteral("failed"), QStringLiteral("completed")};
  return allowed.contains(status, Qt::CaseSensitive);
}

std::optional<QString> waitingNotice(const QString& status, const std::optional<RYProjectDetail>& detail) {
  // The status is tested as well as the code, so a code still present in the detail of a running
  // project gives no notice.
  if (status != QLatin1String("awaiting_input") || !detail || !detail->pendingInputCode) return std::nullopt;
  if (*detail->pendingInputCode == QLatin1String("RECORDING_REQUIRED"))
    return localized(QStringLiteral("Drovik is waiting for your recording"));
  return localized(QStringLiteral("Drovik is waiting for more input from you"));
}

QString sceneCountText(int64_t scenes) {
  return localizedCount(QStringLiteral("%lld scenes"), scenes, QStringLiteral("1 scene"));
}

QString nowPlayingDetail(const RYEntry& entry, QString (*lengthText)(double)) {
  switch (entry.kind) {
    case RYEntry::Kind::final: return {};
    case RYEntry::Kind::draft:
      return localized(QStringLiteral("Drovik has not finished the final video yet. This is the newest draft."));
    case RYEntry::Kind::scene: break;
  }
  QString line = entry.kindLabel();
  // The formatter is called only here, so a draft, a final video or a scene without a length never
  // reaches it.
  if (entry.duration) line += QStringLiteral(" \u00B7 ") + lengthText(*entry.duration);
  return line;
}

}  // namespace qv
