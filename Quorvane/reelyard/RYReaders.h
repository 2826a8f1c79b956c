#pragma once
// The lenient readers of the video-project service's answers. Every field tries
// a fixed list of key names in a list of places (the object itself, or nested
// "data" / "settings" objects); a value of the wrong kind counts as absent and
// the next key is tried. Nothing here reports an error.
//
// Answers are parsed with a nesting limit: anything deeper than
// `kMaxNesting` levels is dropped while parsing, so a hostile answer can't
// exhaust the stack when it is searched, copied or freed.
//
// Thread: any; plain functions without state.

#include "platform/Json.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace qv::ry {

inline constexpr int kMaxNesting = 256;

// The answer's JSON, or none when it isn't JSON. Values nested deeper than the
// limit are left out.
std::optional<Json> parseAnswer(const QByteArray& body);

// The places a field is looked up in, in order; null entries (a place that is
// missing or not an object) are skipped.
using Places = std::initializer_list<const Json*>;
using Keys = std::initializer_list<const char*>;

// The member `name` of `obj` when both exist and it is an object; else null.
const Json* nestedObject(const Json& obj, const char* name);

std::optional<QString> text(Places places, Keys keys);
std::optional<int64_t> integer(Places places, Keys keys);
std::optional<double> real(Places places, Keys keys);
std::optional<QDateTime> date(Places places, Keys keys);

// One value as each reader sees it.
std::optional<int64_t> integerValue(const Json& v);
std::optional<double> realValue(const Json& v);
std::optional<QDateTime> dateValue(const Json& v);

// The readable elements of an array, each decoded on its own by `T::decode`.
template <typename T> std::vector<T> elements(const Json& array) {
  std::vector<T> out;
  if (!array.is_array()) return out;
  for (const Json& element : array)
    if (auto decoded = T::decode(element)) out.push_back(std::move(*decoded));
  return out;
}

// The readable elements under `key` in the first place that holds an array
// there; none when no place does.
template <typename T> std::optional<std::vector<T>> list(Places places, const char* key) {
  for (const Json* place : places) {
    if (!place || !place->is_object()) continue;
    const auto it = place->find(key);
    if (it != place->end() && it->is_array()) return elements<T>(*it);
  }
  return std::nullopt;
}

}  // namespace qv::ry
