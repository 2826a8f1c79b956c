#pragma once
// Where the compositor's pictures come from: backdrop images and the frames of
// picture overlays, decoded from outside files. The compositor only asks; the
// provider decides when decoding happens. LivePictures decodes on a queue of its
// own and answers "pending" until a picture is ready, so the render queue never
// waits on a disk; ExactPictures decodes before it answers, so every frame the
// editor shows or exports has every picture.
//
// Thread: one compositor's queue calls a provider; implementations guard their
// own state.

#include "imaging/PixelBuffer.h"
#include "platform/Geometry.h"

#include <QString>

#include <memory>

namespace qv {

class GIFFrames;

class PictureProvider {
 public:
  enum class State { pending, ready, failed };
  struct Picture {
    State state = State::pending;
    PixelBuffer pixels;  // ready: premultiplied BGRA of the asked size
  };

  // Opened files kept for their frame timing; the store is emptied whole at this many.
  static constexpr std::size_t openedFilesLimit = 17;

  virtual ~PictureProvider() = default;

  // The picture at `path` scaled by max(W / w, H / h), centred and cut to W x H
  // (a backdrop). Failed for a refused path or a file that is no picture.
  virtual Picture cover(const QString& path, int width, int height) = 0;
  // The picture file at `path` with its frame timing (a still picture has one
  // frame, a file that can't be opened none); null while it is being opened.
  virtual std::shared_ptr<const GIFFrames> frames(const QString& path) = 0;
  // Frame `index` of the file at `path` stretched to `size` (an overlay's box);
  // a file of one frame, or none, is read as a still picture.
  virtual Picture frame(const QString& path, int index, Size size) = 0;
};

}  // namespace qv
