#pragma once
// A fragmented movie's index is every fragment's header, spread over the whole
// file (four a second of a take: gigabytes apart in an hour's take). Read one
// after the other from a cold disk, each waits for the one before. The movie's
// random-access box at its end lists where every fragment starts: they are
// asked of the disk all at once, so the demuxer finds them read.
//
// Blocking file I/O (two small reads); any thread but the main one.

#include <sys/types.h>

#include <cstdint>

namespace qv {

// Asks the kernel to read ahead the fragments' headers of the movie open as
// `fd` (`size` bytes), as its random-access box lists them; how many were
// asked for (0 for a file without one: nothing else is read). The file's
// position is left as it was.
int64_t prefetchFragmentHeaders(int fd, off_t size);

}  // namespace qv
