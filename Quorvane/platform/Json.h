#pragma once
// JSON helpers shared by every record: lenient per-member reading and the
// project's forms for points, rectangles, UUIDs, colours and enumerations.
//
// Reading: json::read(obj, "key", field) assigns only when the member is present,
// not null and of the right type; otherwise the field keeps the value it already
// holds (the record's default). An optional field stays absent in that case.
// Writing: json::write(obj, "key", value) appends the member; optional values
// that are absent are left out; non-finite doubles never reach the document.

#include "platform/BoxedOptional.h"
#include "platform/Enum.h"
#include "platform/Geometry.h"

#include <QString>
#include <QUuid>
#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

using Json = nlohmann::ordered_json;

// A record with a lenient decoder: `static std::optional<T> fromJson(const Json&)`
// (empty only when the value is not what the record accepts, usually not an object)
// and `Json toJson() const`.
template <typename T>
concept JsonRecord = requires(const T& t, const Json& j) {
  { T::fromJson(j) } -> std::same_as<std::optional<T>>;
  { t.toJson() } -> std::convertible_to<Json>;
};

namespace json {

// ---- value conversions (no member lookup) -------------------------------------

std::optional<double> toDouble(const Json& v);
std::optional<bool> toBool(const Json& v);
// Integers accept integral JSON numbers (1 or 1.0) within the type's range.
std::optional<int64_t> toInt(const Json& v);
std::optional<uint32_t> toUInt32(const Json& v);
std::optional<QString> toString(const Json& v);
std::optional<QUuid> toUuid(const Json& v);        // canonical 36-character text only
std::optional<Point> toPoint(const Json& v);       // [x, y]
std::optional<Size> toSize(const Json& v);         // [w, h]
std::optional<Rect> toRect(const Json& v);         // [[x, y], [w, h]]

Json fromDouble(double v, double fallback = 0);    // a non-finite value writes `fallback`
Json fromString(const QString& s);
Json fromUuid(const QUuid& id);                    // upper-case hexadecimal
Json fromPoint(Point p);
Json fromSize(Size s);
Json fromRect(const Rect& r);

QString uuidText(const QUuid& id);                 // "E621E1F8-C36C-495A-93FC-0C247A3E6E5F"

template <typename E>
  requires EnumWithRawValues<E>
std::optional<E> toEnum(const Json& v) {
  if (!v.is_string()) return std::nullopt;
  return enumFromRaw<E>(v.get_ref<const std::string&>());
}

// ---- typed conversion dispatch -------------------------------------------------

template <typename T> struct Coder;

template <> struct Coder<double> {
  static std::optional<double> decode(const Json& v) { return toDouble(v); }
  static Json encode(double v) { return fromDouble(v); }
};
template <> struct Coder<bool> {
  static std::optional<bool> decode(const Json& v) { return toBool(v); }
  static Json encode(bool v) { return v; }
};
template <> struct Coder<int> {
  static std::optional<int> decode(const Json& v) {
    auto i = toInt(v);
    if (!i || *i < INT32_MIN || *i > INT32_MAX) return std::nullopt;
    return static_cast<int>(*i);
  }
  static Json encode(int v) { return v; }
};
template <> struct Coder<int64_t> {
  static std::optional<int64_t> decode(const Json& v) { return toInt(v); }
  static Json encode(int64_t v) { return v; }
};
template <> struct Coder<uint32_t> {
  static std::optional<uint32_t> decode(const Json& v) { return toUInt32(v); }
  static Json encode(uint32_t v) { return v; }
};
template <> struct Coder<QString> {
  static std::optional<QString> decode(const Json& v) { return toString(v); }
  static Json encode(const QString& v) { return fromString(v); }
};
template <> struct Coder<QUuid> {
  static std::optional<QUuid> decode(const Json& v) { return toUuid(v); }
  static Json encode(const QUuid& v) { return fromUuid(v); }
};
template <> struct Coder<Point> {
  static std::optional<Point> decode(const Json& v) { return toPoint(v); }
  static Json encode(Point v) { return fromPoint(v); }
};
template <> struct Coder<Size> {
  static std::optional<Size> decode(const Json& v) { return toSize(v); }
  static Json encode(Size v) { return fromSize(v); }
};
template <> struct Coder<Rect> {
  static std::optional<Rect> decode(const Json& v) { return toRect(v); }
  static Json encode(const Rect& v) { return fromRect(v); }
};
template <typename E>
  requires EnumWithRawValues<E>
struct Coder<E> {
  static std::optional<E> decode(const Json& v) { return toEnum<E>(v); }
  static Json encode(E v) { return std::string(rawValue(v)); }
};
template <typename T>
  requires JsonRecord<T>
struct Coder<T> {
  static std::optional<T> decode(const Json& v) { return T::fromJson(v); }
  static Json encode(const T& v) { return v.toJson(); }
};
// A list decodes only when every element does (the strict form); see readElements
// for the form that keeps the readable elements.
template <typename T> struct Coder<std::vector<T>> {
  static std::optional<std::vector<T>> decode(const Json& v) {
    if (!v.is_array()) return std::nullopt;
    std::vector<T> out;
    out.reserve(v.size());
    for (const auto& e : v) {
      auto d = Coder<T>::decode(e);
      if (!d) return std::nullopt;
      out.push_back(std::move(*d));
    }
    return out;
  }
  static Json encode(const std::vector<T>& list) {
    Json a = Json::array();
    for (const auto& e : list) a.push_back(Coder<T>::encode(e));
    return a;
  }
};

template <typename T> std::optional<T> decode(const Json& v) { return Coder<T>::decode(v); }
template <typename T> Json encode(const T& v) { return Coder<T>::encode(v); }

// ---- members -------------------------------------------------------------------

// The member `key` of `obj`, or nullptr when obj is no object, the key is missing
// or its value is null (null reads like a missing member).
const Json* member(const Json& obj, const char* key);

template <typename T> bool read(const Json& obj, const char* key, T& field) {
  const Json* v = member(obj, key);
  if (!v) return false;
  auto d = Coder<T>::decode(*v);
  if (!d) return false;
  field = std::move(*d);
  return true;
}

template <typename T> bool read(const Json& obj, const char* key, std::optional<T>& field) {
  const Json* v = member(obj, key);
  if (!v) return false;
  auto d = Coder<T>::decode(*v);
  if (!d) return false;
  field = std::move(*d);
  return true;
}

// A list member whose unreadable elements are dropped and whose readable ones are
// kept; false (field untouched) only when the member is missing or not an array.
template <typename T> bool readElements(const Json& obj, const char* key, std::vector<T>& field) {
  const Json* v = member(obj, key);
  if (!v || !v->is_array()) return false;
  std::vector<T> out;
  for (const auto& e : *v) {
    if (auto d = Coder<T>::decode(e)) out.push_back(std::move(*d));
  }
  field = std::move(out);
  return true;
}

template <typename T> void write(Json& obj, const char* key, const T& value) {
  obj[key] = Coder<T>::encode(value);
}

template <typename T> void write(Json& obj, const char* key, const std::optional<T>& value) {
  if (value) obj[key] = Coder<T>::encode(*value);
}

template <typename T> void write(Json& obj, const char* key, const BoxedOptional<T>& value) {
  if (value) obj[key] = Coder<T>::encode(*value);
}

// An optional number whose default is "absent": a non-finite value is left out
// like an absent one (writing 0 in its place would invent a value).
inline void writeOptionalNumber(Json& obj, const char* key, const std::optional<double>& value) {
  if (value && std::isfinite(*value)) obj[key] = *value;
}

// A double whose non-finite value is replaced by the field's default.
inline void writeNumber(Json& obj, const char* key, double value, double fallback) {
  obj[key] = fromDouble(value, fallback);
}

// Parses a stored document for the lenient readers: nullopt for text that is not
// valid JSON. A number too large for a double (1e400) is valid JSON that the
// parser would refuse along with the whole text; here it becomes a bad member
// instead: an out-of-range marker that no conversion above accepts, so only its
// own field takes the default. Never dump() a parsed document that may hold one.
std::optional<Json> parse(std::string_view text);

// The marker that parse() leaves where a number overflowed a double.
bool isOutOfRangeNumber(const Json& v);

}  // namespace json
}  // namespace qv
