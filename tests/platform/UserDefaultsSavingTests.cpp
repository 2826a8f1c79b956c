// When the defaults reach their file: a change waits a moment for more, so a
// burst of changes is one write of the last values, and no change is lost when
// the store goes, is synced, or another store opens the same file meanwhile.
#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

namespace qv {
namespace {

const QString kKey = QStringLiteral("inspector.zoom");

QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The stored line of `value` under kKey, as the INI file holds it.
QByteArray line(int value) { return "inspector.zoom=" + QByteArray::number(value) + "\n"; }

// Every way a store meets the disk, each from a burst of 300 changes on the main thread.
TEST(UserDefaultsSaving, ABurstOfChangesEndsWithItsLastValueOnDiskWhicheverWayTheStoreMeetsTheDisk) {
  const struct {
    const char* name;
    // Ends the burst; `path` must hold the last value afterwards.
    std::function<void(std::unique_ptr<UserDefaults>&, const QString& path)> end;
  } cases[] = {
      {"the event loop runs on", [](std::unique_ptr<UserDefaults>&, const QString& path) {
         EXPECT_TRUE(test::pollUntil([&] { return contents(path).contains(line(299)); }, std::chrono::seconds(10)));
       }},
      {"sync", [](std::unique_ptr<UserDefaults>& d, const QString&) { d->sync(); }},
      {"the store goes at once", [](std::unique_ptr<UserDefaults>& d, const QString&) { d.reset(); }},
      {"another store opens the file",
       [](std::unique_ptr<UserDefaults>&, const QString& path) {
         UserDefaults second(path);
         EXPECT_EQ(second.integer(kKey), 299) << "the second store read an old file";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quorvane.conf"));
    auto defaults = std::make_unique<UserDefaults>(path);
    defaults->setString(QStringLiteral("appearance.mode"), QStringLiteral("dark"));
    for (int i = 0; i < 300; ++i) defaults->setInteger(kKey, i);
    // Nothing touches the disk while the changes come.
    EXPECT_FALSE(QFileInfo::exists(path)) << "a change was written at once";
    EXPECT_EQ(defaults->integer(kKey), 299) << "reads see the latest value at once";
    c.end(defaults, path);
    const QByteArray file = contents(path);
    EXPECT_TRUE(file.contains(line(299))) << file.toStdString();
    EXPECT_TRUE(file.contains("appearance.mode=dark")) << file.toStdString();
    EXPECT_EQ(UserDefaults(path).integer(kKey), 299);
  }
}

// A burst waits one delay from its first change, not from its last: a long drag
// still reaches the disk while it goes on.
TEST(UserDefaultsSaving, ChangesThatNeverStopStillReachTheDiskAsTheyGo) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Quorvane.conf"));
  UserDefaults defaults(path);
  QElapsedTimer since;
  since.start();
  int value = 0;
  bool seenOnDisk = false;
  while (since.elapsed() < 20 * UserDefaults::saveDelayMs && !seenOnDisk) {
    defaults.setInteger(kKey, ++value);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    seenOnDisk = contents(path).contains("inspector.zoom=");
  }
  EXPECT_TRUE(seenOnDisk) << "nothing written during " << since.elapsed() << " ms of changes";
}

// A change from another thread is written by the store's own thread's timer.
TEST(UserDefaultsSaving, AChangeFromAnotherThreadIsWrittenToo) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Quorvane.conf"));
  UserDefaults defaults(path);
  std::thread other([&] {
    for (int i = 0; i <= 40; ++i) defaults.setInteger(kKey, i);
  });
  other.join();
  EXPECT_TRUE(test::pollUntil([&] { return contents(path).contains(line(40)); }, std::chrono::seconds(10)))
      << contents(path).toStdString();
}

// Removing a key is a change like any other; a key another program wrote to the
// file meanwhile is kept, as it was when the file was synced in place.
TEST(UserDefaultsSaving, ARemovalIsWrittenAndKeysWrittenByOthersStay) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Quorvane.conf"));
  UserDefaults defaults(path);
  defaults.setInteger(kKey, 7);
  defaults.setString(QStringLiteral("projectName"), QStringLiteral("Keynote"));
  defaults.sync();
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("other.key=kept\n");
  }
  defaults.remove(kKey);
  defaults.sync();
  const QByteArray file = contents(path);
  EXPECT_FALSE(file.contains("inspector.zoom")) << file.toStdString();
  EXPECT_TRUE(file.contains("projectName=Keynote")) << file.toStdString();
  EXPECT_TRUE(file.contains("other.key=kept")) << file.toStdString();
}

}  // namespace
}  // namespace qv
