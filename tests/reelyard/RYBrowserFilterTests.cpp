// What the project browser shows of a listing: the status filter, the search
// over name, shown status and brief, the stable newest-first order, the count
// line and the cards' texts.

#include "reelyard/RYBrowserFilter.h"
#include "reelyard/RYCardText.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace qv {
namespace {

// The name is read as UTF-8 so it can hold accented letters. A date or brief left out stays
// absent, which is different from empty.
RYProject project(const char* id, const char* name, const char* status, std::optional<QDateTime> updated = {},
                  std::optional<QString> brief = {}) {
  RYProject p;
  p.id = QString::fromLatin1(id);
  p.name = QString::fromUtf8(name);
  p.status = QString::fromLatin1(status);
  p.updatedAt = updated;
  p.brief = brief;
  return p;
}

QDateTime day(int d) { return QDateTime(QDate(2026, 3, d), QTime(12, 0), QTimeZone::utc()); }

// Keeps the order of the list, so a comparison checks the sorting as well as the selection.
QStringList ids(const std::vector<RYProject>& list) {
  QStringList out;
  for (const RYProject& p : list) out << p.id;
  return out;
}

TEST(RYBrowserFilter, EachFilterAdmitsExactlyItsWords) {
  // The last three are near misses of real status words: a shortened form, a part, and a capital
  // letter. Only the filter for all statuses admits them, so the others must compare whole words
  // exactly.
  const char* words[] = {"draft", "queued", "running", "awaiting_input", "paused", "failed", "completed", "complete", "awaiting", "Failed"};
  const std::pair<RYStatusFilter, std::vector<const char*>> table[] = {
      {RYStatusFilter::all, {"draft", "queued", "running", "awaiting_input", "paused", "failed", "completed", "complete", "awaiting", "Failed"}},
      {RYStatusFilter::active, {"queued", "running"}},
      {RYStatusFilter::waiting, {"awaiting_input"}},
      {RYStatusFilter::paused, {"paused"}},
      {RYStatusFilter::draft, {"draft"}},
      {RYStatusFilter::completed, {"completed"}},
      {RYStatusFilter::failed, {"failed"}},
  };
  for (const auto& [filter, admitted] : table)
    for (const char* w : words) {
      SCOPED_TRACE(statusFilterRaw(filter).toStdString() + " / " + w);
      // Wrapping both sides compares the characters; comparing the bare pointers would compare
      // addresses.
      const bool expected = std::find_if(admitted.begin(), admitted.end(), [&](const char* a) {
                              return QLatin1String(a) == QLatin1String(w);
                            }) != admitted.end();
      EXPECT_EQ(statusFilterAdmits(filter, QString::fromLatin1(w)), expected);
    }
  QStringList titles;
  for (RYStatusFilter f : allStatusFilters) titles << statusFilterTitle(f);
  EXPECT_EQ(titles, (QStringList{"All statuses", "In progress", "Waiting for you", "Paused", "Draft", "Completed", "Failed"}));
}

TEST(RYBrowserFilter, SearchMatchesEveryTokenAnywhereInNameShownStatusOrBrief) {
  // The dates rise down the list, so a query that admits all four returns them in reverse: odd,
  // cafe, logo, wait.
  const std::vector<RYProject> projects = {
      project("wait", "Spring launch", "awaiting_input", day(1)),
      project("logo", "Product intro", "draft", day(2), QStringLiteral("Animated LOGO reveal")),
      project("cafe", "Caf\u00e9 tour", "completed", day(3)),
      project("odd", "Tab\there", "complete", day(4)),
  };
  struct Case {
    QString query;
    QStringList expected;
  };
  // A plain "e" followed by a combining accent, which must match the single accented letter in the
  // project's name.
  const QString decomposed = QStringLiteral("cafe") + QChar(0x0301);
  // "waiting" is found in the shown status, while the raw word "awaiting" finds nothing. "Logo
  // intro" takes one word from the brief and the other from the name. White space only separates
  // words, so "b\th" looks for "b" and "h" apart, and a blank query admits everything.
  const Case cases[] = {
      {QStringLiteral("waiting"), {"wait"}},
      {QStringLiteral("awaiting"), {}},
      {QStringLiteral("Logo intro"), {"logo"}},
      {QStringLiteral("   "), {"odd", "cafe", "logo", "wait"}},
      {QString(), {"odd", "cafe", "logo", "wait"}},
      {decomposed, {"cafe"}},
      {QStringLiteral("CAF\u00c9"), {"cafe"}},
      {QStringLiteral("tab\there"), {"odd"}},
      {QStringLiteral("tab here"), {"odd"}},
      {QStringLiteral("b\th"), {"odd"}},
      {QStringLiteral("wait"), {"wait"}},
      {QStringLiteral("p1"), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query.toStdString());
    EXPECT_EQ(ids(filteredProjects(projects, c.query, RYStatusFilter::all)), c.expected);
  }
  // All four projects contain an "a", so the status filter alone narrows the result to one: both
  // conditions must hold.
  EXPECT_EQ(ids(filteredProjects(projects, QStringLiteral("a"), RYStatusFilter::waiting)), QStringList{"wait"});
}

TEST(RYBrowserFilter, NewestFirstStablyWithUndatedLast) {
  // "t1" and "t2" share a date, and "u1" and "u2" have none. Each pair must keep its listed order,
  // and the undated pair comes after "old".
  const std::vector<RYProject> projects = {
      project("u1", "a", "draft"),         project("old", "b", "draft", day(1)), project("t1", "c", "draft", day(5)),
      project("u2", "d", "draft"),         project("t2", "e", "draft", day(5)), project("new", "f", "draft", day(9)),
  };
  EXPECT_EQ(ids(filteredProjects(projects, {}, RYStatusFilter::all)), (QStringList{"new", "t1", "t2", "old", "u1", "u2"}));
}

TEST(RYBrowserFilter, CountTextsAndCardTexts) {
  // The total is named separately only when some projects are hidden, so 0 of 0 reads like a full
  // list.
  EXPECT_EQ(projectCountText(12, 12), QStringLiteral("12 projects"));
  EXPECT_EQ(projectCountText(5, 12), QStringLiteral("5 of 12 projects"));
  EXPECT_EQ(projectCountText(0, 0), QStringLiteral("0 projects"));

  const QString dot = QString::fromUtf8(" \u00B7 ");
  const QString date = QStringLiteral("Mar 4, 2026");
  // Noon in local time, so a date shown in local time is March 4 in whatever zone the test runs.
  const QDateTime when(QDate(2026, 3, 4), QTime(12, 0));
  struct Case {
    std::optional<RYSummary> summary;
    std::optional<QDateTime> updated;
    std::optional<QString> stage;
    std::optional<QString> expected;
  };
  // The scene count and the date are joined when both are there, and either can stand alone. A
  // count of zero still counts, so it hides the stage. The stage is used only when both are
  // missing, with "script_review" shown as "Script Review"; an empty stage gives no subtitle at
  // all.
  const Case cases[] = {
      {RYSummary{1, {}}, when, {}, QStringLiteral("1 scene") + dot + date},
      {RYSummary{2, 30.0}, {}, {}, QStringLiteral("2 scenes")},
      {RYSummary{0, {}}, {}, QStringLiteral("script_review"), QStringLiteral("0 scenes")},
      {{}, when, QStringLiteral("script_review"), date},
      {{}, {}, QStringLiteral("script_review"), QStringLiteral("Script Review")},
      {{}, {}, QString(), std::nullopt},
      {{}, {}, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    RYProject p = project("x", "", "draft", c.updated);
    p.stage = c.stage;
    // The locale is passed in, so the date's form doesn't depend on the machine's settings.
    EXPECT_EQ(cardSubtitle(p, c.summary, QStringLiteral("en_US")), c.expected);
  }
  RYProject untitled = project("x", "", "awaiting_input");
  EXPECT_EQ(cardTitle(untitled), QStringLiteral("Untitled"));
  // The spoken label uses the same replacement title as the card, followed by the shown status
  // instead of the raw word.
  EXPECT_EQ(cardAccessibleLabel(untitled), QStringLiteral("Untitled, Waiting for you"));
}

}  // namespace
}  // namespace qv
