/*
 * Provides the JSON and date text that take files are written in and read from. The date functions
 * are a pair: isoDateText keeps its output within years 1 to 9999 because parseIsoDate takes
 * exactly four year digits and refuses year 0.
 */
#include "takes/TakeJson.h"

#include <QDate>
#include <QTime>

#include <nlohmann/json.hpp>

#include <cctype>
#include <string>

namespace qv::takejson {

QByteArray sortedPrettyText(const Json& document) {
  // nlohmann::json keeps members in a std::map: converting sorts every object.
  const nlohmann::json sorted = document;
  // The false leaves non-ASCII text unescaped. The default error handler would throw on invalid
  // UTF-8.
  return QByteArray::fromStdString(sorted.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string isoDateText(const QDateTime& date) {
  static const QDateTime first(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
  static const QDateTime last(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC);
  // Converted to UTC before clamping, since the offset can cross a year's end:
  // 9999-12-31T23:30-01:00 is already year 10000 in UTC and is written as 9999-12-31T23:59:59Z.
  QDateTime utc = date.isValid() ? date.toUTC() : QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
  if (utc < first) utc = first;
  if (utc > last) utc = last;
  const QDate d = utc.date();
  const QTime t = utc.time();
  return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02dZ", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                           t.second())
      .toStdString();
}

namespace {

// The decimal number in text[at, at + width), or -1 when any of it is no digit.
int digits(std::string_view text, std::size_t at, std::size_t width) {
  // No bounds check here: parseIsoDate has settled the length before it asks.
  int value = 0;
  for (std::size_t i = at; i < at + width; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<QDateTime> parseIsoDate(std::string_view text) {
  // yyyy-MM-ddTHH:mm:ss followed by Z or ±hh:mm
  if (text.size() != 20 && text.size() != 25) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') return std::nullopt;
  const int year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
  const int hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
  // Catches the -1 of a non-digit, and year 0000. Upper limits such as month 13 or second 60 are
  // left to isValid().
  if (year < 1 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
  const QDate date(year, month, day);
  const QTime time(hour, minute, second);
  if (!date.isValid() || !time.isValid()) return std::nullopt;

  int offsetSeconds = 0;
  if (text.size() == 20) {
    if (text[19] != 'Z') return std::nullopt;
  } else {
    const char sign = text[19];
    if ((sign != '+' && sign != '-') || text[22] != ':') return std::nullopt;
    const int oh = digits(text, 20, 2), om = digits(text, 23, 2);
    if (oh < 0 || om < 0 || oh > 23 || om > 59) return std::nullopt;
    offsetSeconds = (oh * 3600 + om * 60) * (sign == '-' ? -1 : 1);
  }
  const QDateTime local(date, time, Qt::UTC);
  // Local time minus offset is UTC: 10:00:00+05:30 has an offset of 19800 seconds and gives
  // 04:30:00Z.
  return local.addSecs(-offsetSeconds);
}

std::optional<Json> parse(const QByteArray& bytes) {
  return json::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace qv::takejson
