/*
 * Narrows and orders the project list for display and words the count beside it. A table row per
 * status filter holds its stored word, its title and the statuses it admits. filteredProjects
 * tests the status first, then the search tokens, and sorts what is left. Query and project text
 * pass through the same folding, so a plain substring test compares them.
 */
#include "reelyard/RYBrowserFilter.h"

#include "platform/Localization.h"
#include "reelyard/RYStatusWords.h"

#include <algorithm>

namespace qv {

namespace {

struct FilterRow {
  RYStatusFilter filter;
  const char* raw;
  const char* title;
  std::array<const char*, 2> words;  // what it admits; nulls unused
};

// Rows stand in the order of RYStatusFilter, because row() uses the enum value as an index:
// waiting is 2 and picks the third row. A status named in no row is let through by "all" alone.
constexpr FilterRow rows[] = {
    {RYStatusFilter::all, "all", QV_TEXT("All statuses"), {nullptr, nullptr}},
    {RYStatusFilter::active, "active", QV_TEXT("In progress"), {"queued", "running"}},
    {RYStatusFilter::waiting, "waiting", QV_TEXT("Waiting for you"), {"awaiting_input", nullptr}},
    {RYStatusFilter::paused, "paused", QV_TEXT("Paused"), {"paused", nullptr}},
    {RYStatusFilter::draft, "draft", QV_TEXT("Draft"), {"draft", nullptr}},
    {RYStatusFilter::completed, "completed", QV_TEXT("Completed"), {"completed", nullptr}},
    {RYStatusFilter::failed, "failed", QV_TEXT("Failed"), {"failed", nullptr}},
};

const FilterRow& row(RYStatusFilter filter) { return rows[static_cast<int>(filter)]; }

QString folded(const QString& text) { return text.normalized(QString::NormalizationForm_C).toLower(); }

}  // namespace

QString statusFilterRaw(RYStatusFilter filter) { return QString::fromLatin1(row(filter).raw); }

QString statusFilterTitle(RYStatusFilter filter) { return localized(QString::fromLatin1(row(filter).title)); }

bool statusFilterAdmits(RYStatusFilter filter, const QString& status) {
  // Must come before the loop, since this row's words are both null and would admit nothing.
  if (filter == RYStatusFilter::all) return true;
  for (const char* word : row(filter).words)
    if (word && status == QLatin1String(word)) return true;
  return false;
}

QStringList searchTokens(const QString& query) {
  return folded(query).split(u' ', Qt::SkipEmptyParts);
}

// Tokens hold no spaces, so the spaces between the fields stop a token from matching across two of
// them.
QString searchText(const RYProject& project) {
  return folded(project.name + u' ' + statusLabel(project.status) + u' ' + project.brief.value_or(QString()));
}

std::vector<RYProject> filteredProjects(const std::vector<RYProject>& projects, const QString& query,
                                        RYStatusFilter filter) {
  const QStringList tokens = searchTokens(query);
  std::vector<RYProject> out;
  for (const RYProject& p : projects) {
    if (!statusFilterAdmits(filter, p.status)) continue;
    // Without tokens the all_of below is true for every project, so the text isn't built.
    const QString text = tokens.isEmpty() ? QString() : searchText(p);
    if (std::all_of(tokens.begin(), tokens.end(), [&](const QString& t) { return text.contains(t); }))
      out.push_back(p);
  }
  // Newest first; undated ones count as the most distant past.
  std::stable_sort(out.begin(), out.end(), [](const RYProject& a, const RYProject& b) {
    // With a date missing, a goes first only if it is the dated one; two undated projects count as
    // equal and keep their incoming order.
    if (!a.updatedAt || !b.updatedAt) return a.updatedAt.has_value() && !b.updatedAt.has_value();
    return *a.updatedAt > *b.updatedAt;
  });
  return out;
}

// Numbered placeholders let a translation swap the two values. The plain "%lld" takes the first,
// so "Scene %lld" with 4 gives "Scene 4".
QString countFormat(const char* format, long long first, long long second) {
  return localized(QString::fromLatin1(format))
      .replace(QStringLiteral("%1$lld"), QString::number(first))
      .replace(QStringLiteral("%2$lld"), QString::number(second))
      .replace(QStringLiteral("%lld"), QString::number(first));
}

QString projectCountText(std::size_t shown, std::size_t total) {
  const auto all = (long long)total;
  if (shown == total) return localizedCount(QStringLiteral("%lld projects"), all, QStringLiteral("1 project"));
  // The noun agrees with the number it follows, the total.
  return localizedCount(QStringLiteral("%1$lld of %2$lld projects"), all)
      .replace(QStringLiteral("%1$lld"), QString::number(shown))
      .replace(QStringLiteral("%2$lld"), QString::number(all));
}

}  // namespace qv
