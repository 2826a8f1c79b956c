#pragma once
// Reading a service client's outcome in a test: whether it holds a value, the
// value, and the failure or its sentence.

#include "platform/ServiceOutcome.h"

#include <optional>

namespace qv::test {

template <typename T> bool succeeded(const ServiceOutcome<T>& o) { return std::holds_alternative<T>(o); }

// The value; the test has checked there is one.
template <typename T> const T& valueOf(const ServiceOutcome<T>& o) { return std::get<T>(o); }

template <typename T> std::optional<ServiceError> failureOf(const ServiceOutcome<T>& o) {
  if (const auto* e = std::get_if<ServiceError>(&o)) return *e;
  return std::nullopt;
}

template <typename T> QString messageOf(const ServiceOutcome<T>& o) {
  const auto* e = std::get_if<ServiceError>(&o);
  return e ? e->message : QStringLiteral("<succeeded>");
}

}  // namespace qv::test
