/*
 * Plays the receiving end of the virtual camera's socket protocol on its own thread. That thread
 * polls a wake-up eventfd, the listener and the connections; a hello maps the sender's memory, and
 * each frame is then copied from its slot and the slot released or held. Other threads steer it
 * through atomics and read the last frame under lastLock_. start() and stop() change the thread
 * and descriptors without a lock, so they must not overlap.
 */
#include "support/VirtualCameraPeer.h"

#include "platform/VirtualCameraWire.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <list>

namespace qv::test {

// One connection and the memory it shared. The destructor unmaps and closes, so erasing a sender
// ends its connection; a copy would close the same descriptor twice, which is why the list builds
// senders in place.
struct VirtualCameraPeer::Sender {
  int fd = -1;
  uint8_t* mapping = nullptr;
  uint64_t mapped = 0;
  uint32_t slotCount = 0;
  uint64_t slotBytes = 0;
  std::vector<uint32_t> held;
  ~Sender() {
    if (mapping) ::munmap(mapping, mapped);
    ::close(fd);
  }
};

VirtualCameraPeer::VirtualCameraPeer(std::string path) : path_(std::move(path)) { start(); }

VirtualCameraPeer::~VirtualCameraPeer() { stop(); }

bool VirtualCameraPeer::start() {
  if (thread_.joinable()) return true;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path_.c_str(), sizeof(address.sun_path) - 1);
  ::unlink(path_.c_str());
  // A socket file already at the path would make bind fail, hence the removal above. Sequenced
  // packets keep message boundaries, so one receive yields one message.
  listener_ = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(listener_, 8) != 0) {
    if (listener_ >= 0) ::close(listener_);
    listener_ = -1;
    return false;
  }
  wake_ = ::eventfd(0, EFD_CLOEXEC);
  // Cleared before the thread starts, or a restarted thread would see the old stop and leave at
  // once.
  stopping_ = false;
  thread_ = std::thread([this] { run(); });
  return true;
}

void VirtualCameraPeer::stop() {
  if (!thread_.joinable()) return;
  stopping_ = true;
  const uint64_t one = 1;
  (void)!::write(wake_, &one, sizeof(one));
  // The descriptors are closed only after the join, since the thread polls them until then. Its
  // list of senders is gone by that point, which closed the connections.
  thread_.join();
  ::close(listener_);
  ::close(wake_);
  listener_ = wake_ = -1;
  ::unlink(path_.c_str());
}

// Nothing is sent here: a connected sender learns the new count when it next queries.
void VirtualCameraPeer::setReaders(uint32_t readers) { readers_ = readers; }
void VirtualCameraPeer::setHoldReleases(bool hold) { hold_ = hold; }

void VirtualCameraPeer::releaseHeld() {
  releaseHeld_ = true;
  const uint64_t one = 1;
  (void)!::write(wake_, &one, sizeof(one));
}

uint32_t VirtualCameraPeer::lastFramePixel(int x, int y) const {
  std::lock_guard lock(lastLock_);
  if (last_.empty()) return 0;
  // Rows follow one another, so (3, 2) is at 2 * frameWidth + 3. The caller keeps x and y inside
  // the frame.
  return last_[size_t(y) * vcam::frameWidth + size_t(x)];
}

int64_t VirtualCameraPeer::lastFrameTime() const {
  std::lock_guard lock(lastLock_);
  return lastTime_;
}

