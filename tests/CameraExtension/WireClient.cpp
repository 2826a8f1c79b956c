/*
 * Plays the sending program at the daemon's socket: it shares a block of frame slots as a memory
 * descriptor and then names the slot each frame lies in. The order is connect, then hello once per
 * connection, then sendFrame. A slot is busy from its frame message until the daemon's release is
 * read. No thread reads the socket, so releases and status messages take effect only inside calls
 * that receive.
 */
#include "WireClient.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qv::test {

using namespace qv::vcam;

WireClient::~WireClient() { disconnect(); }

// Drops an earlier connection first, so one client can connect again. On failure nothing stays
// open.
bool WireClient::connect(const std::string& socketPath) {
  disconnect();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The copy below includes the terminating null, so a path exactly as long as sun_path no longer
  // fits.
  if (socketPath.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  fd_ = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return true;
  disconnect();
  return false;
}

void WireClient::disconnect() {
  // The mapped length is worked out from busy_, so unmapping has to come before the clear.
  if (slots_) munmap(slots_, busy_.size() * slotBytes_);
  slots_ = nullptr;
  busy_.clear();
  if (memory_ >= 0) close(memory_);
  if (fd_ >= 0) close(fd_);
  memory_ = fd_ = -1;
  sequence_ = 0;
  turnedAway_ = false;
}

// A negative memoryBytes sizes the memory to fit the slots; another value lets a test announce
// slots the memory doesn't match. When it is too small nothing is mapped and busy_ stays empty, so
// sendFrame returns false.
std::optional<StatusMessage> WireClient::hello(uint32_t slotCount, uint64_t slotBytes, int64_t memoryBytes) {
  const uint64_t total = memoryBytes >= 0 ? uint64_t(memoryBytes) : slotCount * slotBytes;
  memory_ = memfd_create("quorvane-frames", MFD_CLOEXEC);
  if (memory_ < 0 || ftruncate(memory_, off_t(total)) != 0) return std::nullopt;
  if (total >= slotCount * slotBytes && slotCount > 0) {
    void* mapped = mmap(nullptr, slotCount * slotBytes, PROT_READ | PROT_WRITE, MAP_SHARED, memory_, 0);
    if (mapped == MAP_FAILED) return std::nullopt;
    slots_ = static_cast<uint8_t*>(mapped);
    slotBytes_ = slotBytes;
    busy_.assign(slotCount, false);
  }
  Hello message;
  message.slotCount = slotCount;
  message.slotBytes = slotBytes;
  if (!sendRaw(&message, sizeof message, {memory_})) return std::nullopt;
  // The two seconds apply to each message, not to the whole wait. Other messages are taken on the
  // way, and a busy answer ends the wait without a status.
  while (auto reply = receive(std::chrono::seconds(2))) {
    take(*reply);
    if (turnedAway_) return std::nullopt;
    StatusMessage status;
    if (reply->size() == sizeof status) {
      std::memcpy(&status, reply->data(), sizeof status);
      if (status.type == MessageType::status) return status;
    }
  }
  return std::nullopt;
}

bool WireClient::sendFrame(const uint8_t* bgra, int64_t hostTimeNanos) {
  // Releases that have already arrived are applied first, or slots the daemon has given back would
  // still look busy.
  pump();
  for (uint32_t slot = 0; slot < busy_.size(); ++slot) {
    if (busy_[slot]) continue;
    // The pixels must be in the slot before the message names it. Here slots_ is mapped, since
    // busy_ has entries only after a successful mapping.
    std::memcpy(slots_ + slot * slotBytes_, bgra, frameBytes);
    FrameMessage frame;
    frame.slot = slot;
    frame.hostTimeNanos = hostTimeNanos;
    frame.sequence = ++sequence_;
    busy_[slot] = true;
    return sendRaw(&frame, sizeof frame);
  }
  return false;  // the daemon holds every slot: drop rather than wait
}

void WireClient::pump() {
  while (auto message = receive(std::chrono::milliseconds(0))) take(*message);
}

void WireClient::take(const std::vector<uint8_t>& message) {
  if (message.size() < 8) return;
  MessageType type;
  // The type is read from offset 4, which is why anything under 8 bytes is ignored above.
  std::memcpy(&type, message.data() + 4, sizeof type);
  if (type == MessageType::release && message.size() == sizeof(ReleaseMessage)) {
    ReleaseMessage release;
    std::memcpy(&release, message.data(), sizeof release);
    // A slot number beyond the announced count is ignored rather than written outside busy_.
    if (release.slot < busy_.size()) busy_[release.slot] = false;
  } else if (type == MessageType::status && message.size() == sizeof(StatusMessage)) {
    StatusMessage status;
    std::memcpy(&status, message.data(), sizeof status);
    readers_ = status.readers;
  } else if (type == MessageType::busy) {
    turnedAway_ = true;
  }
}

// One call sends one whole message. Descriptors travel beside the bytes as SCM_RIGHTS, which gives
// the receiver its own copies.
bool WireClient::sendRaw(const void* data, size_t size, const std::vector<int>& fds) {
  iovec part{const_cast<void*>(data), size};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  std::vector<char> control(CMSG_SPACE(sizeof(int) * fds.size()));
  if (!fds.empty()) {
    message.msg_control = control.data();
    message.msg_controllen = control.size();
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int) * fds.size());
    std::memcpy(CMSG_DATA(header), fds.data(), sizeof(int) * fds.size());
  }
  // MSG_NOSIGNAL makes a send to a closed daemon return false instead of ending the test with
  // SIGPIPE.
  return sendmsg(fd_, &message, MSG_NOSIGNAL) == ssize_t(size);
}

std::optional<StatusMessage> WireClient::query(std::chrono::milliseconds limit) {
  QueryMessage question;
  if (!sendRaw(&question, sizeof question)) return std::nullopt;
  // The next message alone is looked at: if it isn't a status, the result is empty.
  auto reply = receive(limit);
  StatusMessage status;
  if (!reply || reply->size() != sizeof status) return std::nullopt;
  std::memcpy(&status, reply->data(), sizeof status);
  if (status.magic != wireMagic || status.type != MessageType::status) return std::nullopt;
  readers_ = status.readers;
  return status;
}

// Reads and discards messages until the connection ends or the limit passes. A limit of 0 still
// looks once, without waiting.
bool WireClient::closedByDaemon(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  do {
    pollfd waiting{fd_, POLLIN, 0};
    // In a do-while, continue jumps to the condition, so the deadline is checked after an idle
    // wait too.
    if (poll(&waiting, 1, limit.count() > 0 ? 50 : 0) <= 0) continue;
    uint8_t buffer[256];
    const ssize_t size = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (size == 0 || (size < 0 && errno == ECONNRESET)) return true;
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

// Empty for a timeout, a closed connection and an error alike. With a limit of 0 it returns at
// once, which lets pump drain what is waiting and stop.
std::optional<std::vector<uint8_t>> WireClient::receive(std::chrono::milliseconds limit) {
  if (fd_ < 0) return std::nullopt;
  pollfd waiting{fd_, POLLIN, 0};
  if (poll(&waiting, 1, int(limit.count())) <= 0) return std::nullopt;
  std::vector<uint8_t> buffer(256);
  const ssize_t size = recv(fd_, buffer.data(), buffer.size(), MSG_DONTWAIT);
  if (size <= 0) return std::nullopt;
  buffer.resize(size_t(size));
  return buffer;
}

}  // namespace qv::test
