/*
 * Decides which takes the library shows, in what order and under which texts. visibleGroups splits
 * the query into words once, then filters and sorts the takes of each project and leaves out
 * projects with none left; the projects themselves stay in the order given. The other functions
 * turn choices into stored text and back, and word the titles, counts and transcript excerpts. No
 * state is kept between calls, so the same input gives the same groups.
 */
#include "takes/LibraryQuery.h"

#include "platform/Localization.h"
#include "platform/Paths.h"

#include <QCollator>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace qv {

namespace {

// Query and searched text must both pass through here, or an accented letter typed in one form
// would miss the same letter stored in the other.
QString folded(const QString& text) { return text.normalized(QString::NormalizationForm_C).toLower(); }

// Offsets (UTF-16) of the grapheme boundaries of `text`, 0 and its length included.
std::vector<qsizetype> graphemeBoundaries(const QString& text) {
  // Starts with 0 because the finder reports only boundaries after the start. There is one entry
  // more than there are graphemes: "ab" gives 0, 1, 2 and an empty text just 0.
  std::vector<qsizetype> bounds{0};
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  while (finder.toNextBoundary() != -1) bounds.push_back(finder.position());
  if (bounds.back() != text.size()) bounds.push_back(text.size());
  return bounds;
}

// How many graphemes begin before `offset`.
qsizetype graphemesBefore(const std::vector<qsizetype>& bounds, qsizetype offset) {
  // An offset inside a grapheme counts that grapheme as begun: with boundaries 0, 2, 3 the offset
  // 1 gives 1.
  return std::lower_bound(bounds.begin(), bounds.end(), offset) - bounds.begin();
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

QString rawValue(LibrarySection section) {
  return section == LibrarySection::factory ? QStringLiteral("factory") : QStringLiteral("takes");
}
QString label(LibrarySection section) {
  return section == LibrarySection::factory ? QStringLiteral("Drovik Reelyard") : QStringLiteral("Takes");
}
LibrarySection librarySectionFromRaw(const QString& raw) {
  // Unknown text, an empty one included, falls back to the takes.
  return raw == QLatin1String("factory") ? LibrarySection::factory : LibrarySection::takes;
}

QString rawValue(LibrarySort sort) {
  switch (sort) {
    case LibrarySort::oldest: return QStringLiteral("oldest");
    case LibrarySort::longest: return QStringLiteral("longest");
    case LibrarySort::name: return QStringLiteral("name");
    case LibrarySort::newest: break;
  }
  return QStringLiteral("newest");
}
QString label(LibrarySort sort) {
  switch (sort) {
    case LibrarySort::oldest: return QStringLiteral(QV_TEXT("Oldest first"));
    case LibrarySort::longest: return QStringLiteral(QV_TEXT("Longest first"));
    case LibrarySort::name: return QStringLiteral(QV_TEXT("Name"));
    case LibrarySort::newest: break;
  }
  return QStringLiteral(QV_TEXT("Newest first"));
}
LibrarySort librarySortFromRaw(const QString& raw) {
  // Searches through rawValue, so the two directions can't drift apart. Unknown text means newest.
  for (LibrarySort sort : allLibrarySorts)
    if (rawValue(sort) == raw) return sort;
  return LibrarySort::newest;
}

QStringList searchWords(const QString& query) {
  return folded(query).split(QChar(u' '), Qt::SkipEmptyParts);
}

// Every word must occur, but in any field and as part of a longer word: "demo budget" finds a take
// called Demo whose transcript mentions a budget. No words match everything.
bool takeMatches(const TakeSummary& take, const QString& project, const QString& transcript, const QStringList& words) {
  if (words.isEmpty()) return true;
  // The spaces between the fields keep a word from matching across the end of one and the start of
  // the next, as search words hold no spaces.
  const QString text = folded(take.displayName() + u' ' + take.name + u' ' + project + u' ' + transcript);
  return std::all_of(words.begin(), words.end(), [&](const QString& word) { return text.contains(word); });
}

// Compares run by run, digits against digits by value and other text by the locale's rules without
// case. "Take 2" goes before "Take 10": the text runs are equal, then one digit is fewer than two.
bool namesAscending(const QString& a, const QString& b) {
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  qsizetype i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const bool digits = isDigit(a[i]) && isDigit(b[j]);
    qsizetype ei = i, ej = j;
    while (ei < a.size() && isDigit(a[ei]) == isDigit(a[i])) ++ei;
    while (ej < b.size() && isDigit(b[ej]) == isDigit(b[j])) ++ej;
    if (digits) {
      // By value: leading zeros dropped, then the longer run is the larger number.
      QStringView x = QStringView(a).mid(i, ei - i), y = QStringView(b).mid(j, ej - j);
      while (x.size() > 1 && x.front() == u'0') x = x.mid(1);
      while (y.size() > 1 && y.front() == u'0') y = y.mid(1);
      // Digits are never converted to a number, so a long run can't overflow. "007" and "7" count
      // as equal and what follows them decides.
      if (x.size() != y.size()) return x.size() < y.size();
      if (const int c = x.compare(y); c != 0) return c < 0;
    } else {
      if (const int c = collator.compare(QStringView(a).mid(i, ei - i), QStringView(b).mid(j, ej - j)); c != 0)
        return c < 0;
    }
    i = ei;
    j = ej;
  }
  // One name has run out here, and it goes first: "Take 2" before "Take 2b". Names equal
  // throughout give false, which the sort needs.
  return a.size() - i < b.size() - j;
}

std::vector<TakeGroup> visibleGroups(const std::vector<ProjectSummary>& projects, const LibraryFilter& filter,
                                     const TakeTranscripts& transcripts) {
  const QStringList words = searchWords(filter.query);
  std::vector<TakeGroup> groups;
  for (const ProjectSummary& project : projects) {
    // An empty project filter lets all of them through; otherwise the name must match exactly.
    if (!filter.project.isEmpty() && filter.project != project.name) continue;
    TakeGroup group{project.name, {}};
    for (const TakeSummary& take : project.takes)
      if (takeMatches(take, project.name, transcripts.value(take.folder), words)) group.takes.push_back(take);
    if (group.takes.empty()) continue;
    const auto before = [sort = filter.sort](const TakeSummary& a, const TakeSummary& b) {
      switch (sort) {
        case LibrarySort::newest: return a.createdAt > b.createdAt;
        case LibrarySort::oldest: return a.createdAt < b.createdAt;
        case LibrarySort::longest: return a.duration > b.duration;
        case LibrarySort::name: return namesAscending(a.displayName(), b.displayName());
      }
      return false;
    };
    // Stable, so takes with the same date, length or name keep the project's own order.
    std::stable_sort(group.takes.begin(), group.takes.end(), before);
    groups.push_back(std::move(group));
  }
  return groups;
}

int allTakeCount(const std::vector<ProjectSummary>& projects) {
  int count = 0;
  for (const ProjectSummary& project : projects) count += static_cast<int>(project.takes.size());
  return count;
}

QStringList projectsWithTakes(const std::vector<ProjectSummary>& projects) {
  QStringList names;
  for (const ProjectSummary& project : projects)
    if (!project.takes.empty()) names << project.name;
  return names;
}

QString takeCountText(int count) { return QString::number(count) + QStringLiteral(" takes"); }

double groupDuration(const TakeGroup& group) {
  double total = 0;
  for (const TakeSummary& take : group.takes) total += take.duration;
  return total;
}

QString groupHeaderText(const TakeGroup& group) {
  return QString::number(group.takes.size()) + QStringLiteral(" takes \u00B7 ") + clockText(groupDuration(group));
}

QString shownFolderName(const QString& name) {
  const std::optional<int64_t> n = takeNumber(name);
  // Only a name spelled exactly as its number would print is put together anew in the user's
  // language. "Take 07" differs from "Take 7" and goes to localizedName whole.
  if (n && name == QStringLiteral("Take ") + QString::number(*n))
    return localizedFormat(QStringLiteral("Take %1$@"), {QString::number(*n)});
  return localizedName(name);
}

QString shownTakeName(const TakeSummary& take) {
  return take.title ? localizedName(*take.title) : shownFolderName(take.name);
}

QString takeSubtitle(const TakeSummary& take, const QString& dateText) {
  // The folder name is added only beside a title; without one, shownTakeName already shows it as
  // the name.
  return take.title ? dateText + QStringLiteral(" \u00B7 ") + shownFolderName(take.name) : dateText;
}

// Looks for the trimmed query as one phrase, not word by word as takeMatches does, so a take found
// by scattered words may have no excerpt. There is none either when the shown title already
// contains the phrase.
std::optional<QString> transcriptExcerpt(const QString& shownTitle, const QString& query, const QString& transcript) {
  qsizetype from = 0, to = query.size();
  while (from < to && (query[from] == u' ' || query[from] == u'\t')) ++from;
  while (to > from && (query[to - 1] == u' ' || query[to - 1] == u'\t')) --to;
  const QString q = query.mid(from, to - from).toLower();
  if (q.isEmpty() || shownTitle.toLower().contains(q)) return std::nullopt;
  const QString lower = transcript.toLower();
  const qsizetype hit = lower.indexOf(q);
  if (hit < 0) return std::nullopt;
  const auto lowerBounds = graphemeBoundaries(lower);
  const qsizetype characters = static_cast<qsizetype>(lowerBounds.size()) - 1;
  // Keeps up to 40 characters before the hit and 60 after it: a hit of 5 characters at 100 gives
  // 60 to 165, cut off at the ends of the transcript.
  const qsizetype start = std::max<qsizetype>(0, graphemesBefore(lowerBounds, hit) - 40);
  const qsizetype end = std::min(characters, graphemesBefore(lowerBounds, hit + q.size()) + 60);
  // Carried over by character counts; lower-casing may have changed the count.
  const auto bounds = graphemeBoundaries(transcript);
  const qsizetype last = static_cast<qsizetype>(bounds.size()) - 1;
  // Both ends are limited to the last boundary of the original text, in case it has fewer
  // characters than the lower-cased one. Cutting at boundaries never splits a character.
  const qsizetype first = bounds[std::min(start, last)];
  const qsizetype past = bounds[std::min(end, last)];
  QString excerpt = transcript.mid(first, past - first);
  // An ellipsis marks only a side where text was left out.
  if (start > 0) excerpt.prepend(QChar(0x2026));
  if (end < characters) excerpt.append(QChar(0x2026));
  return excerpt;
}

}  // namespace qv
