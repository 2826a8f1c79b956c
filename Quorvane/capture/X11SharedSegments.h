#pragma once
// MIT-SHM segments the X server writes pictures into, handed on as frames
// without a copy, as x11grab hands on its own. A segment is written again only
// once the last handle of the frame over it is gone, so every frame keeps its
// picture; the segments of a steady capture are made once and reused.
//
// Thread: `take` and `frame` on the owner's thread (the one that uses the
// connection); frames may be let go on any thread, also after the pool is gone.

#include "imaging/PixelBuffer.h"

#include <xcb/render.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstddef>
#include <memory>

namespace qv {

class X11SharedSegments {
 public:
  struct Segment {
    xcb_shm_seg_t id = 0;
    uint8_t* bytes = nullptr;
    std::size_t size = 0;
    // A server pixmap over this memory and a Render picture of it, made by
    // the first read that wants them (X11RenderReader.h); freed with the segment.
    uint32_t pixmap = 0;
    uint32_t picture = 0;
    int pixmapWidth = 0;
    int pixmapHeight = 0;
    Segment() = default;
    Segment(const Segment&) = delete;
    Segment& operator=(const Segment&) = delete;
    ~Segment();  // unmaps the memory
  };

  explicit X11SharedSegments(xcb_connection_t* connection);
  ~X11SharedSegments();
  X11SharedSegments(const X11SharedSegments&) = delete;
  X11SharedSegments& operator=(const X11SharedSegments&) = delete;

  // An idle segment of `size` bytes, made when none waits; it comes back when
  // the handle (and every frame over it) is gone. Null when the server can't
  // share memory with us (a remote display): then `failed()` stays true and no
  // later call tries again.
  std::shared_ptr<Segment> take(std::size_t size);
  bool failed() const { return failed_; }

  // A frame of width × height packed 32-bit pixels over `segment`'s memory.
  static PixelBuffer frame(std::shared_ptr<Segment> segment, int width, int height);

  // Segments made in this pool's life, for tests.
  int madeCount() const { return made_; }

 private:
  struct Core;

  std::unique_ptr<Segment> make(std::size_t size);
  void detach(std::unique_ptr<Segment> segment);

  xcb_connection_t* connection_;
  std::shared_ptr<Core> core_;
  bool failed_ = false;
  int made_ = 0;
};

}  // namespace qv
