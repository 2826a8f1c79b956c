// A relaunched instance waits for the one that started it: only one instance
// runs per user, and a new one that found the old one still running would hand
// itself over to it and end, leaving nothing once the old one quits.

#include "app/shell/ApplicationLanguage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <signal.h>

namespace qv {
namespace {

using namespace std::chrono_literals;

// Whether the process runs: not gone and not a zombie.
bool running(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = stat.readAll();
  return line.at(line.lastIndexOf(')') + 2) != 'Z';
}

TEST(RelaunchWait, TheNewInstanceIsToldWhichProcessToWaitFor) {
  QTemporaryDir dir;
  const QString program = dir.filePath(QStringLiteral("quorvane-stand-in"));
  const QString told = program + QStringLiteral(".told");
  {
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$%1\" > \"$0.told\"\n")
                     .arg(QString::fromLatin1(relaunchAfterVariable))
                     .toUtf8());
  }
  QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ASSERT_TRUE(relaunchApplication(program));
  // The quit it asked for is not wanted here.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
  QDeadlineTimer deadline(10000);
  while (QFileInfo(told).size() == 0 && !deadline.hasExpired()) QThread::msleep(10);
  QFile file(told);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray::number(QCoreApplication::applicationPid()));
}

TEST(RelaunchWait, WaitsUntilTheStartingProcessHasEnded) {
  QProcess old;
  old.start(QStringLiteral("sleep"), {QStringLiteral("1")});
  ASSERT_TRUE(old.waitForStarted());
  ASSERT_TRUE(running(old.processId()));
  qputenv(relaunchAfterVariable, QByteArray::number(old.processId()));
  // Nobody collects it meanwhile: its end shows as a zombie, which counts as ended.
  waitForRelaunchingInstance(60s);
  EXPECT_FALSE(running(old.processId())) << "returned while the old instance still ran";
  EXPECT_FALSE(qEnvironmentVariableIsSet(relaunchAfterVariable)) << "a later start of its own must not wait";
  old.waitForFinished(10000);
}

TEST(RelaunchWait, AnOrdinaryStartDoesNotWait) {
  const std::pair<const char*, std::optional<QByteArray>> cases[] = {
      {"no variable", std::nullopt}, {"not a number", "soon"}, {"no process", "0"},
  };
  for (const auto& [name, value] : cases) {
    SCOPED_TRACE(name);
    if (value) qputenv(relaunchAfterVariable, *value);
    else qunsetenv(relaunchAfterVariable);
    // Well short of the limit: nothing was there to wait for.
    QDeadlineTimer limit(120000);
    waitForRelaunchingInstance(120s);
    EXPECT_GT(limit.remainingTime(), 60000) << "waited for nothing";
  }
}

}  // namespace
}  // namespace qv
