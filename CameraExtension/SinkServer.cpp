/*
 * Accepts local connections and turns their checked messages into calls on the camera device.
 * listen() must succeed before start(), whose thread polls the sockets and passes each message
 * from receive() through handle() to its handler. A valid Hello hands over a descriptor of the
 * sender's frame memory and makes that peer the sink; its frame messages then name slots to copy
 * into device buffers. A handler's false result travels back to run(), which drops the peer.
 * peers_ has no lock: it belongs to the socket thread until stop() has joined it.
 */
#include "SinkServer.h"

#include "CameraDevice.h"
#include "CameraLog.h"
#include "platform/HostClock.h"
#include "platform/VirtualCameraWire.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace qv::camera {
namespace {

using namespace qv::vcam;

// Enough for the application and its short-lived status questions.
constexpr size_t maxPeers = 16;
// A sender may pad its slots, but not make the daemon read without bound.
constexpr uint64_t maxSlotBytes = 4 * frameBytes;
// A Hello carries exactly one descriptor. Room for a few more lets handleHello() see and refuse a
// wrong number, while a larger load sets MSG_CTRUNC and is refused in receive().
constexpr size_t maxFdsPerMessage = 4;

// The leading fields of a message, enough for handle() to check the magic and choose a handler.
struct Header {
  uint32_t magic;
  MessageType type;
};

template <typename Message>
bool sendMessage(int fd, const Message& message) {
  // MSG_DONTWAIT makes a full peer buffer a failure instead of stalling the socket thread, and
  // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE.
  return ::send(fd, &message, sizeof message, MSG_DONTWAIT | MSG_NOSIGNAL) == ssize_t(sizeof message);
}

void closeAll(std::vector<int>& fds) {
  for (int fd : fds) close(fd);
  fds.clear();
}

bool fillAddress(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  // The terminating zero needs a place too: with Linux's 108-byte sun_path, the longest accepted
  // path has 107 bytes.
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// Reads `size` bytes at `offset` of the sender's memory. pread, not a mapping:
// a sender that shrinks its file makes this fail instead of crashing the daemon.
bool readExactly(int fd, uint8_t* into, size_t size, off_t offset) {
  while (size > 0) {
    // pread() may return less than asked, so the loop goes on from where it stopped; 0 means the
    // file ended too early.
    const ssize_t got = pread(fd, into, size, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    into += got;
    size -= size_t(got);
    offset += got;
  }
  return true;
}

}  // namespace

SinkServer::SinkServer(CameraDevice& device) : device_(device) {}

SinkServer::~SinkServer() {
  stop();
  if (wakeFd_ >= 0) close(wakeFd_);
}

std::string SinkServer::defaultSocketPath() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || *runtime != '/') return {};
  return std::string(runtime) + "/" + socketName;
}

bool SinkServer::listen(const std::string& socketPath, std::string& error) {
  sockaddr_un address;
  if (!fillAddress(socketPath, address)) {
    error = "socket path too long: " + socketPath;
    return false;
  }
  struct stat existing {};
  // lstat() doesn't follow links, so a symbolic link at this path is refused even if it leads to a
  // socket.
  if (lstat(socketPath.c_str(), &existing) == 0) {
    if (!S_ISSOCK(existing.st_mode)) {
      error = socketPath + " exists and is not a socket";
      return false;
    }
    // bind() fails on an existing socket file whether or not anyone listens, so a trial connection
    // tells a running daemon from a leftover file.
    const int probe = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    const bool answered = probe >= 0 && connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (probe >= 0) close(probe);
    if (answered) {
      error = "another camera daemon is listening on " + socketPath;
      return false;
    }
    unlink(socketPath.c_str());  // left behind by a daemon that died
  }
  listenFd_ = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  // The mode is narrowed before listen(), because nobody can connect until the socket listens.
  if (listenFd_ < 0 || bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      chmod(socketPath.c_str(), 0600) != 0 || ::listen(listenFd_, 8) != 0) {
    // The error text is taken before close(), which may change errno.
    error = socketPath + ": " + std::strerror(errno);
    if (listenFd_ >= 0) close(listenFd_);
    listenFd_ = -1;
    return false;
  }
  socketPath_ = socketPath;
  if (wakeFd_ < 0) wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  return wakeFd_ >= 0;
}

