/*
 * Appends a fixed-size record for each outgoing frame to a file, a FIFO or an inherited
 * descriptor, so that a test can compare frames by digest. open() leaves a descriptor of its own
 * in fd_, which write() needs: it digests the pixels, sends the record and, until one whole frame
 * has gone out, the pixels too. A failed write closes the descriptor, so open() must succeed again
 * before more frames pass.
 */
#include "TestOutput.h"

#include "CameraIdentity.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace qv::camera {
namespace {

bool writeAll(int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= size_t(written);
  }
  return true;
}

}  // namespace

// Mixes eight bytes at a time, then the remainder singly: 20 bytes give two words and four single
// bytes. The size goes into the starting value, and memcpy lets the input be unaligned.
uint64_t frameDigest(const uint8_t* bytes, size_t size) {
  uint64_t digest = 0x9E3779B97F4A7C15ull ^ size;
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    digest = (digest ^ word) * 0xFF51AFD7ED558CCDull;
    digest ^= digest >> 32;
  }
  for (; i < size; ++i) digest = (digest ^ bytes[i]) * 0x100000001B3ull;
  return digest;
}

TestOutput::TestOutput(std::string target, std::string readersPath)
    : target_(std::move(target)), readersPath_(std::move(readersPath)) {}

TestOutput::~TestOutput() {
  if (fd_ >= 0) close(fd_);
}

bool TestOutput::open(std::string& error) {
  if (target_.rfind("fd:", 0) == 0) {
    int inherited = -1;
    const char* digits = target_.c_str() + 3;
    const auto [end, ec] = std::from_chars(digits, target_.c_str() + target_.size(), inherited);
    if (ec != std::errc() || *end != '\0' || inherited < 0) {
      error = "not a descriptor: " + target_;
      return false;
    }
    // Keeps a duplicate, so closing fd_ leaves the inherited descriptor usable for a later open().
    fd_ = fcntl(inherited, F_DUPFD_CLOEXEC, 0);
  } else {
    // Non-blocking open: a FIFO without its reader fails now and is tried again
    // later instead of blocking the timer thread; writes then block as usual.
    fd_ = ::open(target_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd_ >= 0) fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  }
  if (fd_ < 0) error = target_ + ": " + std::strerror(errno);
  return fd_ >= 0;
}

bool TestOutput::write(const uint8_t* bgra, int64_t hostTimeNanos) {
  if (fd_ < 0) return false;
  TestFrameRecord record;
  record.width = frameWidth;
  record.height = frameHeight;
  record.bytesPerRow = frameWidth * 4;
  record.hostTimeNanos = hostTimeNanos;
  const size_t bytes = size_t(record.bytesPerRow) * record.height;
  record.digest = frameDigest(bgra, bytes);
  record.rowsFollow = rowsWritten_ ? 0 : 1;
  // The flag is set only once record and rows are both out, so a failed first frame has its rows
  // sent again; reopening doesn't reset it.
  if (writeAll(fd_, &record, sizeof record) && (!record.rowsFollow || writeAll(fd_, bgra, bytes))) {
    rowsWritten_ = true;
    return true;
  }
  close(fd_);
  fd_ = -1;
  return false;
}

}  // namespace qv::camera
