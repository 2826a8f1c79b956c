#include "editor/SourceFrames.h"

#include <QFile>

#include <sys/stat.h>

namespace qv {

namespace {

constexpr double sameInstant = 1e-6;
// Decoding forward through this much is cheaper than a seek and a fresh key frame.
constexpr double longJump = 2.0;
constexpr int decodeThreads = 4;
// The player and the exporter hold up to about this many pictures in frames
// still being drawn.
constexpr int keptPictures = 20;

}  // namespace

SourceFrames::SourceFrames(SourceTrack track) : track_(std::move(track)) {}

std::optional<SourceFrames::FileVersion> SourceFrames::versionOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
  return FileVersion{int64_t(info.st_ino), int64_t(info.st_size),
                     int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

bool SourceFrames::readsFileOnDisk() const {
  if (!opened_) return true;
  return !failed_ && openedVersion_ && versionOf(track_.path) == openedVersion_;
}

bool SourceFrames::advanceTo(double readerTime) {
  // Frames passed over are decoded only: just the one shown is converted.
  for (;;) {
    const std::optional<double> next = reader_.timeAhead(0);
    if (!next || *next > readerTime + sameInstant) break;
    const std::optional<double> after = reader_.timeAhead(1);
    if (after && *after <= readerTime + sameInstant) {
      reader_.skip();
      continue;
    }
    current_ = reader_.next();
    break;
  }
  return current_ && current_->time <= readerTime + sameInstant;
}

std::optional<PixelBuffer> SourceFrames::frameAt(double time) {
  if (failed_) return std::nullopt;
  if (!opened_) {
    opened_ = true;
    // Decoding runs through a cut's skipped part and up from a key frame after
    // a seek: the more threads, the sooner the next frame shown is there.
    reader_.setDecodeThreads(decodeThreads);
    reader_.setIdlePictures(keptPictures);
    // The player's and the paused stage's readers of a movie read its index once.
    reader_.setSharesDemuxer(true);
    openedVersion_ = versionOf(track_.path);
    failed_ = !reader_.open(track_.path);
    if (failed_) return std::nullopt;
  }
  // The reader counts from the movie's first frame.
  const double readerTime = time - track_.firstFrame;
  if (readerTime < -sameInstant) return std::nullopt;
  const bool backwards = current_ && readerTime < current_->time - sameInstant;
  // A fresh reader stands at the first frame: a late first picture seeks too,
  // rather than decode the whole take up to it.
  const bool farAhead = readerTime > (current_ ? current_->time : 0.0) + longJump;
  if (backwards || farAhead) {
    ++seeks_;
    current_.reset();
    if (!reader_.seek(readerTime)) return std::nullopt;
  }
  if (!advanceTo(readerTime)) return std::nullopt;
  return current_->bgra;
}

}  // namespace qv
