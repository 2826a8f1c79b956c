// The window tests' harness tells a crash as a crash: a program that ends by a
// signal while it is being closed is reported with that signal, at once,
// instead of as a window that never closed.

#include "StudioApp.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

TEST(StudioAppHarness, AProgramThatDiesOfASignalIsReportedAsSuch) {
  QTemporaryDir dir;
  const QString crasher = dir.filePath(QStringLiteral("crasher"));
  QFile script(crasher);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write("#!/bin/sh\nkill -SEGV $$\n");
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  StudioApp app({}, {}, {}, crasher);
  const auto until = std::chrono::steady_clock::now() + 30s;
  while (!app.ended() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(10ms);
  std::optional<int> exitCode = 0;
  EXPECT_NONFATAL_FAILURE(exitCode = app.close(), "died of signal 11");
  EXPECT_EQ(exitCode, std::nullopt);
  EXPECT_TRUE(app.ended());
}

}  // namespace
}  // namespace qv::test
