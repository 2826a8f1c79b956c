// Revealing a file in the file manager over a session bus of the test's own: the
// file-manager interface receives the file's address; without anyone answering on
// the bus, or without a bus, the file's folder is opened instead.
#include "platform/FileManagerReveal.h"

#include "support/FileManagerPeer.h"
#include "support/TestSupport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <vector>

namespace qv {
namespace {

// A private session bus daemon, stopped with the fixture.
class FileManagerRevealTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    const QString socket = dir_.filePath(QStringLiteral("bus"));
    const QString pidFile = dir_.filePath(QStringLiteral("bus.pid"));
    ASSERT_TRUE(test::runProgram({QStringLiteral("sh"), QStringLiteral("-c"),
                                  QStringLiteral("exec dbus-daemon --session --fork --nopidfile "
                                                 "--address=unix:path=\"$0\" --print-pid > \"$1\""),
                                  socket, pidFile}));
    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    daemon_ = pid.readAll().trimmed().toInt();
    ASSERT_GT(daemon_, 0);
    address_ = QStringLiteral("unix:path=") + socket;
    ASSERT_TRUE(test::pollUntil([&] { return QFile::exists(socket); }));
    file_ = dir_.filePath(QStringLiteral("Take 2/program.mov"));
  }
  void TearDown() override {
    for (const QString& name : {QStringLiteral("caller"), QStringLiteral("peer")})
      QDBusConnection::disconnectFromBus(name);
    if (daemon_ > 0) ::kill(daemon_, SIGTERM);
  }

  QDBusConnection connect(const QString& name) { return QDBusConnection::connectToBus(address_, name); }

  QTemporaryDir dir_;
  pid_t daemon_ = 0;
  QString address_;
  QString file_;
};

TEST_F(FileManagerRevealTest, TheFileManagerOnTheBusIsAskedToShowTheFile) {
  test::FileManagerPeer peer;
  QDBusConnection peerBus = connect(QStringLiteral("peer"));
  ASSERT_TRUE(peerBus.isConnected());
  ASSERT_TRUE(peerBus.registerVirtualObject(QStringLiteral("/org/freedesktop/FileManager1"), &peer));
  ASSERT_TRUE(peerBus.registerService(QStringLiteral("org.freedesktop.FileManager1")));

  std::vector<QUrl> opened;
  // The take's movie need not exist: the request is made all the same.
  revealInFileManager(
      file_, [&](const QUrl& url) { opened.push_back(url); }, connect(QStringLiteral("caller")));
  ASSERT_TRUE(test::pollUntil([&] { return !peer.calls.empty(); }));
  const QList<QVariant> arguments = peer.calls.front().arguments();
  ASSERT_EQ(arguments.size(), 2);
  EXPECT_EQ(arguments[0].toStringList(), QStringList{QUrl::fromLocalFile(file_).toString()});
  EXPECT_EQ(arguments[1].toString(), QString());
  // The answer came back without error: nothing else is opened.
  test::pollUntil([] { return false; }, std::chrono::milliseconds(200));
  EXPECT_TRUE(opened.empty());
  peerBus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
}

TEST_F(FileManagerRevealTest, WithoutAFileManagerOnTheBusTheFolderOpens) {
  std::vector<QUrl> opened;
  revealInFileManager(
      file_, [&](const QUrl& url) { opened.push_back(url); }, connect(QStringLiteral("caller")));
  ASSERT_TRUE(test::pollUntil([&] { return !opened.empty(); }));
  EXPECT_EQ(opened, std::vector<QUrl>{QUrl::fromLocalFile(dir_.filePath(QStringLiteral("Take 2")))});
}

TEST(FileManagerReveal, WithoutABusTheFolderOpensAtOnce) {
  QTemporaryDir dir;
  std::vector<QUrl> opened;
  revealInFileManager(
      dir.filePath(QStringLiteral("Take 1/program.mov")), [&](const QUrl& url) { opened.push_back(url); },
      QDBusConnection(QStringLiteral("none")));
  EXPECT_EQ(opened, std::vector<QUrl>{QUrl::fromLocalFile(dir.filePath(QStringLiteral("Take 1")))});
}

}  // namespace
}  // namespace qv
