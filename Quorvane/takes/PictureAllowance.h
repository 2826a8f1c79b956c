#pragma once
// How many pictures may wait in front of a movie's encoder. Usually a few; but
// while the movie is being opened nothing is encoded, so pictures may then wait
// up to an allowance in bytes. That allowance holds on after the open until the
// encoder has caught up (the queue back under the usual count): otherwise the
// backlog of a slow start would crowd out the pictures that come while it is
// being encoded, and those would be dropped.
//
// A plain value; the encoder keeps it under its queue's lock.

#include <algorithm>
#include <cstddef>

namespace qv {

struct PictureAllowance {
  size_t frames = 10;       // the usual count
  size_t openingBytes = 0;  // until caught up: this many bytes of pictures, when that is more
  bool opened = false;
  bool caughtUp = false;  // opened, and the queue has had room under `frames` since

  // The most pictures that may wait, each `pictureBytes` large.
  size_t limit(size_t pictureBytes) const {
    if (caughtUp) return frames;
    return std::max(frames, openingBytes / std::max<size_t>(pictureBytes, 1));
  }
  // The movie is open, with `queued` pictures waiting.
  void open(size_t queued) {
    opened = true;
    settle(queued);
  }
  // The encoder took a picture; `queued` wait now.
  void took(size_t queued) { settle(queued); }

 private:
  void settle(size_t queued) {
    if (opened && queued < frames) caughtUp = true;
  }
};

}  // namespace qv
