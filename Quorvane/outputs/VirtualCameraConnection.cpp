/*
 * Frames reach the daemon through one sealed memory file, whose descriptor travels with the hello;
 * after that only small packets cross the Unix socket. A sender takes `freeSlot`, writes through
 * `slotData` and calls `sendFrame`, which marks the slot in `busy_`. `receive` passes each
 * incoming packet to `handle`, which clears that mark on a release, so without regular calls to it
 * the slots run out. `queryReaders` shares none of this state and uses a short-lived socket.
 */
#include "outputs/VirtualCameraConnection.h"

#include "platform/VirtualCameraWire.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace qv {

namespace {

// The file, the mapping and the unmapping all use this length, so it must match the slot count
// given to the constructor.
const uint64_t mappedBytes = uint64_t(vcam::defaultSlotCount) * vcam::frameBytes;

// A connected socket to `path`, or -1. Only a daemon of our own user counts:
// anything else listening there is not our camera.
int connectTo(const std::string& path) {
  sockaddr_un address{};
  // `sun_path` must also hold the closing zero, so a path exactly as long as the array is refused.
  // The empty result of `socketPath` ends here too.
  if (path.empty() || path.size() >= sizeof(address.sun_path)) return -1;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  // SOCK_SEQPACKET keeps packet boundaries: one `recv` yields one message, which the parsing below
  // relies on.
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  ucred peer{};
  socklen_t length = sizeof(peer);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != ::getuid()) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// A packet goes whole or not at all. MSG_NOSIGNAL turns a closed peer into EPIPE instead of a
// signal that would end the program.
bool sendPacket(int fd, const void* bytes, size_t size) {
  return ::send(fd, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT) == ssize_t(size);
}

bool isGone(int error) { return error == EPIPE || error == ECONNRESET || error == ENOTCONN || error == EBADF; }

}  // namespace

std::string VirtualCameraConnection::socketPath() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || runtime[0] != '/') return {};
  return std::string(runtime) + "/" + vcam::socketName;
}

std::unique_ptr<VirtualCameraConnection> VirtualCameraConnection::open(const std::string& path) {
  const int fd = connectTo(path);
  if (fd < 0) return nullptr;
  const int memory = ::memfd_create("quorvane-camera-slots", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  void* mapping = MAP_FAILED;
  // The length is set before sealing, since F_SEAL_GROW would refuse it afterwards.
  if (memory >= 0 && ::ftruncate(memory, off_t(mappedBytes)) == 0) {
    // The size is sealed so the daemon can map it without fearing a shrink.
    ::fcntl(memory, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL);
    mapping = ::mmap(nullptr, mappedBytes, PROT_READ | PROT_WRITE, MAP_SHARED, memory, 0);
  }
  if (mapping == MAP_FAILED) {
    if (memory >= 0) ::close(memory);
    ::close(fd);
    return nullptr;
  }
  // From here the object owns both descriptors and the mapping, so a failed send below releases
  // them through the destructor.
  std::unique_ptr<VirtualCameraConnection> connection(
      new VirtualCameraConnection(fd, memory, static_cast<uint8_t*>(mapping), vcam::defaultSlotCount));

  vcam::Hello hello;
  iovec part{&hello, sizeof(hello)};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof(control);
  cmsghdr* rights = CMSG_FIRSTHDR(&message);
  rights->cmsg_level = SOL_SOCKET;
  rights->cmsg_type = SCM_RIGHTS;
  rights->cmsg_len = CMSG_LEN(sizeof(int));
  std::memcpy(CMSG_DATA(rights), &memory, sizeof(int));
  // The kernel passes on a duplicate of the descriptor, so `memory_` stays ours to close. Success
  // means only that the hello was queued; acceptance shows later, in `receive`.
  if (::sendmsg(fd, &message, MSG_NOSIGNAL | MSG_DONTWAIT) != ssize_t(sizeof(hello))) return nullptr;
  return connection;
}

std::optional<uint32_t> VirtualCameraConnection::queryReaders(const std::string& path,
                                                              std::chrono::milliseconds timeout) {
  const int fd = connectTo(path);
  if (fd < 0) return std::nullopt;
  std::optional<uint32_t> readers;
  const vcam::QueryMessage query;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  if (sendPacket(fd, &query, sizeof(query))) {
    for (;;) {
      // Counted from a fixed deadline, so unrelated packets can't prolong the wait.
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd p{fd, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&p, 1, int(left.count())) <= 0) break;
      vcam::StatusMessage status;
      const ssize_t n = ::recv(fd, &status, sizeof(status), MSG_DONTWAIT);
      if (n == ssize_t(sizeof(status)) && status.magic == vcam::wireMagic && status.type == vcam::MessageType::status) {
        readers = status.readers;
        break;
      }
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) break;
    }
  }
  ::close(fd);
  return readers;
}

