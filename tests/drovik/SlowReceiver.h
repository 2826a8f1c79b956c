#pragma once
// A receiver of one uploaded file on 127.0.0.1 that takes its time: it reads the
// body at `bytesPerSecond` for `slowFor`, then at full speed, and answers 200;
// or, with `stopAfter` set, stops reading after that many bytes and keeps the
// line open until it is destroyed. Its small receive buffer keeps the sender
// from parking much of the file in the kernel. Runs on a thread of its own.

#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace qv::test {

class SlowReceiver {
 public:
  struct Pace {
    int64_t bytesPerSecond = 64 << 10;
    std::chrono::milliseconds slowFor{0};
    std::optional<int64_t> stopAfter;
  };

  explicit SlowReceiver(Pace pace) : pace_(pace) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int small = 64 << 10;
    ::setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
    ::listen(listener_, 4);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~SlowReceiver() {
    stopping_ = true;
    thread_.join();
    ::close(listener_);
  }
  SlowReceiver(const SlowReceiver&) = delete;
  SlowReceiver& operator=(const SlowReceiver&) = delete;

  QString url() const { return QStringLiteral("http://127.0.0.1:%1/store/clip").arg(port_); }
  int64_t received() const { return received_; }

 private:
  // Waits up to `ms` for `fd` to be readable; false once stopping.
  bool readable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return !stopping_ && ::poll(&p, 1, ms) > 0;
  }

  void serve() {
    int fd = -1;
    while (fd < 0 && !stopping_)
      if (readable(listener_, 50)) fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    std::string head;
    char byte;
    while (head.find("\r\n\r\n") == std::string::npos && readable(fd, 100))
      if (::recv(fd, &byte, 1, 0) == 1) head += byte;
    int64_t length = 0;
    if (const auto at = head.find("Content-Length: "); at != std::string::npos)
      length = std::stoll(head.substr(at + 16));
    const auto started = std::chrono::steady_clock::now();
    std::vector<char> buffer(64 << 10);
    while (received_ < length && !stopping_) {
      if (pace_.stopAfter && received_ >= *pace_.stopAfter) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        continue;
      }
      const bool slow = std::chrono::steady_clock::now() - started < pace_.slowFor;
      size_t want = slow ? size_t(pace_.bytesPerSecond / 10) : buffer.size();
      if (pace_.stopAfter) want = size_t(std::min<int64_t>(int64_t(want), *pace_.stopAfter - received_));
      if (!readable(fd, 100)) continue;
      const ssize_t n = ::recv(fd, buffer.data(), want, 0);
      if (n <= 0) break;
      received_ += n;
      if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (received_ == length) {
      const std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}";
      ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
      while (readable(fd, 50) && ::recv(fd, buffer.data(), buffer.size(), 0) > 0) {
      }
    }
    ::close(fd);
  }

  Pace pace_;
  int listener_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int64_t> received_{0};
  std::thread thread_;
};

}  // namespace qv::test
