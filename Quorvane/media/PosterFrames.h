#pragma once
// Still frames of project movies for posters: one frame near a time, upright
// (the movie's rotation applied), within 640 × 640, taken from a local file or
// over http(s) through openRemoteInput, off the main thread; kept in one
// process-wide cache by key ("address#tenths"), at most 256 MiB, the least
// recently used going first. A failed or cancelled extraction is not kept, so
// the next poster tries again.
//
// Threads: the key helpers and `cached` on any thread; `request` on the main
// thread, its completion later on the main thread and never once the handle it
// gave back is dropped (which also cancels the extraction's network reads).
// `extract` blocks: any thread but the main one.

#include "media/RemoteMedia.h"

#include <QImage>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace qv {

// Frames are taken this long after where an entry starts.
inline constexpr double posterFrameLead = 0.3;
// The frame may be this far before or after the time asked for.
inline constexpr double posterFrameTolerance = 1.0;
inline constexpr int posterFrameSide = 640;

// The tenths of `time`, truncated toward zero; none when not finite or out of
// the 64-bit range.
std::optional<int64_t> posterTenths(double time);
// The address, "#", the tenths of `time`; none when the tenths are none.
std::optional<QString> posterFrameKey(const QString& address, double time);

class PosterFrames {
 public:
  struct Limits {
    std::size_t bytes = std::size_t(256) << 20;
  };
  using Completion = std::function<void(const QImage&)>;  // null image: no frame

  static PosterFrames& shared();
  explicit PosterFrames(Limits limits);
  PosterFrames() : PosterFrames(Limits{}) {}
  ~PosterFrames();
  PosterFrames(const PosterFrames&) = delete;
  PosterFrames& operator=(const PosterFrames&) = delete;

  std::optional<QImage> cached(const QString& address, double time) const;
  // The frame at max(time, 0) ± 1 s; from the cache at once (before it
  // returns), else later. Keep the handle for as long as the answer is wanted.
  [[nodiscard]] std::shared_ptr<void> request(const QString& address, double time, Completion done);

  // Trust for https addresses (tests point it at their own CA).
  void setRemoteOptions(const RemoteMediaOptions& options);

  std::size_t cachedBytes() const;
  int cachedCount() const;
  // Extractions run to their end, successful or not.
  int extractedCount() const;

  // One frame without the cache; a null image on failure or when `cancel` is
  // set. `address` is an absolute path, a file: URL or an http(s) address.
  static QImage extract(const QString& address, double time, const CancelFlag& cancel,
                        const RemoteMediaOptions& options = {});

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace qv
