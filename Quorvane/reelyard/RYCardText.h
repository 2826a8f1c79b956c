#pragma once
// The texts of a project card: its title ("Untitled" for an empty name), its
// line of facts ("1 scene" / "%lld scenes" · the abbreviated date), the stage
// in words when there are no facts, and its accessibility label; and a footage
// item's title as the screens show it.
//
// Thread: any; pure functions.

#include "reelyard/RYProject.h"
#include "reelyard/RYValues.h"

#include <QString>

#include <optional>

namespace qv {

QString cardTitle(const RYProject& project);
// Empty when there is neither a summary nor a date.
QString cardMetaLine(const std::optional<RYSummary>& summary, const std::optional<QDateTime>& updatedAt,
                     const QString& locale = {});
// The meta line, else the stage in capitalised words, else none.
std::optional<QString> cardSubtitle(const RYProject& project, const std::optional<RYSummary>& summary,
                                    const QString& locale = {});
// "<title>, <status label>".
QString cardAccessibleLabel(const RYProject& project);
// A take's "<project> · <take>" with each named as the library names it (the
// folders keep the English "Take 3" in every language); an export's file name
// as it is.
QString shownFootageTitle(const RYFootage& item);

}  // namespace qv
