#pragma once
// What the library shows of the listed projects, without any widget: the search
// words and which takes they find, the groups per project in the chosen order,
// the count lines, and the excerpt of what was said around a search hit.
// Pure functions over values; any thread.

#include "takes/TakeFolders.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace qv {

enum class LibrarySection { takes, factory };
inline constexpr std::array<LibrarySection, 2> allLibrarySections = {LibrarySection::takes, LibrarySection::factory};
QString rawValue(LibrarySection section);
QString label(LibrarySection section);
// The stored value; one that names no section reads as `takes`.
LibrarySection librarySectionFromRaw(const QString& raw);

enum class LibrarySort { newest, oldest, longest, name };
inline constexpr std::array<LibrarySort, 4> allLibrarySorts = {LibrarySort::newest, LibrarySort::oldest,
                                                               LibrarySort::longest, LibrarySort::name};
QString rawValue(LibrarySort sort);
QString label(LibrarySort sort);
// The stored value; one that names no order reads as `newest`.
LibrarySort librarySortFromRaw(const QString& raw);

// Take folder path → the words said in it ("" when none).
using TakeTranscripts = QHash<QString, QString>;

// The query in canonical composition and lower case, split at spaces (U+0020)
// only; empty pieces dropped. Tabs and line breaks stay inside a word.
QStringList searchWords(const QString& query);

// Whether every word occurs in the take's shown title, folder name, project
// name and transcript, joined by spaces, composed and lower-cased alike.
bool takeMatches(const TakeSummary& take, const QString& project, const QString& transcript, const QStringList& words);

// True when `a` comes before `b` the way file browsers order names: letter case
// ignored, runs of digits compared by their value ("Take 2" before "Take 10").
bool namesAscending(const QString& a, const QString& b);

struct TakeGroup {
  QString project;
  std::vector<TakeSummary> takes;
  friend bool operator==(const TakeGroup&, const TakeGroup&) = default;
};

struct LibraryFilter {
  QString query;          // as typed
  LibrarySort sort = LibrarySort::newest;
  QString project;        // empty: every project
};

// One group per project with takes left after the project filter and the
// search, in listing order; each group's takes stably sorted by the order, so
// equal ones keep the listing order (newest first).
std::vector<TakeGroup> visibleGroups(const std::vector<ProjectSummary>& projects, const LibraryFilter& filter,
                                     const TakeTranscripts& transcripts);

// Every listed take of every project, whatever the filter.
int allTakeCount(const std::vector<ProjectSummary>& projects);
// The projects with at least one take, in listing order.
QStringList projectsWithTakes(const std::vector<ProjectSummary>& projects);
// "N takes", the plural also for one.
QString takeCountText(int count);
// "N takes · " and the summed length as a clock.
QString groupHeaderText(const TakeGroup& group);
// The summed length of the group's takes, in seconds.
double groupDuration(const TakeGroup& group);
// A folder name as shown: "Take 3" in the interface language, any other as it stands.
QString shownFolderName(const QString& name);
// A take's name as shown: its title, or its folder's name (shownFolderName).
QString shownTakeName(const TakeSummary& take);
// Under a card's title: the date text alone, or with " · " and the folder
// name (shownFolderName) when the take has a title.
QString takeSubtitle(const TakeSummary& take, const QString& dateText);

// What was said around the first hit of the trimmed query: up to 40 characters
// (user-perceived) before it and 60 after, in the transcript's own letter case,
// with "…" where the text goes on. Nothing when the query is blank, the shown
// title already holds it, or the transcript doesn't.
std::optional<QString> transcriptExcerpt(const QString& shownTitle, const QString& query, const QString& transcript);

}  // namespace qv
