#pragma once
// Keeps one kind of log line from flooding the journal: the first event of a
// burst is written, the rest are counted, and a burst that goes on is summed
// up at most once a minute. A burst ends after ten quiet seconds.
//
// Thread: one thread at a time (the socket thread).

#include <cstdint>
#include <optional>

namespace qv::camera {

class LogBurst {
 public:
  static constexpr int64_t quietNanos = 10'000'000'000;
  static constexpr int64_t summaryNanos = 60'000'000'000;

  // Whether the event at `nowNanos` is to be written; if so, how many events
  // were passed over since the last written one.
  std::optional<uint64_t> admit(int64_t nowNanos) {
    const bool fresh = lastEvent_ == 0 || nowNanos - lastEvent_ > quietNanos;
    lastEvent_ = nowNanos;
    if (!fresh && nowNanos - lastWritten_ < summaryNanos) {
      ++passedOver_;
      return std::nullopt;
    }
    lastWritten_ = nowNanos;
    const uint64_t passed = passedOver_;
    passedOver_ = 0;
    return passed;
  }

 private:
  int64_t lastEvent_ = 0;
  int64_t lastWritten_ = 0;
  uint64_t passedOver_ = 0;
};

}  // namespace qv::camera
