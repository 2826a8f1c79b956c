/*
 * Builds the card texts by falling back from one source to the next: cardSubtitle takes the facts
 * from cardMetaLine and turns to the stage when that line is empty.
 */
#include "reelyard/RYCardText.h"

#include "platform/DateText.h"
#include "platform/Localization.h"
#include "reelyard/RYBrowserFilter.h"
#include "reelyard/RYProjectFacts.h"
#include "reelyard/RYStatusWords.h"
#include "takes/LibraryQuery.h"

#include <QDir>
#include <QFileInfo>

namespace qv {

QString cardTitle(const RYProject& project) {
  return project.name.isEmpty() ? localized(QStringLiteral("Untitled")) : project.name;
}

QString cardMetaLine(const std::optional<RYSummary>& summary, const std::optional<QDateTime>& updatedAt,
                     const QString& locale) {
  // Collecting the parts first keeps the separator out when just one of them is present.
  QStringList parts;
  if (summary)
    parts << sceneCountText(summary->scenes);
  if (updatedAt) parts << abbreviatedDateText(*updatedAt, locale);
  return parts.join(QString::fromUtf8(" \u00B7 "));
}

std::optional<QString> cardSubtitle(const RYProject& project, const std::optional<RYSummary>& summary,
                                    const QString& locale) {
  const QString meta = cardMetaLine(summary, project.updatedAt, locale);
  if (!meta.isEmpty()) return meta;
  // An empty stage counts as no stage, so the caller gets none and not a blank subtitle.
  if (project.stage && !project.stage->isEmpty()) return capitalisedWords(*project.stage);
  return std::nullopt;
}

QString cardAccessibleLabel(const RYProject& project) {
  return cardTitle(project) + QStringLiteral(", ") + statusLabel(project.status);
}

QString shownFootageTitle(const RYFootage& item) {
  if (!item.take) return item.title;
  // The project is the name of the folder that holds the take's folder: "/lib/Demo/Take 3" gives
  // "Demo".
  const QString project = QFileInfo(QFileInfo(item.take->folder).path()).fileName();
  return localizedName(project) + QString::fromUtf8(" · ") + shownFolderName(item.take->name);
}

}  // namespace qv