void SinkServer::start() {
  if (listenFd_ < 0 || thread_.joinable()) return;
  stopping_ = false;
  thread_ = std::thread([this] { run(); });
}

void SinkServer::stop() {
  // The flag goes first, so the thread woken by the eventfd finds it set.
  stopping_ = true;
  if (wakeFd_ >= 0) eventfd_write(wakeFd_, 1);
  if (thread_.joinable()) thread_.join();
  for (Peer& peer : peers_) drop(peer);
  peers_.clear();
  if (listenFd_ >= 0) {
    close(listenFd_);
    listenFd_ = -1;
    unlink(socketPath_.c_str());
  }
}

void SinkServer::run() {
  std::vector<pollfd> polled;
  while (!stopping_) {
    // Three fixed entries come first, so peers_[i] belongs to polled[i + 3]. Peers must not be
    // added or erased until the loop below is done; drop() therefore only marks an entry with fd
    // -1.
    polled.assign({{listenFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}, {device_.readersChangedFd(), POLLIN, 0}});
    for (const Peer& peer : peers_) polled.push_back({peer.fd, POLLIN, 0});
    if (poll(polled.data(), polled.size(), pollTimeout(hostTimeNanos())) < 0) {
      if (errno == EINTR) continue;
      qCCritical(cameraLog, "consume error: %s", std::strerror(errno));
      return;
    }
    if (polled[1].revents) {
      eventfd_t ignored;
      eventfd_read(wakeFd_, &ignored);
    }
    if (polled[2].revents) {
      eventfd_t ignored;
      // One read resets the counter, so several changes in a row lead to a single broadcast of the
      // latest count.
      eventfd_read(device_.readersChangedFd(), &ignored);
      broadcastReaders();
    }
    for (size_t i = 0; i < peers_.size(); ++i) {
      const short events = polled[i + 3].revents;
      if (events && peers_[i].fd >= 0 && !receive(peers_[i])) drop(peers_[i]);
    }
    // Runs after the messages are read, so a Hello that is already waiting at the deadline still
    // counts.
    dropLate(hostTimeNanos());
    std::erase_if(peers_, [](const Peer& peer) { return peer.fd < 0; });
    // Comes last because accepting changes peers_, and the polled entries no longer match it
    // afterwards.
    if (polled[0].revents) accept();
  }
}

