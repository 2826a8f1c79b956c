/*
 * Runs a child process with its standard output going into a non-blocking pipe. waitForFinished
 * alternates between draining that pipe and polling for exit, and a positive pid_ marks a child
 * not yet reaped, so kill and the destructor leave a finished one alone.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <vector>

namespace qv::test {

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    kill();
    waitForFinished(5'000);
  }
  if (outputFd_ >= 0) close(outputFd_);
}

bool ChildProcess::start(const QString& program, const QStringList& args) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  // Everything exec needs is made before fork: the child only calls
  // async-signal-safe functions.
  std::vector<QByteArray> storage{program.toLocal8Bit()};
  for (const QString& arg : args) storage.push_back(arg.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& item : storage) argv.push_back(item.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (pid == 0) {
    // dup2 leaves close-on-exec off the copy, so standard output survives exec while both original
    // pipe ends close.
    dup2(fds[1], STDOUT_FILENO);
    execvp(argv[0], argv.data());
    // A failed exec reaches the parent only as exit code 127; start has returned true by then.
    _exit(127);
  }
  close(fds[1]);
  pid_ = pid;
  outputFd_ = fds[0];
  fcntl(outputFd_, F_SETFL, O_NONBLOCK);
  return true;
}

void ChildProcess::drainOutput() {
  char chunk[4096];
  for (;;) {
    const ssize_t n = read(outputFd_, chunk, sizeof chunk);
    if (n <= 0) return;
    output_.append(chunk, int(n));
  }
}

bool ChildProcess::waitForFinished(int timeoutMs) {
  if (pid_ <= 0) return true;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // A child that fills the pipe would block and never exit, so it is emptied on every round.
    drainOutput();
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // Picks up what was written between the last drain and the exit.
      drainOutput();
      // A child ended by a signal reports -1.
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      pid_ = -1;
      return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    pollfd waiting{outputFd_, POLLIN, 0};
    poll(&waiting, 1, 10);
  }
}

void ChildProcess::kill() {
  if (pid_ > 0) ::kill(pid_, SIGKILL);
}

}  // namespace qv::test
