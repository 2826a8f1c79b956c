#pragma once
// A helper program started with fork and exec, its standard output kept. The
// tests use this instead of QProcess: QProcess starts children vfork-style, and
// ThreadSanitizer then loses track of every mutex in the test (false races).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace qv::test {

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();  // kills a child still running and reaps it

  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // False when the program could not be started.
  bool start(const QString& program, const QStringList& args);
  // True once the child has exited (within `timeoutMs`); its output is read meanwhile.
  bool waitForFinished(int timeoutMs);
  void kill();

  int exitCode() const { return exitCode_; }
  const QByteArray& standardOutput() const { return output_; }

 private:
  void drainOutput();

  pid_t pid_ = -1;
  int outputFd_ = -1;
  QByteArray output_;
  int exitCode_ = -1;
};

}  // namespace qv::test