int SinkServer::pollTimeout(int64_t now) const {
  int64_t first = -1;
  for (const Peer& peer : peers_)
    if (!peer.greeted && (first < 0 || peer.acceptedNanos < first)) first = peer.acceptedNanos;
  if (first < 0) return -1;
  const int64_t left = first + helloDeadlineNanos - now;
  // Rounded up to whole milliseconds: 1,500,000 ns left gives 2. Rounding down would give 0 during
  // the last millisecond, and the loop would spin until the deadline.
  return left <= 0 ? 0 : int((left + 999'999) / 1'000'000);
}

void SinkServer::dropLate(int64_t now) {
  for (Peer& peer : peers_) {
    // A peer that was turned away never becomes greeted, so the same deadline removes it.
    if (peer.greeted || peer.fd < 0 || now - peer.acceptedNanos < helloDeadlineNanos) continue;
    note(idleDrops_, "Dropped a connection that said nothing");
    drop(peer);
  }
}

bool SinkServer::makeRoom() {
  Peer* oldest = nullptr;
  for (Peer& peer : peers_)
    if (!peer.greeted && peer.fd >= 0 && (!oldest || peer.acceptedNanos < oldest->acceptedNanos)) oldest = &peer;
  if (!oldest) return false;
  note(idleDrops_, "Dropped a connection that said nothing");
  drop(*oldest);
  // Erased here, not just marked, so that the list has room before accept() adds the newcomer.
  std::erase_if(peers_, [](const Peer& peer) { return peer.fd < 0; });
  return true;
}

void SinkServer::accept() {
  const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (fd < 0) return;
  ucred credentials{};
  socklen_t length = sizeof credentials;
  // The kernel supplies these credentials, so the peer can't choose the user id it shows.
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || credentials.uid != geteuid()) {
    note(foreignUsers_, ("Refused a connection from user " + std::to_string(credentials.uid)).c_str());
    close(fd);
    return;
  }
  // Only one peer can have said Hello, so there always is an idle one to drop.
  if (peers_.size() >= maxPeers && !makeRoom()) {
    close(fd);
    return;
  }
  // Ids start at 1, which leaves 0 free to mean no sink. sinkPeer_ holds an id and not a pointer
  // because the vector moves its peers when it grows or shrinks.
  peers_.push_back(Peer{fd, nextPeerId_++});
  peers_.back().acceptedNanos = hostTimeNanos();
}

bool SinkServer::receive(Peer& peer) {
  alignas(8) uint8_t buffer[maxMessageBytes + 8];
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * maxFdsPerMessage)];
  iovec part{buffer, sizeof buffer};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  const ssize_t size = recvmsg(peer.fd, &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
  if (size < 0) {
    if (errno == EAGAIN || errno == EINTR) return true;
    note(brokenPeers_, (std::string("consume error: ") + std::strerror(errno)).c_str());
    return false;
  }
  // recvmsg() has already opened the passed descriptors in this process. They are gathered before
  // any check can return, so that a refused message doesn't leak them.
  std::vector<int> fds;
  for (cmsghdr* part = CMSG_FIRSTHDR(&message); part; part = CMSG_NXTHDR(&message, part)) {
    if (part->cmsg_level != SOL_SOCKET || part->cmsg_type != SCM_RIGHTS) continue;
    // The length includes the control header: on 64-bit Linux one descriptor gives 20 - 16 = 4
    // bytes, hence a count of 1.
    const size_t count = (part->cmsg_len - CMSG_LEN(0)) / sizeof(int);
    for (size_t i = 0; i < count; ++i) {
      int fd;
      std::memcpy(&fd, CMSG_DATA(part) + i * sizeof(int), sizeof fd);
      fds.push_back(fd);
    }
  }
  if (size == 0 || peer.turnedAway) {
    closeAll(fds);
    return size > 0;  // the peer left, or said something that no longer matters
  }
  const bool ok = !(message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) && handle(peer, buffer, size_t(size), fds);
  closeAll(fds);  // whatever the handler did not keep
  if (!ok && peer.fd >= 0) note(brokenPeers_, "Dropped a sender that broke the protocol");
  return ok;
}

bool SinkServer::handle(Peer& peer, const uint8_t* message, size_t size, std::vector<int>& fds) {
  if (size < sizeof(Header)) return false;
  Header header;
  std::memcpy(&header, message, sizeof header);
  if (header.magic != wireMagic) return false;
  switch (header.type) {
    case MessageType::hello:
      return handleHello(peer, message, size, fds);
    case MessageType::frame:
      return fds.empty() && handleFrame(peer, message, size);
    case MessageType::query:
      // A query needs no Hello, but it doesn't stop the Hello deadline either.
      return fds.empty() && size == sizeof(QueryMessage) && sendStatus(peer);
    default:
      return false;  // the daemon's own messages, or nonsense
  }
}

bool SinkServer::handleHello(Peer& peer, const uint8_t* message, size_t size, std::vector<int>& fds) {
  if (size != sizeof(Hello) || peer.greeted || fds.size() != 1) return false;
  Hello hello;
  std::memcpy(&hello, message, sizeof hello);
  // These limits come before the memory check below, which multiplies the two values.
  if (hello.version != wireVersion || hello.slotCount < 1 || hello.slotCount > maxSlotCount ||
      hello.slotBytes < frameBytes || hello.slotBytes > maxSlotBytes)
    return false;
  struct stat memory {};
  if (fstat(fds[0], &memory) != 0 || !S_ISREG(memory.st_mode) ||
      uint64_t(memory.st_size) < hello.slotBytes * hello.slotCount)
    return false;
  if (sinkPeer_ != 0) {
    // The camera keeps its sender; this one learns why it is turned away.
    note(busyRefusals_, "Refused a second sender: the camera already has one");
    peer.turnedAway = true;
    return sendMessage(peer.fd, BusyMessage{});
  }
  peer.greeted = true;
  peer.memory = fds[0];
  // Ownership passes to the peer; left in the list, the descriptor would be closed by receive().
  fds.clear();
  peer.slotCount = hello.slotCount;
  peer.slotBytes = hello.slotBytes;
  sinkPeer_ = peer.id;
  // sinkPeer_ is already set, so if the status below can't be sent, drop() knows to stop the sink
  // again.
  device_.startSink();
  return sendStatus(peer);
}

