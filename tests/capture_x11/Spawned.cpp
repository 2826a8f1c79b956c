/*
 * Starts a program with its standard output on a pipe, hands that output over line by line, and
 * collects its end. The constructor leaves pid_ at -1 when the start fails, and the other methods
 * read that as nothing to wait for or kill. wait() and kill() both reap the process and share
 * reaped_, so a process id is neither waited for nor signalled once the system may have given it
 * to another program.
 */
#include "Spawned.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace qv::test {

Spawned::Spawned(const std::string& program, const std::vector<std::string>& arguments) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) pid_ = pid;
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's copy of the write end closed, read() can report the end of output once the
  // child's side is gone.
  close(fds[1]);
  output_ = fds[0];
}

Spawned::~Spawned() {
  kill();
  if (output_ >= 0) close(output_);
}

std::optional<std::string> Spawned::readLine(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Lines already buffered come out before the deadline is checked, so even a zero timeout
    // returns them.
    if (auto newline = pending_.find('\n'); newline != std::string::npos) {
      std::string line = pending_.substr(0, newline);
      pending_.erase(0, newline + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (output_ < 0 || left.count() <= 0) return std::nullopt;
    pollfd fd{output_, POLLIN, 0};
    if (poll(&fd, 1, int(left.count())) <= 0) continue;
    char buffer[256];
    const ssize_t n = read(output_, buffer, sizeof buffer);
    if (n <= 0) return std::nullopt;
    pending_.append(buffer, size_t(n));
  }
}

std::optional<int> Spawned::wait(std::chrono::milliseconds timeout) {
  if (pid_ <= 0 || reaped_) return exitCode_;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      reaped_ = true;
      if (WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
      if (WIFSIGNALED(status)) signal_ = WTERMSIG(status);
      return exitCode_;
    }
    if (done < 0 || std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void Spawned::kill() {
  if (pid_ <= 0 || reaped_) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  // The status is dropped here, so endingSignal() stays 0 after a forced end.
  waitpid(pid_, &status, 0);
  reaped_ = true;
}

bool runProgram(const std::string& program, const std::vector<std::string>& arguments,
                std::chrono::milliseconds timeout) {
  Spawned p(program, arguments);
  if (!p.started()) return false;
  return p.wait(timeout) == 0;
}

}  // namespace qv::test
