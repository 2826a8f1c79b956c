// What large replies cost in memory: a server on 127.0.0.1 pours out 1 GiB
// answers as fast as the line takes them, and the process's peak resident size
// (from /proc/self/status) may grow by at most 64 MB, for five refused replies
// at once and for a 1 GiB download that lands whole in its file.
#include "platform/HttpClient.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <functional>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace qv::http;
using namespace std::chrono_literals;

namespace {

constexpr int64_t kGiB = int64_t(1) << 30;
constexpr int64_t kAllowedGrowth = 64'000'000;
// A sanitizer's allocator keeps freed memory aside (AddressSanitizer's quarantine
// alone holds up to 256 MB) and adds its shadow memory: the resident size there
// says nothing about the client, so only a plain build weighs it.
#if defined(QV_SANITIZE_ADDRESS) || defined(QV_SANITIZE_THREAD)
constexpr bool kWeighsMemory = false;
#else
constexpr bool kWeighsMemory = true;
#endif

// How a reply's body is delimited.
enum class Framing {
  declared,  // a Content-Length
  closed,    // the end of the connection ends the body
  chunked,   // Transfer-Encoding: chunked
};

// Answers every GET after 0.3 s with `bytes` zero bytes framed as `framing`; a
// thread per connection, each ending when its bytes are out or the client hangs up.
class ByteSpring {
 public:
  ByteSpring(int64_t bytes, Framing framing) : bytes_(bytes), framing_(framing) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      ADD_FAILURE() << "the byte server couldn't listen";
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptAll(); });
  }
  ~ByteSpring() {
    stopping_ = true;
    acceptor_.join();
    std::lock_guard lock(mutex_);
    for (std::thread& t : connections_) t.join();
    ::close(listener_);
  }
  QString url() const { return QStringLiteral("http://127.0.0.1:%1/bytes").arg(port_); }

 private:
  void acceptAll() {
    while (!stopping_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (::poll(&waiting, 1, 50) <= 0) continue;
      const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      std::lock_guard lock(mutex_);
      connections_.emplace_back([this, fd] { serve(fd); });
    }
  }

  // Whether the whole of `data` went out before the client left.
  bool sendAll(int fd, const char* data, size_t size) {
    while (size > 0 && !stopping_) {
      pollfd writable{fd, POLLOUT, 0};
      if (::poll(&writable, 1, 100) <= 0) continue;
      const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
      if (n <= 0) return false;
      data += n;
      size -= size_t(n);
    }
    return size == 0;
  }

  void serve(int fd) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) return (void)::close(fd);
      request.append(buffer, size_t(n));
    }
    // A server thinks before it answers; Qt's network thread takes the read
    // bound only once the request is under way there, a turn of the client's
    // loop later, and a busy machine may take that long.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n";
    if (framing_ == Framing::declared) head += "Content-Length: " + std::to_string(bytes_) + "\r\n";
    if (framing_ == Framing::chunked) head += "Transfer-Encoding: chunked\r\n";
    head += "\r\n";
    static const std::vector<char> block(64 << 10, '\0');
    bool open = sendAll(fd, head.data(), head.size());
    for (int64_t left = bytes_; open && left > 0; left -= int64_t(block.size())) {
      const size_t size = size_t(std::min<int64_t>(left, int64_t(block.size())));
      char chunkHead[32];
      const int headLength = std::snprintf(chunkHead, sizeof chunkHead, "%zx\r\n", size);
      if (framing_ == Framing::chunked) open = sendAll(fd, chunkHead, size_t(headLength));
      open = open && sendAll(fd, block.data(), size);
      if (framing_ == Framing::chunked) open = open && sendAll(fd, "\r\n", 2);
    }
    if (open && framing_ == Framing::chunked) sendAll(fd, "0\r\n\r\n", 5);
    ::close(fd);
  }

  int64_t bytes_;
  Framing framing_;
  int listener_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<std::thread> connections_;
};

// A "VmRSS:" or "VmHWM:" line of /proc/self/status, in bytes.
int64_t statusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stoll(line.substr(field.size())) * 1024;
  return -1;
}

// The peak resident size starts again from what the process holds now.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// How far the peak resident size rose above what was held when `work` began.
int64_t peakGrowth(const std::function<void()>& work) {
  resetPeak();
  const int64_t before = statusBytes("VmRSS:");
  work();
  const int64_t growth = statusBytes("VmHWM:") - before;
  std::cout << "  the peak resident size grew by " << growth / 1'000'000 << " MB\n";
  return growth;
}

Request get(const QString& url) {
  Request r;
  r.url = QUrl(url);
  return r;
}

}  // namespace

TEST(HttpClientMemory, RepliesOverTheLimitStopWithoutFillingMemory) {
  struct Case {
    const char* name;
    int replies;
    Framing framing;
  };
  for (const Case& c : {Case{"five 1 GiB replies at once, their length declared", 5, Framing::declared},
                        Case{"one 1 GiB reply of no declared length", 1, Framing::closed},
                        Case{"five 1 GiB replies at once, ended by the connection's end", 5, Framing::closed},
                        Case{"five 1 GiB replies at once, in chunks", 5, Framing::chunked}}) {
    ByteSpring server(kGiB, c.framing);
    HttpClient client;
    std::vector<std::optional<Reply>> replies(size_t(c.replies));
    const int64_t growth = peakGrowth([&] {
      for (auto& slot : replies) client.send(get(server.url()), [&slot](Reply r) { slot = std::move(r); });
      EXPECT_TRUE(qv::test::pollUntil(
          [&] { return std::all_of(replies.begin(), replies.end(), [](const auto& r) { return r.has_value(); }); },
          120s))
          << c.name;
    });
    for (const auto& reply : replies) {
      ASSERT_TRUE(reply) << c.name;
      EXPECT_EQ(reply->failure.value_or(QString()).toStdString(), "the reply is larger than 16 MB.") << c.name;
      EXPECT_TRUE(reply->body.isEmpty()) << c.name;
    }
    if (kWeighsMemory)
      EXPECT_LE(growth, kAllowedGrowth) << c.name << ": the peak resident size grew by " << growth / 1'000'000 << " MB";
  }
}

TEST(HttpClientMemory, AGibibyteDownloadGoesToItsFileAsItArrives) {
  for (const Framing framing : {Framing::declared, Framing::chunked}) {
    const char* name = framing == Framing::declared ? "its length declared" : "in chunks";
    ByteSpring server(kGiB, framing);
    HttpClient client;
    QTemporaryDir dir;
    std::optional<Download> done;
    const int64_t growth = peakGrowth([&] {
      client.download(get(server.url()), dir.path(), [](int) { return QStringLiteral("big.bin"); },
                      [&done](Download d) { done = std::move(d); });
      EXPECT_TRUE(qv::test::pollUntil([&] { return done.has_value(); }, 600s)) << name;
    });
    ASSERT_TRUE(done) << name;
    EXPECT_FALSE(done->failure) << name << ": " << done->failure.value_or(QString()).toStdString();
    EXPECT_EQ(QFileInfo(done->path).size(), kGiB) << name;
    QFile::remove(done->path);
    if (kWeighsMemory)
      EXPECT_LE(growth, kAllowedGrowth) << name << ": the peak resident size grew by " << growth / 1'000'000 << " MB";
  }
}
