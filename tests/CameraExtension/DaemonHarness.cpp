/*
 * Starts a daemon process whose socket, log, FIFO and token file all live in one temporary folder.
 * Frame records travel from the daemon through the FIFO to a drainer thread, which appends them
 * under a mutex; the frame queries lock the same mutex and return copies. The FIFO and its thread
 * belong to the harness, not to one daemon, so a restart swaps only the process and the frame list
 * keeps growing across it. Shutting down goes in order: daemon, thread, descriptors.
 */
#include "DaemonHarness.h"

#include "TestOutput.h"
#include "WireClient.h"
#include "platform/VirtualCameraWire.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace qv::test {
namespace {

std::string fifoPath(const QTemporaryDir& folder) { return folder.filePath(QStringLiteral("frames")).toStdString(); }
std::string tokenPath(const QTemporaryDir& folder) { return folder.filePath(QStringLiteral("readers")).toStdString(); }

// Reads exactly `size` bytes unless the harness stops draining first.
bool readAll(int fd, uint8_t* into, size_t size, const std::atomic<bool>& draining) {
  while (size > 0) {
    pollfd waiting{fd, POLLIN, 0};
    // The 50 ms limit lets a silent pipe notice that draining has ended.
    if (poll(&waiting, 1, 50) <= 0) {
      if (!draining) return false;
      continue;
    }
    const ssize_t got = read(fd, into, size);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    // Zero bytes means that no writer has the FIFO open; the caller tells this from a stop by
    // looking at the flag itself.
    if (got <= 0) return false;
    into += got;
    size -= size_t(got);
  }
  return true;
}

}  // namespace

DaemonHarness::DaemonHarness() {
  // Other users may reach the folder, so that a refusal is the daemon's doing.
  chmod(folder_.path().toLocal8Bit().constData(), 0755);
}

DaemonHarness::~DaemonHarness() {
  // The daemon has to be gone before its log is read, or its last lines could be missing.
  stop();
  QFile log(QString::fromStdString(logPath()));
  if (log.open(QIODevice::ReadOnly)) std::fwrite(log.readAll().constData(), 1, size_t(log.size()), stderr);
}

std::string DaemonHarness::logPath() const { return folder_.filePath(QStringLiteral("daemon.log")).toStdString(); }

int DaemonHarness::openDescriptors() const {
  if (daemon_.state() != QProcess::Running) return -1;
  // Descriptors of sockets and pipes are links to no real path, which QDir lists only with the
  // System filter.
  return int(QDir(QStringLiteral("/proc/%1/fd").arg(daemon_.processId())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size());
}

size_t DaemonHarness::logLines() const {
  QFile log(QString::fromStdString(logPath()));
  if (!log.open(QIODevice::ReadOnly)) return 0;
  return size_t(log.readAll().count('\n'));
}

int64_t DaemonHarness::residentKiB() const {
  if (daemon_.state() != QProcess::Running) return 0;
  QFile status(QStringLiteral("/proc/%1/status").arg(daemon_.processId()));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLongLong();
  return 0;
}

std::string DaemonHarness::socketPath() const { return folder_.filePath(QString::fromLatin1(vcam::socketName)).toStdString(); }

bool DaemonHarness::start() {
  const std::string fifo = fifoPath(folder_);
  // Fails when the path exists, and stop() leaves it there, so a harness can be started only once.
  if (mkfifo(fifo.c_str(), 0600) != 0) return false;
  // Without O_NONBLOCK this open would wait for a writer, and the daemon that writes starts only
  // later.
  fifo_ = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fifo_ < 0) return false;
  fcntl(fifo_, F_SETPIPE_SZ, 1 << 20);
  close(open(tokenPath(folder_).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
  // Set before the thread exists, since drain() would otherwise return at once.
  draining_ = true;
  drainer_ = std::thread([this] { drain(); });
  return launch();
}

bool DaemonHarness::launch() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
  daemon_.setProcessEnvironment(environment);
  daemon_.setProcessChannelMode(QProcess::MergedChannels);
  daemon_.setStandardOutputFile(QString::fromStdString(logPath()), QIODevice::Append);
  daemon_.start(QStringLiteral(QV_CAMERA_DAEMON),
                {QStringLiteral("--test-output"), QString::fromStdString(fifoPath(folder_)), QStringLiteral("--test-readers"),
                 QString::fromStdString(tokenPath(folder_))});
  if (!daemon_.waitForStarted(5000)) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    // A started process may not be listening yet, so each try uses a fresh client until one gets
    // an answer.
    WireClient client;
    if (client.connect(socketPath()) && client.query()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

void DaemonHarness::endDaemon() {
  if (daemon_.state() == QProcess::NotRunning) return;
  daemon_.terminate();
  if (!daemon_.waitForFinished(5000)) daemon_.kill();
  daemon_.waitForFinished(2000);
}

bool DaemonHarness::restartDaemon() {
  endDaemon();
  return launch();
}

void DaemonHarness::stop() {
  endDaemon();
  draining_ = false;
  // The thread is joined before the FIFO is closed, so it never reads a closed or reused
  // descriptor number.
  if (drainer_.joinable()) drainer_.join();
  releaseReader();
  if (fifo_ >= 0) close(fifo_);
  fifo_ = -1;
}

void DaemonHarness::holdReader() {
  // Repeated calls keep the one descriptor, so a single release ends the hold. O_CLOEXEC keeps a
  // restarted daemon from inheriting it.
  if (reader_ < 0) reader_ = open(tokenPath(folder_).c_str(), O_RDONLY | O_CLOEXEC);
}

void DaemonHarness::releaseReader() {
  if (reader_ >= 0) close(reader_);
  reader_ = -1;
}

std::vector<OutgoingFrame> DaemonHarness::frames() const {
  std::lock_guard lock(mutex_);
  return frames_;
}

size_t DaemonHarness::frameCount() const {
  std::lock_guard lock(mutex_);
  return frames_.size();
}

std::vector<uint8_t> DaemonHarness::firstFrame() const {
  std::lock_guard lock(mutex_);
  return firstFrame_;
}

bool DaemonHarness::waitForFrames(size_t count, int limitMs) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  // Counts from the harness's start, so after a restart the earlier frames are included.
  while (frameCount() < count) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

void DaemonHarness::drain() {
  std::vector<uint8_t> pixels;
  while (draining_) {
    camera::TestFrameRecord record;
    if (!readAll(fifo_, reinterpret_cast<uint8_t*>(&record), sizeof record, draining_)) {
      if (!draining_) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));  // no writer yet
      continue;
    }
    // The bounds cap a frame at 16384 * 4096 bytes, 64 MiB, before the buffer is sized. A mismatch
    // ends the thread, and waitForFrames() then runs into its limit.
    if (record.magic != camera::TestFrameRecord().magic || record.height > 4096 || record.bytesPerRow > 4 * 4096) return;
    if (record.rowsFollow) {
      pixels.resize(size_t(record.bytesPerRow) * record.height);
      if (!readAll(fifo_, pixels.data(), pixels.size(), draining_)) return;
      // The rows really are the frame the digest names.
      if (frameDigest(pixels.data(), pixels.size()) != record.digest) return;
    }
    const OutgoingFrame frame{record.hostTimeNanos, record.digest};
    // Locked only after the pipe reads, so queries never wait for the daemon.
    std::lock_guard lock(mutex_);
    if (record.rowsFollow && firstFrame_.empty()) firstFrame_ = pixels;
    frames_.push_back(frame);
  }
}

}  // namespace qv::test
