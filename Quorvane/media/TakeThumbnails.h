#pragma once
// The still frames that preview a take movie: 24 of them, evenly spaced, made
// on demand on a small low-priority pool of our own and kept in memory by key
// ("path#index"), at most 1500 frames and 256 MiB, the oldest used going first.
// Frames are upright (the file's rotation applied) and fit 640 × 640.
//
// Threads: `cachedImage`, `forget` and the pure helpers on any thread. `image`
// on the main thread: a cached frame completes before it returns; otherwise
// the completion runs later on the main thread, in `context`'s thread affinity
// and not at all once `context` is gone. Requests for a frame already being
// made wait for that one; a frame whose waiters are all gone before its turn
// is not made.

#include <QImage>
#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace qv {

inline constexpr int takeThumbnailCount = 24;

// The frame for a share of the movie: round-half-away(min(f, 1) × 23); 0 for
// a negative share or not a number.
int thumbnailFrameIndex(double fraction);
// Where frame `index` of a movie `duration` seconds long is taken:
// min(max(d − 0.1, 0), index × max(d, 0) / 23).
double thumbnailFrameTime(int index, double duration);
// The cache key: the path, "#", the index.
QString thumbnailKey(const QString& path, int index);

class TakeThumbnails {
 public:
  struct Limits {
    int count = 1500;
    std::size_t bytes = std::size_t(256) << 20;
  };
  // Called with the frame, or a null image when it can't be made.
  using Completion = std::function<void(const QImage&)>;

  static TakeThumbnails& shared();
  explicit TakeThumbnails(Limits limits);
  TakeThumbnails() : TakeThumbnails(Limits{}) {}
  ~TakeThumbnails();
  TakeThumbnails(const TakeThumbnails&) = delete;
  TakeThumbnails& operator=(const TakeThumbnails&) = delete;

  std::optional<QImage> cachedImage(const QString& path, int index) const;
  void image(const QString& path, int index, double duration, QObject* context, Completion done);
  // Drops frames 0 to 23 of the movie.
  void forget(const QString& path);

  // What the cache holds now.
  int cachedCount() const;
  std::size_t cachedBytes() const;
  // Frames made since the start (not answered from the cache).
  int generatedCount() const;
  // Requests given up unmade because every waiter was gone before their turn.
  int skippedCount() const;

  // Makes one frame without the cache; a null image on failure. Blocking; any
  // thread but the main one.
  static QImage generate(const QString& path, double time);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace qv
