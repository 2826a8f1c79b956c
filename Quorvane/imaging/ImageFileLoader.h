#pragma once
// Decodes still pictures named by outside paths (backdrop images) on a worker
// thread of its own, so a slow disk, a huge file or a path that is no regular
// file never holds up the thread that asks. Each picture is delivered already
// scaled to cover a given pixel size and cut to it, ready to draw.
//
// Thread: `coverImage` from any thread (it never blocks on I/O); decoding runs on
// the loader's own queue. A few recent results are kept; the whole store is
// emptied when it would pass its limit.

#include "imaging/PixelBuffer.h"

#include <QString>

#include <map>
#include <memory>
#include <mutex>

namespace qv {

class SerialQueue;

class ImageFileLoader {
 public:
  enum class State { pending, ready, failed };
  struct Result {
    State state = State::pending;
    PixelBuffer pixels;  // ready: exactly the asked size, premultiplied BGRA
    friend bool operator==(const Result&, const Result&) = default;
  };

  // Files larger than this are not read (no picture a backdrop needs is).
  static constexpr qint64 maximumFileBytes = 256LL * 1024 * 1024;

  ImageFileLoader();
  // Waits for a decode under way to finish.
  ~ImageFileLoader();

  ImageFileLoader(const ImageFileLoader&) = delete;
  ImageFileLoader& operator=(const ImageFileLoader&) = delete;

  // The picture at `path` scaled by max(W / w, H / h) and centred, cut to W x H.
  // The first ask starts the decode and answers pending; later asks answer pending
  // until it is done, then ready or failed (refused path, unreadable or not a picture).
  Result coverImage(const QString& path, int width, int height);

  // The same picture decoded on the calling thread (blocks on the file).
  static PixelBuffer decodeCover(const QString& path, int width, int height);

 private:
  struct Key {
    QString path;
    int width;
    int height;
    friend auto operator<=>(const Key& a, const Key& b) {
      if (auto c = a.path.compare(b.path); c != 0) return c <=> 0;
      if (a.width != b.width) return a.width <=> b.width;
      return a.height <=> b.height;
    }
    friend bool operator==(const Key&, const Key&) = default;
  };
  static constexpr std::size_t storeLimit = 2;

  std::mutex mutex_;
  std::map<Key, Result> results_;
  std::unique_ptr<SerialQueue> queue_;
};

}  // namespace qv