bool SinkServer::handleFrame(Peer& peer, const uint8_t* message, size_t size) {
  // Only the sink's client has said Hello: every frame that is released was taken.
  if (size != sizeof(FrameMessage) || peer.id != sinkPeer_) return false;
  FrameMessage frame;
  std::memcpy(&frame, message, sizeof frame);
  // The picture must match the camera's size exactly, as nothing here scales it. Rows may be
  // padded, but all of them together must fit in the slot.
  if (frame.slot >= peer.slotCount || frame.width != uint32_t(frameWidth) || frame.height != uint32_t(frameHeight) ||
      frame.pixelFormat != pixelFormatBGRA || frame.bytesPerRow < frameBytesPerRow ||
      uint64_t(frame.bytesPerRow) * frame.height > peer.slotBytes)
    return false;
  std::vector<uint8_t> pixels = device_.takeFrameBuffer();
  // The slot number is below slotCount, so the slot lies within the memory size checked at Hello.
  const off_t slotStart = off_t(frame.slot * peer.slotBytes);
  bool read = true;
  // Unpadded rows lie in one block and need one read; padded ones are read row by row, which
  // leaves the padding out of the packed buffer.
  if (frame.bytesPerRow == frameBytesPerRow) {
    read = readExactly(peer.memory, pixels.data(), frameBytes, slotStart);
  } else {
    for (uint32_t row = 0; read && row < frame.height; ++row)
      read = readExactly(peer.memory, pixels.data() + size_t(row) * frameBytesPerRow, frameBytesPerRow,
                         slotStart + off_t(row) * frame.bytesPerRow);
  }
  if (!read) return false;
  device_.receiveSinkFrame(std::move(pixels));
  // The pixels are copied by now, so the sender may refill the slot as soon as it gets this.
  ReleaseMessage release;
  release.slot = frame.slot;
  return sendMessage(peer.fd, release);
}

bool SinkServer::sendStatus(const Peer& peer) {
  StatusMessage status;
  status.readers = device_.sourceClients();
  return sendMessage(peer.fd, status);
}

void SinkServer::broadcastReaders() {
  const uint32_t readers = device_.sourceClients();
  // If the count went from 0 to 1 and back before this thread woke, there is nothing new to tell.
  if (readers == lastBroadcast_) return;
  lastBroadcast_ = readers;
  StatusMessage status;
  status.readers = readers;
  for (Peer& peer : peers_)
    if (peer.greeted && peer.fd >= 0 && !sendMessage(peer.fd, status)) drop(peer);
}

void SinkServer::note(LogBurst& burst, const char* what) {
  // If a burst's first event is written and four more are passed over, the next line written ends
  // with "and 4 more like it".
  const std::optional<uint64_t> passedOver = burst.admit(hostTimeNanos());
  if (!passedOver) return;
  if (*passedOver == 0)
    qCWarning(cameraLog, "%s", what);
  else
    qCWarning(cameraLog, "%s (and %llu more like it)", what, static_cast<unsigned long long>(*passedOver));
}

// Closes the peer but leaves its entry for the caller to erase; a second call on the same entry
// does nothing. Dropping the sink's client also clears sinkPeer_, so the next valid Hello can take
// the camera.
void SinkServer::drop(Peer& peer) {
  if (peer.fd < 0) return;
  if (peer.id == sinkPeer_) {
    sinkPeer_ = 0;
    device_.stopSink();
  }
  if (peer.memory >= 0) close(peer.memory);
  close(peer.fd);
  peer.fd = -1;
  peer.memory = -1;
}

}  // namespace qv::camera
