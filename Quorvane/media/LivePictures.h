#pragma once
// The live compositor's pictures: nothing is decoded on the caller's thread.
// The first ask for a picture starts its decode on a queue of this provider's
// own and answers "pending"; later asks answer pending until it is done. One
// frame of a file decodes at a time, so a file that decodes slower than it
// plays skips frames rather than piling up work. A finished frame is handed out
// once (the caller keeps it); finished covers and opened files are kept, each
// store emptied of finished entries at its limit.
//
// Thread: cover, frames and frame from the render queue (they only take a short
// lock); decoding on "digital.orvel.Quorvane.pictures". The destructor waits for
// a decode under way.

#include "media/PictureDecoder.h"
#include "media/PictureProvider.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace qv {

class SerialQueue;

class LivePictures final : public PictureProvider {
 public:
  static constexpr std::size_t coverLimit = 4;
  static constexpr std::size_t frameLimit = 64;

  explicit LivePictures(PictureDecoder decoder = PictureDecoder::standard());
  ~LivePictures() override;
  LivePictures(const LivePictures&) = delete;
  LivePictures& operator=(const LivePictures&) = delete;

  Picture cover(const QString& path, int width, int height) override;
  std::shared_ptr<const GIFFrames> frames(const QString& path) override;
  Picture frame(const QString& path, int index, Size size) override;

  // Blocks until every decode asked for so far has finished (tests, shutdown).
  void waitUntilIdle();
  std::size_t openedCount() const;

 private:
  struct Shared;

  std::shared_ptr<Shared> shared_;
  PictureDecoder decoder_;
  std::unique_ptr<SerialQueue> queue_;  // last: joined before the rest goes
};

}  // namespace qv
