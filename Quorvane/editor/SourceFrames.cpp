#include "editor/SourceFrames.h"

namespace qv {

namespace {

constexpr double sameInstant = 1e-6;
// Decoding forward through this much is cheaper than a seek and a fresh key frame.
constexpr double longJump = 2.0;

}  // namespace

SourceFrames::SourceFrames(SourceTrack track) : track_(std::move(track)) {}

bool SourceFrames::advanceTo(double readerTime) {
  if (!ahead_) ahead_ = reader_.next();
  while (ahead_ && ahead_->time <= readerTime + sameInstant) {
    current_ = std::move(ahead_);
    ahead_ = reader_.next();
  }
  return current_ && current_->time <= readerTime + sameInstant;
}

std::optional<PixelBuffer> SourceFrames::frameAt(double time) {
  if (failed_) return std::nullopt;
  if (!opened_) {
    opened_ = true;
    failed_ = !reader_.open(track_.path);
    if (failed_) return std::nullopt;
  }
  // The reader counts from the movie's first frame.
  const double readerTime = time - track_.firstFrame;
  if (readerTime < -sameInstant) return std::nullopt;
  const bool backwards = current_ && readerTime < current_->time - sameInstant;
  const bool farAhead = current_ && readerTime > current_->time + longJump;
  if (backwards || farAhead) {
    ++seeks_;
    current_.reset();
    ahead_.reset();
    if (!reader_.seek(readerTime)) return std::nullopt;
  }
  if (!advanceTo(readerTime)) return std::nullopt;
  return current_->bgra;
}

}  // namespace qv
