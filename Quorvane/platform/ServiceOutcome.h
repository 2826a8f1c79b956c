#pragma once
// The one failure the service clients (Pelmora, Drovik, YouTube) report, and the
// outcome their asynchronous calls hand to their completion: a value, or the
// failure saying why there is none. Plain values.

#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <variant>

namespace qv {

struct ServiceError {
  ServiceError() = default;
  ServiceError(QString message, std::optional<int> status = std::nullopt)
      : message(std::move(message)), status(status) {}

  QString message;  // a finished sentence, shown as it is
  // The HTTP status of a failed answer (0: no HTTP answer; none: the failure came
  // before or after the exchange, or the client does not tell).
  std::optional<int> status;
  friend bool operator==(const ServiceError&, const ServiceError&) = default;
};

template <typename T> using ServiceOutcome = std::variant<T, ServiceError>;

// What a call that hands back no value gives on success.
struct Done {
  friend bool operator==(const Done&, const Done&) = default;
};

template <typename T> using Completion = std::function<void(ServiceOutcome<T>)>;

}  // namespace qv
