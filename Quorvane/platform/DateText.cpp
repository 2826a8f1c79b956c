/*
 * Writes dates through ICU, with Qt's short format as the fallback when ICU reports an error. Both
 * public text functions go through formatted(), which picks the locale and zone, takes a cached
 * formatter for them and fills a fixed buffer. The default locale is shared by all threads behind
 * a lock, while the formatters belong to one thread each.
 */
#include "platform/DateText.h"

#include <QLocale>
#include <QTimeZone>

#include <unicode/udat.h>
#include <unicode/ustring.h>

#include <array>
#include <map>
#include <tuple>
#include <memory>
#include <mutex>
#include <utility>

namespace qv {

namespace {

struct FormatCloser {
  void operator()(UDateFormat* format) const { udat_close(format); }
};
using Format = std::unique_ptr<UDateFormat, FormatCloser>;

// Opening a formatter loads the locale's patterns (about a millisecond); a
// list formats many dates in one locale and zone, so each thread keeps the
// formatters it opened. A formatter is not shared between threads.
UDateFormat* formatFor(const QByteArray& locale, const QString& zone, UDateFormatStyle timeStyle, UErrorCode& status) {
  thread_local std::map<std::tuple<QByteArray, QString, int>, Format> opened;
  // The time style is part of the key because texts with and without a time need different
  // formatters for the same locale and zone.
  const auto key = std::make_tuple(locale, zone, int(timeStyle));
  if (const auto found = opened.find(key); found != opened.end()) return found->second.get();
  Format format(udat_open(timeStyle, UDAT_MEDIUM, locale.constData(), reinterpret_cast<const UChar*>(zone.utf16()),
                          static_cast<int32_t>(zone.size()), nullptr, 0, &status));
  // A failed open is not stored, so the next call tries again.
  if (U_FAILURE(status)) return nullptr;
  // Map entries stay in place when others are added, so the pointer remains valid until the thread
  // ends.
  return opened.emplace(key, std::move(format)).first->second.get();
}

// Guards dateLocale, which one thread may set while another formats.
std::mutex dateLocaleLock;
QString dateLocale;

QString defaultDateLocale() {
  const std::lock_guard<std::mutex> hold(dateLocaleLock);
  return dateLocale.isEmpty() ? QLocale().name() : dateLocale;
}

QString formatted(const QDateTime& when, const QString& locale, UDateFormatStyle timeStyle) {
  if (!when.isValid()) return {};
  // The caller's locale comes first, then the one from setDateLocale(), then QLocale's.
  const QByteArray name = (locale.isEmpty() ? defaultDateLocale() : locale).toUtf8();
  const QByteArray zone = when.timeZone().id();
  const QString zoneName = zone.isEmpty() ? QString::fromUtf8(QTimeZone::systemTimeZoneId()) : QString::fromUtf8(zone);
  UErrorCode status = U_ZERO_ERROR;
  const auto fallback = [&] {
    const QLocale qt(QString::fromUtf8(name));
    return timeStyle == UDAT_NONE ? qt.toString(when.date(), QLocale::ShortFormat) : qt.toString(when, QLocale::ShortFormat);
  };
  UDateFormat* format = formatFor(name, zoneName, timeStyle, status);
  if (!format) return fallback();
  std::array<UChar, 256> text{};
  // Starts clean, so a warning left from opening the formatter is not carried into this call.
  status = U_ZERO_ERROR;
  const int32_t length = udat_format(format, static_cast<UDate>(when.toMSecsSinceEpoch()), text.data(),
                                     static_cast<int32_t>(text.size()), nullptr, &status);
  // A text longer than the 256 units of the buffer also counts as a failure and takes the
  // fallback.
  if (U_FAILURE(status)) return fallback();
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.data()), length);
}

}  // namespace

void setDateLocale(const QString& locale) {
  const std::lock_guard<std::mutex> hold(dateLocaleLock);
  // Cached formatters need no clearing: they are keyed by locale, so the next call looks up the
  // new name.
  dateLocale = locale;
}

QString abbreviatedDateTimeText(const QDateTime& when, const QString& locale) {
  return formatted(when, locale, UDAT_SHORT);
}

QString abbreviatedDateText(const QDateTime& when, const QString& locale) {
  return formatted(when, locale, UDAT_NONE);
}

}  // namespace qv
