#pragma once
// The YouTube client's one error record and the outcome its asynchronous calls
// hand to their completion: a value, or a sentence for the user. Plain values.

#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace qv {

struct YouTubeFailure {
  QString message;  // shown as it is
  friend bool operator==(const YouTubeFailure&, const YouTubeFailure&) = default;
};

template <typename T>
struct YouTubeResult {
  std::optional<T> value;
  YouTubeFailure failure;  // meaningful when there is no value

  static YouTubeResult success(T v) { return {std::move(v), {}}; }
  static YouTubeResult fail(QString message) { return {std::nullopt, {std::move(message)}}; }
  bool ok() const { return value.has_value(); }
};

struct Done {};
using YouTubeDone = YouTubeResult<Done>;

template <typename T>
using Completion = std::function<void(YouTubeResult<T>)>;

}  // namespace qv