void VirtualCameraPeer::sendStatus(int fd) const {
  vcam::StatusMessage status;
  status.readers = readers_;
  ::send(fd, &status, sizeof(status), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void VirtualCameraPeer::run() {
  std::list<Sender> senders;
  while (!stopping_) {
    // Rebuilt each round: the wake-up first, the listener second, then the senders in list order
    // from index 2.
    std::vector<pollfd> fds{{wake_, POLLIN, 0}, {listener_, POLLIN, 0}};
    for (const Sender& s : senders) fds.push_back({s.fd, POLLIN, 0});
    if (::poll(fds.data(), fds.size(), 1000) < 0) continue;
    if (fds[0].revents) {
      // Reading resets the counter; otherwise poll would return at once every time.
      uint64_t count = 0;
      (void)!::read(wake_, &count, sizeof(count));
    }
    // Taken and cleared in one step, so a request that comes during the release is kept for the
    // next round.
    if (releaseHeld_.exchange(false)) {
      for (Sender& s : senders) {
        for (uint32_t slot : s.held) {
          vcam::ReleaseMessage release;
          release.slot = slot;
          ::send(s.fd, &release, sizeof(release), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        s.held.clear();
      }
    }
    if (fds[1].revents & POLLIN) {
      const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) senders.emplace_back().fd = fd;
    }
    // The index advances even when a sender is erased, because fds still holds its entry. A sender
    // accepted in this round lies past the end of fds and waits for the next.
    size_t i = 2;
    for (auto it = senders.begin(); it != senders.end(); ++i) {
      if (i < fds.size() && fds[i].revents && !serve(*it)) it = senders.erase(it);
      else ++it;
    }
  }
}

bool VirtualCameraPeer::serve(Sender& s) {
  alignas(8) uint8_t bytes[vcam::maxMessageBytes];
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  iovec part{bytes, sizeof(bytes)};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof(control);
  const ssize_t n = ::recvmsg(s.fd, &message, MSG_CMSG_CLOEXEC);
  if (n <= 0) return false;
  vcam::MessageType type{};
  std::memcpy(&type, bytes + 4, 4);
  if (type == vcam::MessageType::hello && size_t(n) == sizeof(vcam::Hello)) {
    vcam::Hello hello;
    std::memcpy(&hello, bytes, sizeof(hello));
    // The memory's descriptor travels beside the message bytes, as ancillary data.
    cmsghdr* rights = CMSG_FIRSTHDR(&message);
    if (!rights || rights->cmsg_type != SCM_RIGHTS) return false;
    int memory = -1;
    std::memcpy(&memory, CMSG_DATA(rights), sizeof(int));
    struct stat info{};
    // The file must cover all slots, because reading a mapping past the end of its file raises
    // SIGBUS.
    const uint64_t wanted = uint64_t(hello.slotCount) * hello.slotBytes;
    if (hello.magic != vcam::wireMagic || hello.slotCount == 0 || hello.slotCount > vcam::maxSlotCount ||
        ::fstat(memory, &info) != 0 || uint64_t(info.st_size) < wanted) {
      ::close(memory);
      return false;
    }
    void* mapping = ::mmap(nullptr, wanted, PROT_READ, MAP_SHARED, memory, 0);
    ::close(memory);
    if (mapping == MAP_FAILED) return false;
    s.mapping = static_cast<uint8_t*>(mapping);
    s.mapped = wanted;
    s.slotCount = hello.slotCount;
    s.slotBytes = hello.slotBytes;
    ++senders_;
    sendStatus(s.fd);
  } else if (type == vcam::MessageType::frame && size_t(n) == sizeof(vcam::FrameMessage) && s.mapping) {
    vcam::FrameMessage frame;
    std::memcpy(&frame, bytes, sizeof(frame));
    if (frame.slot >= s.slotCount) return false;
    {
      std::lock_guard lock(lastLock_);
      last_.resize(size_t(vcam::frameWidth) * vcam::frameHeight);
      // Copied before the release goes out, since the sender may then overwrite the slot.
      std::memcpy(last_.data(), s.mapping + frame.slot * s.slotBytes, vcam::frameBytes);
      lastTime_ = frame.hostTimeNanos;
    }
    // Counted after the copy, so a test that sees the count rise reads this frame or a later one.
    ++frames_;
    if (hold_) {
      s.held.push_back(frame.slot);
    } else {
      vcam::ReleaseMessage release;
      release.slot = frame.slot;
      ::send(s.fd, &release, sizeof(release), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
  } else if (type == vcam::MessageType::query) {
    sendStatus(s.fd);
  }
  return true;
}

}  // namespace qv::test
