/*
 * Parses the service's JSON and picks typed fields out of it, answering with an empty optional
 * instead of an error. The four field readers each hand a one-value reader to firstOf, which does
 * the searching. Those one-value readers accept JSON numbers and also text, which goes through the
 * stricter helpers for integers, reals and dates. Range checks come before each narrowing to 64
 * bits.
 */
#include "reelyard/RYReaders.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace qv::ry {

std::optional<Json> parseAnswer(const QByteArray& body) {
  // Values deeper than the limit are discarded by the (iterative) parser itself.
  const Json::parser_callback_t shallow = [](int depth, Json::parse_event_t, Json&) {
    return depth <= kMaxNesting;
  };
  // The last argument turns exceptions off, so malformed text comes back as a discarded value,
  // which the next line turns into none.
  Json parsed = Json::parse(body.begin(), body.end(), shallow, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

// The pointer leads into `obj` itself, so it is valid only while `obj` lives and isn't changed.
const Json* nestedObject(const Json& obj, const char* name) {
  if (!obj.is_object()) return nullptr;
  const auto it = obj.find(name);
  return it != obj.end() && it->is_object() ? &*it : nullptr;
}

namespace {

// Places outrank keys: the last key in the first place wins over the first key in the second. A
// value that is present but unreadable doesn't end the search.
template <typename Reader> auto firstOf(Places places, Keys keys, Reader read) -> decltype(read(Json())) {
  for (const Json* place : places) {
    if (!place || !place->is_object()) continue;
    for (const char* key : keys) {
      const auto it = place->find(key);
      if (it == place->end()) continue;
      if (auto value = read(*it)) return value;
    }
  }
  return std::nullopt;
}

// An optional sign and decimal digits, nothing else, within 64 bits.
std::optional<int64_t> integerText(const std::string& s) {
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == s.size()) return std::nullopt;
  uint64_t magnitude = 0;
  // The negative side reaches one further, because the smallest 64-bit value is -2^63 and the
  // largest is 2^63 - 1.
  const uint64_t limit = negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                  : uint64_t(std::numeric_limits<int64_t>::max());
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    const uint64_t digit = uint64_t(s[i] - '0');
    // Tested before multiplying so that the product can't overflow. With the positive limit
    // 9223372036854775807, a magnitude of 922337203685477580 may still take the digit 7 but not 8,
    // since (limit - 8) / 10 is 922337203685477579.
    if (magnitude > (limit - digit) / 10) return std::nullopt;
    magnitude = magnitude * 10 + digit;
  }
  if (!negative) return int64_t(magnitude);
  // The magnitude 2^63 has no positive int64_t form to negate, so the minimum is returned
  // directly.
  return magnitude == uint64_t(std::numeric_limits<int64_t>::max()) + 1 ? std::numeric_limits<int64_t>::min()
                                                                        : -int64_t(magnitude);
}

// The whole text as a C-locale number; a leading blank or NUL makes it unreadable.
std::optional<double> realText(const std::string& s) {
  if (s.empty()) return std::nullopt;
  const unsigned char first = static_cast<unsigned char>(s.front());
  // strtod_l skips leading white space by itself, so without this test " 5" would be read as 5.
  if (first == 0 || std::isspace(first)) return std::nullopt;
  // A fixed C locale keeps "." the decimal point whatever locale the process runs in. It is
  // created once and kept.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
  char* end = nullptr;
  errno = 0;
  const double value = strtod_l(s.c_str(), &end, cLocale);
  if (end != s.c_str() + s.size()) return std::nullopt;  // also catches an inner NUL
  return value;
}

// Internet date-time: with fractional seconds, or without them.
std::optional<QDateTime> internetDate(const QString& s) {
  static const QRegularExpression form(QStringLiteral(
      R"(^\d{4}-\d{2}-\d{2}[Tt]\d{2}:\d{2}:\d{2}(\.\d+)?([Zz]|[+-]\d{2}:\d{2})$)"));
  if (!form.match(s).hasMatch()) return std::nullopt;
  // The pattern admits lower-case "t" and "z", which are raised here before parsing. It checks
  // digits only, so a month of 13 passes it and is refused by isValid below.
  const QDateTime parsed = QDateTime::fromString(s.toUpper(), Qt::ISODateWithMs);
  if (!parsed.isValid()) return std::nullopt;
  return parsed.toUTC();
}

}  // namespace

std::optional<int64_t> integerValue(const Json& v) {
  if (v.is_number_integer()) {
    if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
      return std::nullopt;
    return v.get<int64_t>();
  }
  if (v.is_number_float()) {
    // Fractions are cut towards zero: 2.9 gives 2 and -2.9 gives -2. The upper bound is exclusive
    // because 2^63 itself doesn't fit, while -2^63 does.
    const double d = v.get<double>();
    // Out of range (or not finite): absent rather than a wrapped number.
    if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0) return std::nullopt;
    return int64_t(std::trunc(d));
  }
  if (v.is_string()) return integerText(v.get_ref<const std::string&>());
  return std::nullopt;
}

std::optional<double> realValue(const Json& v) {
  if (v.is_number() && !json::isOutOfRangeNumber(v)) return v.get<double>();
  if (v.is_string()) return realText(v.get_ref<const std::string&>());
  return std::nullopt;
}

std::optional<QDateTime> dateValue(const Json& v) {
  if (v.is_string()) return internetDate(QString::fromStdString(v.get<std::string>()));
  if (!v.is_number()) return std::nullopt;
  double seconds = v.get<double>();
  if (!std::isfinite(seconds)) return std::nullopt;
  // Larger numbers are taken as milliseconds: 1700000000000 becomes 1700000000 seconds, while
  // exactly 100000000000 stays in seconds.
  if (seconds > 100'000'000'000.0) seconds /= 1000.0;
  // Beyond what a date can hold: absent.
  if (std::abs(seconds) > 1e14) return std::nullopt;
  // The limit of 1e14 seconds keeps the product at 1e17 or less, well inside 64 bits.
  return QDateTime::fromMSecsSinceEpoch(int64_t(std::llround(seconds * 1000.0)), Qt::UTC);
}

std::optional<QString> text(Places places, Keys keys) {
  return firstOf(places, keys, [](const Json& v) -> std::optional<QString> {
    if (!v.is_string()) return std::nullopt;
    return QString::fromStdString(v.get<std::string>());
  });
}

std::optional<int64_t> integer(Places places, Keys keys) { return firstOf(places, keys, integerValue); }
std::optional<double> real(Places places, Keys keys) { return firstOf(places, keys, realValue); }
std::optional<QDateTime> date(Places places, Keys keys) { return firstOf(places, keys, dateValue); }

}  // namespace qv::ry
