// A 1 GiB movie uploaded through Drovik's upload link: our client (announce the
// file, then stream it from disk to the link) against `curl -T` putting the same
// file to the same receiver, one after the other in the same run. The receiver
// on 127.0.0.1 hashes every body it takes (SHA-256), so a run that delivered
// other bytes is refused. Reported: seconds for each, time_ratio = ours / curl
// (goal at most 1.25) and rss_growth_mib, how far our resident memory rose above
// where it stood before the upload (goal at most 64).
//
//   scripts/with-secret-service.sh build/bench/bench_drovik_upload_bench [--mib=N]
//
// The API key lives in the keyring, so the run needs the private Secret Service.

#include "drovik/DrovikClient.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

int64_t mib = 1024;

// The resident memory of this process, in MiB.
double residentMiB() {
  QFile status(QStringLiteral("/proc/self/statm"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = status.readAll().split(' ');
  return fields.size() > 1 ? double(fields[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// An HTTP/1.1 receiver on its own thread: "POST /v1/media" answers with the
// upload link (this receiver's "/receive"); a PUT or POST to "/receive" has its
// body hashed. One request per connection.
class Receiver {
 public:
  Receiver() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 8);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~Receiver() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
  }
  QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
  // The SHA-256 and length of the last body taken, then forgotten.
  std::pair<QByteArray, int64_t> takeLast() {
    std::lock_guard lock(mutex_);
    return std::exchange(last_, {});
  }

 private:
  void serve() {
    while (!stopping_) {
      const int peer = ::accept(listener_, nullptr, nullptr);
      if (peer < 0) continue;
      handle(peer);
      ::close(peer);
    }
  }
  void handle(int peer) {
    std::string head;
    char buffer[1 << 16];
    size_t end = std::string::npos;
    while ((end = head.find("\r\n\r\n")) == std::string::npos) {
      const ssize_t n = ::recv(peer, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      head.append(buffer, size_t(n));
    }
    std::string body = head.substr(end + 4);
    head.resize(end);
    std::string lower = head;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    const size_t at = lower.find("content-length:");
    const int64_t length = at == std::string::npos ? 0 : std::stoll(lower.substr(at + 15));
    // curl asks before a large body; answering at once spares it a second's wait.
    if (lower.find("expect: 100-continue") != std::string::npos)
      ::send(peer, "HTTP/1.1 100 Continue\r\n\r\n", 25, MSG_NOSIGNAL);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(body.data(), qsizetype(body.size())));
    for (int64_t got = int64_t(body.size()); got < length;) {
      const ssize_t n = ::recv(peer, buffer, size_t(std::min<int64_t>(sizeof buffer, length - got)), 0);
      if (n <= 0) return;
      hash.addData(QByteArrayView(buffer, n));
      got += n;
    }
    std::string reply = "{}";
    if (head.rfind("POST /v1/media ", 0) == 0) {
      reply = "{\"upload_url\":\"" + base().toStdString() + "/receive?sig=1\",\"public_url\":\"https://cdn.test/v\"}";
    } else {
      std::lock_guard lock(mutex_);
      last_ = {hash.result(), length};
    }
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n"
                               "Content-Length: " + std::to_string(reply.size()) + "\r\n\r\n" + reply;
    ::send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
  }

  int listener_ = -1;
  quint16 port_ = 0;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::pair<QByteArray, int64_t> last_;
};

// A file of `bytes` bytes of a repeating pattern, and its SHA-256.
QByteArray makeFile(const QString& path, int64_t bytes) {
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  QByteArray chunk(1 << 20, '\0');
  for (int i = 0; i < chunk.size(); ++i) chunk[i] = char((i * 131 + 17) & 0xFF);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (int64_t left = bytes; left > 0; left -= chunk.size()) {
    const QByteArray part = chunk.left(qsizetype(std::min<int64_t>(left, chunk.size())));
    file.write(part);
    hash.addData(part);
  }
  return hash.result();
}

// Our upload's seconds and how far resident memory rose; none when it failed.
std::optional<std::pair<double, double>> ourUpload(const QString& path) {
  qv::DrovikClient client;
  std::optional<QString> failure;
  bool done = false;
  // Waits in an event loop, as the application's main thread does, so the
  // upload doesn't share its core with a polling main thread.
  QEventLoop loop;
  const double before = residentMiB();
  double peak = before;
  QElapsedTimer clock, sampled;
  clock.start();
  sampled.start();
  client.uploadMedia(
      path,
      [&](double) {
        // Sampled every 20 ms: reading the figure at every report would cost more than the upload's own work.
        if (sampled.elapsed() < 20) return;
        sampled.restart();
        peak = std::max(peak, residentMiB());
      },
      [&](qv::ServiceOutcome<QString> outcome) {
        if (const auto* e = std::get_if<qv::ServiceError>(&outcome)) failure = e->message;
        done = true;
        loop.quit();
      });
  if (!done) loop.exec();
  const double seconds = double(clock.nsecsElapsed()) / 1e9;
  peak = std::max(peak, residentMiB());
  if (failure) {
    fprintf(stderr, "our upload failed: %s\n", qPrintable(*failure));
    return std::nullopt;
  }
  return std::pair{seconds, peak - before};
}

// curl's seconds for the same PUT; none when it failed.
std::optional<double> curlUpload(const Receiver& receiver, const QString& path) {
  QProcess curl;
  QElapsedTimer clock;
  clock.start();
  curl.start(QStringLiteral("curl"), {QStringLiteral("-sS"), QStringLiteral("--fail"), QStringLiteral("-o"),
                                      QStringLiteral("/dev/null"), QStringLiteral("-H"),
                                      QStringLiteral("Content-Type: video/mp4"), QStringLiteral("-T"), path,
                                      receiver.base() + QStringLiteral("/receive?sig=1")});
  if (!curl.waitForFinished(-1) || curl.exitStatus() != QProcess::NormalExit || curl.exitCode() != 0) return std::nullopt;
  return double(clock.nsecsElapsed()) / 1e9;
}

void BM_DrovikLinkUploadAgainstCurl(benchmark::State& state) {
  if (qEnvironmentVariable("QV_SECRET_SERVICE_SANDBOX").isEmpty()) {
    state.SkipWithError("run through scripts/with-secret-service.sh");
    return;
  }
  QTemporaryDir dir;
  qv::UserDefaults::setStandardPath(dir.filePath(QStringLiteral("defaults.conf")));
  Receiver receiver;
  qv::UserDefaults::standard().setString(QString::fromLatin1(qv::DrovikClient::baseURLKey), receiver.base() + "/v1");
  if (!qv::Keychain::save(QStringLiteral("dk_bench"), QString::fromLatin1(qv::DrovikClient::keyAccount))) {
    state.SkipWithError("the keyring refused the key");
    return;
  }
  const QString path = dir.filePath(QStringLiteral("take.mp4"));
  const int64_t bytes = mib * 1024 * 1024;
  const QByteArray sha = makeFile(path, bytes);
  double ours = 0, theirs = 0, growth = 0;
  for (auto _ : state) {
    const auto mine = ourUpload(path);
    if (!mine || receiver.takeLast() != std::pair{sha, bytes}) {
      state.SkipWithError("our upload failed or delivered other bytes");
      return;
    }
    const auto peer = curlUpload(receiver, path);
    if (!peer || receiver.takeLast() != std::pair{sha, bytes}) {
      state.SkipWithError("curl failed or delivered other bytes");
      return;
    }
    ours += mine->first;
    growth = std::max(growth, mine->second);
    theirs += *peer;
  }
  const double runs = double(state.iterations());
  state.counters["ours_s"] = ours / runs;
  state.counters["curl_s"] = theirs / runs;
  state.counters["time_ratio"] = ours / theirs;
  state.counters["rss_growth_mib"] = growth;
  state.counters["mib"] = double(mib);
}
BENCHMARK(BM_DrovikLinkUploadAgainstCurl)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--mib=", 6) == 0) mib = std::max<int64_t>(10, std::atoll(argv[i] + 6));
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
