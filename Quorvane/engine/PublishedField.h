#pragma once
// Assigning a published field: whether the value changed decides whether its
// signal is due.

#include <utility>

namespace qv {

template <typename T> bool assign(T& field, T value) {
  if (field == value) return false;
  field = std::move(value);
  return true;
}

}  // namespace qv
