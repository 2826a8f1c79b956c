#pragma once
// Helper programs for the screen tests, started with posix_spawnp. QProcess
// starts children in a way ThreadSanitizer can't follow (the child writes into
// the parent's sanitizer state before exec), so these tests never use it.

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qv::test {

class Spawned {
 public:
  // Starts `program` (looked up in PATH) with `arguments`; its standard output
  // comes to readLine().
  Spawned(const std::string& program, const std::vector<std::string>& arguments);
  // Kills the program if it still runs, and waits for it.
  ~Spawned();
  Spawned(const Spawned&) = delete;
  Spawned& operator=(const Spawned&) = delete;

  bool started() const { return pid_ > 0; }
  // One line of output without its newline; nothing at the end or after `timeout`.
  std::optional<std::string> readLine(std::chrono::milliseconds timeout);
  // The exit code once the program has ended by itself; nothing when it was
  // killed by a signal or still runs after `timeout`. Asked again after the
  // end, the same answer.
  std::optional<int> wait(std::chrono::milliseconds timeout);
  // The signal that ended the program by itself (a crash, an abort); 0 while it
  // runs, after a normal exit, or when kill() ended it.
  int endingSignal() const { return signal_; }
  void kill();
  // The process id while it runs.
  pid_t pid() const { return pid_; }
  // Whether the program has ended (by itself or by a signal), as far as the
  // last wait() saw.
  bool ended() const { return reaped_; }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::string pending_;
  bool reaped_ = false;
  std::optional<int> exitCode_;
  int signal_ = 0;
};

// Runs a program to its end; true when it exits with 0 within `timeout`.
bool runProgram(const std::string& program, const std::vector<std::string>& arguments,
                std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace qv::test
