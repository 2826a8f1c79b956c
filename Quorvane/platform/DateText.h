#pragma once
// Dates as people read them in lists: the locale's abbreviated date (month by
// its short name) and its short time, hours and minutes, such as
// "Mar 4, 2026, 9:05 AM" in English or "4 mars 2026, 09:05" in French. Qt's own
// short form is all digits, so the words come from ICU. Pure; any thread.

#include <QDateTime>
#include <QString>

namespace qv {

// `when` in its own time zone, in `locale` (an ICU/POSIX name such as "en_US" or
// "fr_FR"; empty: the process's locale). An invalid date gives "".
QString abbreviatedDateTimeText(const QDateTime& when, const QString& locale = {});

// The locale a date takes when none is given: the interface language's ("de_DE"),
// not the desktop's; empty: QLocale()'s again. Any thread.
void setDateLocale(const QString& locale);
// The same date without the time ("Mar 4, 2026").
QString abbreviatedDateText(const QDateTime& when, const QString& locale = {});

}  // namespace qv
