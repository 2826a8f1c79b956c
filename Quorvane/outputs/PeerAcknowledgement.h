#pragma once
// Whether the server still takes what a stream sends, read from the kernel's view
// of the connection's TCP socket: the edge of the window the server offers moves
// on as its program reads. A stalled server shows here at once, long before a
// write blocks: the socket buffers on both sides take several seconds of stream
// before they are full, and the server's kernel acknowledges all of it.
//
// The RTMP client doesn't hand out its socket, so it is found as the one TCP
// socket to the server's port that appeared while the client connected. The
// socket is only looked at, never held: when the client closes it, or its number
// is reused, the watch reads nothing more.
//
// Thread: one thread at a time.

#include <cstdint>
#include <memory>
#include <set>

namespace qv {

class PeerAcknowledgement {
 public:
  using Sockets = std::set<uint64_t>;  // the sockets' inode numbers

  // The sockets this process has open now.
  static Sockets openSockets();
  // The connection among the sockets opened since `before`: nothing unless
  // exactly one of them is a TCP socket connected to `port`.
  static std::unique_ptr<PeerAcknowledgement> find(const Sockets& before, int port);

  // The least read that advanced() counts.
  static constexpr uint64_t leastRead = 16 * 1024;

  // True when the peer's program has read at least leastRead, and about as much
  // as arrived, since this last said so (a stream that runs sends that within
  // a second: its sound alone is 16 KB/s). False when the socket is gone.
  bool advanced();

 private:
  PeerAcknowledgement(int fd, uint64_t inode) : fd_(fd), inode_(inode) {}

  int fd_;
  uint64_t inode_;
  // At the last read seen: the bytes acknowledged, and those plus the window
  // offered beyond them.
  bool baseline_ = false;
  uint64_t ackedAtRead_ = 0;
  uint64_t edgeAtRead_ = 0;
};

}  // namespace qv
