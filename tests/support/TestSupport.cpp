#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <thread>

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace qv::test {

nlohmann::ordered_json parseJson(const std::string& text) {
  auto j = nlohmann::ordered_json::parse(text, nullptr, false);
  EXPECT_FALSE(j.is_discarded()) << "fixture is not JSON: " << text;
  return j;
}

QString sourceDir() { return qEnvironmentVariable("QV_SOURCE_DIR", QStringLiteral(QV_SOURCE_DIR_DEFAULT)); }

bool pollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

bool runProgram(const QStringList& arguments) {
  std::vector<QByteArray> bytes;
  for (const auto& a : arguments) bytes.push_back(a.toLocal8Bit());
  std::vector<char*> argv;
  for (auto& b : bytes) argv.push_back(b.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace qv::test
