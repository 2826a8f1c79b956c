// The single-instance hand-over on a real local socket: links reach the running
// application in order, a launch without links asks for the window, a file
// left by a dead application is taken over, and what isn't a launch's message
// is dropped unanswered.

#include "app/shell/InstanceLink.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <vector>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qv {
namespace {

// Runs the hand-over off the main thread while the event loop serves the server.
HandOver handOverServed(const QString& path, const QStringList& links) {
  auto result = std::async(std::launch::async, [&] { return handToRunningInstance(path, links); });
  while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  QCoreApplication::processEvents();
  return result.get();
}

// A connected raw socket to `path`; -1 on failure.
int connectTo(const QString& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray bytes = path.toLocal8Bit();
  std::copy(bytes.begin(), bytes.end(), address.sun_path);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

class InstanceLinkTest : public ::testing::Test {
 protected:
  QString path() const { return dir_.filePath(QStringLiteral("quorvane.socket")); }
  QTemporaryDir dir_;
};

TEST(InstanceLinks, OnlyLinksOfTheSchemeThatFitOnALineAreHandedOn) {
  const QStringList arguments = {"-platform",          "xcb",          "quorvane://scene/2", "https://example.com",
                                 "QUORVANE://record",  "quorvane:x\ny", "quorvane-not:1",    "quorvane:camera"};
  EXPECT_EQ(linksInArguments(arguments), QStringList({"quorvane://scene/2", "QUORVANE://record", "quorvane:camera"}));
}

TEST(InstanceLinks, TheSocketLivesInTheRuntimeFolder) {
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", "/run/user/4242");
  EXPECT_EQ(instanceSocketPath(), QStringLiteral("/run/user/4242/quorvane.socket"));
  qputenv("XDG_RUNTIME_DIR", saved);
}

TEST_F(InstanceLinkTest, NothingListeningMeansNoInstance) {
  EXPECT_EQ(handToRunningInstance(path(), {"quorvane://scene/2"}), HandOver::noInstance);
}

TEST_F(InstanceLinkTest, LinksArriveOnceInTheirOrderAndNoLinkAsksForTheWindow) {
  InstanceServer server;
  ASSERT_TRUE(server.listen(path()));
  QSignalSpy arrived(&server, &InstanceServer::linksArrived);

  const QStringList cases[] = {{"quorvane://scene/2"}, {"quorvane://camera", "quorvane://scene/1"}, {}};
  for (const QStringList& links : cases) {
    arrived.clear();
    EXPECT_EQ(handOverServed(path(), links), HandOver::handedOver);
    ASSERT_EQ(arrived.size(), 1) << links.join(' ').toStdString();
    EXPECT_EQ(arrived.first().first().toStringList(), links);
  }
  // Only the socket's owner may connect through the file system.
  EXPECT_EQ(QFileInfo(path()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
            QFileDevice::Permissions());
}

TEST_F(InstanceLinkTest, ASecondServerDoesNotTakeTheSocketAndALeftoverFileIsTakenOver) {
  {
    InstanceServer first;
    ASSERT_TRUE(first.listen(path()));
    InstanceServer second;
    EXPECT_FALSE(second.listen(path()));
    QSignalSpy arrived(&first, &InstanceServer::linksArrived);
    EXPECT_EQ(handOverServed(path(), {"quorvane://scene/3"}), HandOver::handedOver);
    EXPECT_EQ(arrived.size(), 1);
  }
  // A socket file nobody listens on, as a crashed application leaves it.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray bytes = path().toLocal8Bit();
  std::copy(bytes.begin(), bytes.end(), address.sun_path);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  ASSERT_TRUE(QFileInfo::exists(path()));
  EXPECT_EQ(handToRunningInstance(path(), {"quorvane://scene/1"}), HandOver::noInstance);

  InstanceServer later;
  ASSERT_TRUE(later.listen(path()));
  QSignalSpy arrived(&later, &InstanceServer::linksArrived);
  EXPECT_EQ(handOverServed(path(), {"quorvane://scene/1"}), HandOver::handedOver);
  EXPECT_EQ(arrived.size(), 1);
}

TEST_F(InstanceLinkTest, AnOversizedMessageIsDroppedUnanswered) {
  InstanceServer server;
  ASSERT_TRUE(server.listen(path()));
  QSignalSpy arrived(&server, &InstanceServer::linksArrived);
  const int fd = connectTo(path());
  ASSERT_GE(fd, 0);
  // No end of message, and more than a launch may send.
  const QByteArray flood(InstanceServer::maxMessageBytes + 4096, 'q');
  auto writer = std::async(std::launch::async, [&] {
    qsizetype done = 0;
    while (done < flood.size()) {
      const ssize_t n = ::send(fd, flood.constData() + done, size_t(flood.size() - done), MSG_NOSIGNAL);
      if (n <= 0) break;
      done += n;
    }
    ::shutdown(fd, SHUT_WR);
    char answer[8];
    return ::recv(fd, answer, sizeof answer, 0);
  });
  while (writer.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_LE(writer.get(), 0);  // closed without "ok"
  ::close(fd);
  QCoreApplication::processEvents();
  EXPECT_EQ(arrived.size(), 0);
  // The server still serves the next launch.
  EXPECT_EQ(handOverServed(path(), {"quorvane://scene/1"}), HandOver::handedOver);
  EXPECT_EQ(arrived.size(), 1);
}

// Whether the server has closed its end of `fd` (a read sees the end).
bool closedByServer(int fd) {
  char byte;
  return ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
}

TEST_F(InstanceLinkTest, SilentConnectionsAreClosedAndOnlyAFewAreKept) {
  InstanceServer server;
  ASSERT_TRUE(server.listen(path()));
  QSignalSpy arrived(&server, &InstanceServer::linksArrived);
  std::vector<int> silent;
  for (size_t i = 0; i < InstanceServer::maxOpenConnections + 8; ++i) silent.push_back(connectTo(path()));
  ASSERT_TRUE(std::all_of(silent.begin(), silent.end(), [](int fd) { return fd >= 0; }));
  // The oldest go as soon as there are too many.
  ASSERT_TRUE(qv::test::pollUntil([&] { return closedByServer(silent[7]); }));
  EXPECT_TRUE(closedByServer(silent[0]));
  EXPECT_FALSE(closedByServer(silent.back()));
  // A launch is served among them.
  EXPECT_EQ(handOverServed(path(), {"quorvane://scene/2"}), HandOver::handedOver);
  ASSERT_EQ(arrived.size(), 1);
  // The rest are closed once they have said nothing for the limit.
  EXPECT_TRUE(qv::test::pollUntil([&] { return closedByServer(silent.back()); }, InstanceServer::silenceLimit * 3));
  for (const int fd : silent) ::close(fd);
}

TEST_F(InstanceLinkTest, AConnectionFromAnotherUserIsRefusedUnread) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to connect as another user";
  InstanceServer server;
  ASSERT_TRUE(server.listen(path()));
  QSignalSpy arrived(&server, &InstanceServer::linksArrived);
  QSignalSpy refused(&server, &InstanceServer::peerRefused);
  // Let the other user through the file system, so only the peer check stands.
  ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0711), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0666), 0);

  const QString socketPath = path();
  auto other = std::async(std::launch::async, [socketPath] {
    const pid_t pid = ::fork();
    if (pid == 0) {
      // "nobody"
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
      ::_exit(handToRunningInstance(socketPath, {"quorvane://camera"}) == HandOver::refused ? 0 : 1);
    }
    int status = -1;
    ::waitpid(pid, &status, 0);
    return status;
  });
  while (other.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  const int status = other.get();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  QCoreApplication::processEvents();
  EXPECT_EQ(arrived.size(), 0);
  ASSERT_EQ(refused.size(), 1);
  EXPECT_EQ(refused.first().first().toUInt(), 65534u);
}

}  // namespace
}  // namespace qv