VirtualCameraConnection::VirtualCameraConnection(int socket, int memory, uint8_t* mapping, uint32_t slotCount)
    : socket_(socket), memory_(memory), slots_(mapping), busy_(slotCount, false) {}

VirtualCameraConnection::~VirtualCameraConnection() {
  ::munmap(slots_, mappedBytes);
  ::close(memory_);
  ::close(socket_);
}

bool VirtualCameraConnection::receive() {
  alignas(8) uint8_t bytes[vcam::maxMessageBytes + 8];
  // Reads until the socket is empty; a busy message handled on the way sets `broken_` and ends the
  // loop too.
  while (!broken_) {
    // A descriptor passed to us would only leak: ask for none.
    const ssize_t n = ::recv(socket_, bytes, sizeof(bytes), MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
    if (n > 0) {
      handle(bytes, size_t(n));
    } else if (n == 0) {
      broken_ = true;  // the daemon closed its end
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      break;
    } else if (errno != EINTR) {
      broken_ = true;
    }
  }
  return !broken_;
}

void VirtualCameraConnection::handle(const uint8_t* bytes, size_t size) {
  // Magic and type take the first 8 bytes. Anything shorter is dropped without breaking the
  // connection.
  if (size < 8) return;
  uint32_t magic = 0;
  vcam::MessageType type{};
  std::memcpy(&magic, bytes, 4);
  std::memcpy(&type, bytes + 4, 4);
  if (magic != vcam::wireMagic) return;
  if (type == vcam::MessageType::release && size >= sizeof(vcam::ReleaseMessage)) {
    vcam::ReleaseMessage release;
    std::memcpy(&release, bytes, sizeof(release));
    if (release.slot < busy_.size()) busy_[release.slot] = false;
  } else if (type == vcam::MessageType::status && size >= sizeof(vcam::StatusMessage)) {
    vcam::StatusMessage status;
    std::memcpy(&status, bytes, sizeof(status));
    readers_ = status.readers;
    accepted_ = true;
  } else if (type == vcam::MessageType::busy) {
    refused_ = true;
    broken_ = true;  // the daemon reads nothing more from us
  }
}

// Gives the lowest free slot without reserving it: asked twice with no `sendFrame` between, it
// gives the same one.
std::optional<uint32_t> VirtualCameraConnection::freeSlot() const {
  for (uint32_t i = 0; i < busy_.size(); ++i)
    if (!busy_[i]) return i;
  return std::nullopt;
}

// Unchecked: `slot` must come from `freeSlot`.
uint8_t* VirtualCameraConnection::slotData(uint32_t slot) { return slots_ + uint64_t(slot) * vcam::frameBytes; }

bool VirtualCameraConnection::sendFrame(uint32_t slot, int64_t hostTimeNanos) {
  if (broken_ || slot >= busy_.size()) return false;
  vcam::FrameMessage frame;
  frame.slot = slot;
  frame.hostTimeNanos = hostTimeNanos;
  // Counts attempts, not deliveries: if number 5 is refused, the next frame carries 6.
  frame.sequence = ++sequence_;
  if (sendPacket(socket_, &frame, sizeof(frame))) {
    busy_[slot] = true;
    return true;
  }
  // A full socket queue is no reason to give up the connection; a later frame may pass.
  if (isGone(errno)) broken_ = true;
  return false;
}

}  // namespace qv
