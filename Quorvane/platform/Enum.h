#pragma once
// Enumerations with text raw values. Each enumeration specialises EnumTraits with
// its cases in declaration order; the raw values are a file format.
//
//   template <> struct EnumTraits<CameraShape> {
//     static constexpr std::array cases{EnumCase{CameraShape::circle, "circle"}, ...};
//   };

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace qv {

template <typename E> struct EnumCase {
  E value;
  std::string_view raw;
};

template <typename E> struct EnumTraits;

template <typename E>
concept EnumWithRawValues = requires { EnumTraits<E>::cases; };

template <typename E>
  requires EnumWithRawValues<E>
constexpr std::string_view rawValue(E value) {
  for (const auto& c : EnumTraits<E>::cases)
    if (c.value == value) return c.raw;
  return {};
}

// Exact, case-sensitive match; any other text gives no value.
template <typename E>
  requires EnumWithRawValues<E>
constexpr std::optional<E> enumFromRaw(std::string_view raw) {
  for (const auto& c : EnumTraits<E>::cases)
    if (c.raw == raw) return c.value;
  return std::nullopt;
}

template <typename E>
  requires EnumWithRawValues<E>
std::vector<E> allCases() {
  std::vector<E> out;
  for (const auto& c : EnumTraits<E>::cases) out.push_back(c.value);
  return out;
}

}  // namespace qv
