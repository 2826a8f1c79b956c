#pragma once
// A fragmented movie's index is every fragment's header, spread over the whole
// file (four a second of a take: gigabytes apart in an hour's take). Read one
// after the other from a cold disk, each waits for the one before. The movie's
// random-access box at its end lists where every fragment starts: the headers
// ahead of the demuxer are asked of the disk a window at a time, so it finds
// them read, and the disk's queue keeps room for everyone else's reads.
//
// Blocking file I/O (two small reads to find the headers); any thread but the
// main one. One thread at a time per prefetch.

#include <sys/types.h>

#include <cstddef>
#include <vector>

namespace qv {

// Where the fragments' headers of the movie open as `fd` (`size` bytes)
// start, as its random-access box lists them; none for a file without one,
// or one whose headers are in memory already (read a moment ago).
std::vector<off_t> coldFragmentHeaders(int fd, off_t size);

class HeaderPrefetch {
 public:
  HeaderPrefetch() = default;
  HeaderPrefetch(int fd, std::vector<off_t> headers) : fd_(fd), headers_(std::move(headers)) {}
  // The demuxer reads at `position` now: the next headers after it are asked for.
  void readingAt(off_t position);
  // How many headers were asked for so far.
  std::size_t asked() const { return asked_; }

 private:
  int fd_ = -1;
  std::vector<off_t> headers_;
  std::size_t passed_ = 0;  // headers before the reading position
  std::size_t asked_ = 0;
};

}  // namespace qv
