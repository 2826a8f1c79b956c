/*
 * Helpers the tests share for parsing fixtures, waiting on the event loop, running programs,
 * handling files and finding usable cores. They keep no state between calls apart from a constant
 * checksum table. Failures come back as return values, except that the JSON parser also records a
 * test failure.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <thread>

#include <array>
#include <sched.h>
#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace qv::test {

nlohmann::ordered_json parseJson(const std::string& text) {
  // Exceptions are off, so malformed text gives a discarded value, which is reported and still
  // returned.
  auto j = nlohmann::ordered_json::parse(text, nullptr, false);
  EXPECT_FALSE(j.is_discarded()) << "fixture is not JSON: " << text;
  return j;
}

QString sourceDir() { return qEnvironmentVariable("QV_SOURCE_DIR", QStringLiteral(QV_SOURCE_DIR_DEFAULT)); }

bool pollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the clock, so one that already holds succeeds even with a zero
  // limit.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

bool runProgram(const QStringList& arguments) {
  std::vector<QByteArray> bytes;
  // All the byte arrays exist before any pointer is taken, because growing the vector while
  // pointing into it could leave stale pointers. Building them before the fork also leaves the
  // child nothing to do but exec.
  for (const auto& a : arguments) bytes.push_back(a.toLocal8Bit());
  std::vector<char*> argv;
  for (auto& b : bytes) argv.push_back(b.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    execvp(argv[0], argv.data());
    // Leaves the child without running the exit handlers it inherited; the parent sees 127 as a
    // failure.
    _exit(127);
  }
  int status = 0;
  // A signal can interrupt the wait while the child still runs, so only other errors give up.
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool writeBlackPng(const QString& path, quint32 width, quint32 height) {
  const auto crc = [](const QByteArray& bytes) {
    static const std::array<quint32, 256> table = [] {
      std::array<quint32, 256> t{};
      for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
      }
      return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char b : bytes) c = table[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
  };
  const auto be32 = [](quint32 v) {
    QByteArray out(4, 0);
    for (int i = 0; i < 4; ++i) out[i] = char(v >> (24 - 8 * i));
    return out;
  };
  const auto chunk = [&](const char* type, const QByteArray& data) {
    const QByteArray body = QByteArray(type) + data;
    // The length counts the data alone, while the checksum covers the type as well.
    return be32(quint32(data.size())) + body + be32(crc(body));
  };
  QByteArray header = be32(width) + be32(height);
  header += QByteArray("\x01\x00\x00\x00\x00", 5);  // one bit, grey, deflate, no filter, no interlace
  // Each row is one filter byte and then eight pixels to a byte: a width of 10 takes 1 + (10 + 7)
  // / 8 = 3 bytes. Zero means both "no filter" and black.
  const QByteArray raw(qsizetype(height) * (1 + (width + 7) / 8), 0);
  const QByteArray compressed = qCompress(raw, 9).mid(4);  // a zlib stream after Qt's length
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write("\x89PNG\r\n\x1a\n", 8);
  file.write(chunk("IHDR", header));
  file.write(chunk("IDAT", compressed));
  file.write(chunk("IEND", {}));
  return file.error() == QFile::NoError;
}

QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

std::vector<int> allowedCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  std::vector<int> cores;
  if (sched_getaffinity(0, sizeof set, &set) == 0)
    for (int c = 0; c < CPU_SETSIZE; ++c)
      if (CPU_ISSET(c, &set)) cores.push_back(c);
  if (cores.empty()) cores.push_back(0);
  return cores;
}

}  // namespace qv::test
