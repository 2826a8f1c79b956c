#pragma once
// What the benchmarks that race the ffmpeg command line share: CPU time of
// every thread (ours by getrusage, the peer's by wait4) and the encoder
// options a movie's stream carries, so a run of different work is refused.

#include <QFile>
#include <QString>
#include <QStringList>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <vector>

extern char** environ;

namespace qv::bench {

inline double cpuSeconds(const rusage& u) {
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

inline double processCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return cpuSeconds(u);
}

// Runs `program` to its end; the CPU time of its process (all its threads), or
// -1 when it could not run or failed.
inline double runProcess(const QString& program, const QStringList& args) {
  std::vector<std::string> storage{program.toStdString()};
  for (const QString& a : args) storage.push_back(a.toStdString());
  std::vector<char*> argv;
  for (std::string& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) return -1;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return cpuSeconds(usage);
}

// The options x264 or x265 wrote into the movie's stream, as one line; it sits
// in the first picture, within the first megabytes of a fragmented movie or
// one whose index comes first.
inline QByteArray encoderOptions(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.read(4 << 20);
  for (const char* mark : {"x264 - core", "x265 (build"}) {
    const qsizetype at = bytes.indexOf(mark);
    if (at >= 0) {
      const qsizetype end = bytes.indexOf(char(0), at);
      return bytes.mid(at, end < 0 ? -1 : end - at);
    }
  }
  return {};
}

}  // namespace qv::bench
