#include "media/FragmentPrefetch.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace qv {

namespace {

uint32_t be32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint64_t be64(const unsigned char* p) { return uint64_t(be32(p)) << 32 | be32(p + 4); }

bool readAt(int fd, void* into, size_t bytes, off_t at) {
  auto* out = static_cast<unsigned char*>(into);
  while (bytes > 0) {
    const ssize_t n = ::pread(fd, out, bytes, at);
    if (n <= 0) return false;
    out += n;
    bytes -= size_t(n);
    at += n;
  }
  return true;
}

// Whether a few of the headers, spread over the file, are in memory already
// (the movie was read a moment ago): then so are the rest, and asking for
// thousands costs more than it brings.
bool inMemory(int fd, const std::vector<off_t>& headers) {
  constexpr size_t probes = 16;
  if (headers.empty()) return true;
  for (size_t i = 0; i < probes; ++i) {
    char byte = 0;
    iovec into{&byte, 1};
    if (::preadv2(fd, &into, 1, headers[i * (headers.size() - 1) / (probes - 1)], RWF_NOWAIT) != 1) return false;
  }
  return true;
}

// A fragment's header and the start of what follows it: the demuxer reads
// them in one page or two.
constexpr off_t headerBytes = 8192;
// Headers asked for ahead of the demuxer: enough to keep a disk busy, few
// enough to leave its queue room for other reads.
constexpr std::size_t window = 64;
// A random-access box bigger than this (a day of fragments) is not read.
constexpr uint32_t mostBoxBytes = 64u << 20;

}  // namespace

std::vector<off_t> coldFragmentHeaders(int fd, off_t size) {
  // The box that ends the file says how long the random-access box before it is.
  unsigned char tail[16];
  if (size < off_t(sizeof tail) || !readAt(fd, tail, sizeof tail, size - off_t(sizeof tail))) return {};
  if (be32(tail) != 16 || std::memcmp(tail + 4, "mfro", 4) != 0) return {};
  const uint32_t boxBytes = be32(tail + 12);
  if (boxBytes < 16 + 8 || boxBytes > mostBoxBytes || off_t(boxBytes) > size) return {};
  std::vector<unsigned char> box(boxBytes);
  if (!readAt(fd, box.data(), box.size(), size - off_t(boxBytes))) return {};
  if (std::memcmp(box.data() + 4, "mfra", 4) != 0) return {};
  // The first track's entries: every track of a fragment shares its header.
  size_t at = 8;
  if (at + 24 > box.size() || std::memcmp(box.data() + at + 4, "tfra", 4) != 0) return {};
  const uint32_t tfraBytes = be32(box.data() + at);
  const int version = box[at + 8];
  const uint32_t sizes = be32(box.data() + at + 16);
  const uint32_t entries = be32(box.data() + at + 20);
  const size_t skip = ((sizes >> 4) & 3) + ((sizes >> 2) & 3) + (sizes & 3) + 3;
  const size_t entryBytes = (version == 1 ? 16 : 8) + skip;
  size_t p = at + 24;
  const size_t end = std::min(box.size(), at + tfraBytes);
  std::vector<off_t> headers;
  for (uint32_t i = 0; i < entries && p + entryBytes <= end; ++i, p += entryBytes) {
    const uint64_t offset = version == 1 ? be64(box.data() + p + 8) : be32(box.data() + p + 4);
    if (offset < uint64_t(size)) headers.push_back(off_t(offset));
  }
  std::sort(headers.begin(), headers.end());
  if (inMemory(fd, headers)) return {};
  return headers;
}

void HeaderPrefetch::readingAt(off_t position) {
  while (passed_ < headers_.size() && headers_[passed_] < position) ++passed_;
  for (; asked_ < headers_.size() && asked_ < passed_ + window; ++asked_)
    ::posix_fadvise(fd_, headers_[asked_], headerBytes, POSIX_FADV_WILLNEED);
}

}  // namespace qv
