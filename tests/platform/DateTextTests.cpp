// Dates in list lines: the month by its short name and the time in hours and
// minutes, in the locale asked for and the date's own time zone.
#include "platform/DateText.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(DateText, MonthsAreWordsAndTimesStopAtMinutes) {
  const QDateTime when(QDate(2026, 3, 4), QTime(21, 5, 42), QTimeZone::utc());
  struct Row {
    const char* locale;
    QString text;
  };
  const std::vector<Row> rows = {
      {"en_US", QStringLiteral("Mar 4, 2026, 9:05\u202FPM")},
      {"en_GB", QStringLiteral("4 Mar 2026, 21:05")},
      {"fr_FR", QStringLiteral("4 mars 2026, 21:05")},
      {"de_DE", QStringLiteral("04.03.2026, 21:05")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.locale);
    EXPECT_EQ(abbreviatedDateTimeText(when, QString::fromLatin1(row.locale)), row.text);
  }
}

TEST(DateText, TheDatesOwnZoneDecidesTheDayAndHour) {
  const QDateTime utc(QDate(2026, 3, 4), QTime(23, 30), QTimeZone::utc());
  const QDateTime tokyo = utc.toTimeZone(QTimeZone("Asia/Tokyo"));
  EXPECT_EQ(abbreviatedDateTimeText(tokyo, QStringLiteral("en_GB")), QStringLiteral("5 Mar 2026, 08:30"));
  EXPECT_EQ(abbreviatedDateTimeText(QDateTime(), QStringLiteral("en_GB")), QString());
}

}  // namespace
}  // namespace qv
