#pragma once
// The JSON conventions of the two take files ("take.json", "events.json"):
// pretty-printed with keys sorted at every depth, dates as ISO-8601 UTC text
// without fractional seconds, and strict members: a required member must be
// present and of its type, an optional one may be missing or null but never of
// another type.

#include "platform/Json.h"

#include <QByteArray>
#include <QDateTime>

#include <optional>
#include <string_view>

namespace qv::takejson {

// Indented two spaces, keys sorted at every depth, UTF-8 (text that isn't valid
// UTF-8 is written with replacement characters rather than failing).
QByteArray sortedPrettyText(const Json& document);

// "2024-03-01T09:30:00Z": whole seconds in UTC. An invalid date writes the Unix
// epoch and a date outside the years 1…9999 the nearest end of that range, so
// the writer never produces text its own reader refuses.
std::string isoDateText(const QDateTime& date);
// The same form; "+hh:mm" / "-hh:mm" offsets are read too. Anything else
// (fractions, missing seconds, impossible days) is no date.
std::optional<QDateTime> parseIsoDate(std::string_view text);

// The member as a T, or nothing when it is missing, null or of another type.
template <typename T> bool readRequired(const Json& obj, const char* key, T& field) {
  const Json* v = json::member(obj, key);
  if (!v) return false;
  auto d = json::Coder<T>::decode(*v);
  if (!d) return false;
  field = std::move(*d);
  return true;
}

// False only when the member is there, not null, and not a T. Missing or null
// leaves `field` (a std::optional<T> or a BoxedOptional<T>) absent.
template <typename Optional> bool readOptional(const Json& obj, const char* key, Optional& field) {
  field.reset();
  const Json* v = json::member(obj, key);
  if (!v) return true;
  auto d = json::Coder<typename Optional::value_type>::decode(*v);
  if (!d) return false;
  field = std::move(*d);
  return true;
}

// The document in `bytes`, or nothing when it is no JSON.
std::optional<Json> parse(const QByteArray& bytes);

}  // namespace qv::takejson
