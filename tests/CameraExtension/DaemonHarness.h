#pragma once
// Runs the real camera daemon with its test output: a FIFO that this harness
// drains on its own thread, keeping each outgoing frame's time and the digest
// of its bytes the daemon's test output computed. The camera's readers are whoever holds a token file open; the test
// becomes one with holdReader(). The daemon's log goes to a file, repeated on
// the test's error output when the harness ends.

#include "TestOutput.h"

#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv::test {

using camera::frameDigest;

struct OutgoingFrame {
  int64_t hostTimeNanos = 0;
  uint64_t digest = 0;
};

class DaemonHarness {
 public:
  DaemonHarness();
  ~DaemonHarness();

  // Starts the daemon and waits until its socket answers.
  bool start();
  void stop();
  // Ends the daemon and starts a new one on the same socket and output.
  bool restartDaemon();

  std::string socketPath() const;
  std::string folder() const { return folder_.path().toStdString(); }

  void holdReader();
  void releaseReader();

  std::vector<OutgoingFrame> frames() const;
  size_t frameCount() const;
  // The first frame the daemon wrote, whole.
  std::vector<uint8_t> firstFrame() const;
  // Waits until at least `count` frames have come out.
  bool waitForFrames(size_t count, int limitMs = 10000) const;

  // Lines the daemon has logged so far.
  size_t logLines() const;
  // The daemon's resident memory in KiB; 0 when it isn't running.
  int64_t residentKiB() const;
  // The descriptors the daemon holds open; -1 when it isn't running.
  int openDescriptors() const;

 private:
  bool launch();
  void endDaemon();
  void drain();
  std::string logPath() const;

  QTemporaryDir folder_;
  QProcess daemon_;
  int fifo_ = -1;
  int reader_ = -1;
  std::atomic<bool> draining_{false};
  std::thread drainer_;
  mutable std::mutex mutex_;
  std::vector<OutgoingFrame> frames_;
  std::vector<uint8_t> firstFrame_;
};

}  // namespace qv::test
