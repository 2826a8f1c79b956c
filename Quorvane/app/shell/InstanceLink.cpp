#include "app/shell/InstanceLink.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace qv {

namespace {

constexpr int answerTimeoutMs = 5000;
const QByteArray answerOk = QByteArrayLiteral("ok\n");

bool isQuorvaneLink(const QString& argument) {
  return argument.startsWith(QStringLiteral("quorvane:"), Qt::CaseInsensitive);
}

// A file descriptor closed when it goes out of scope.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

bool writeAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// Reads until the peer closes, the answer is complete or time runs out.
QByteArray readAnswer(int fd) {
  QByteArray answer;
  char buffer[16];
  while (answer.size() < answerOk.size()) {
    pollfd polled{fd, POLLIN, 0};
    const int ready = ::poll(&polled, 1, answerTimeoutMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    answer.append(buffer, n);
  }
  return answer;
}

bool socketAddress(const QString& socketPath, sockaddr_un& address) {
  const QByteArray path = QFile::encodeName(socketPath);
  address = {};
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path)) return false;
  std::copy(path.begin(), path.end(), address.sun_path);
  return true;
}

bool someoneListens(const sockaddr_un& address) {
  const Descriptor probe{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  return probe.fd >= 0 && (::connect(probe.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
                           errno != ECONNREFUSED);
}

}  // namespace

QString instanceSocketPath() {
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  // Without the variable Qt makes a private folder of its own in /tmp.
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return QDir(folder).filePath(QStringLiteral("quorvane.socket"));
}

QStringList linksInArguments(const QStringList& arguments) {
  QStringList links;
  for (const QString& argument : arguments)
    if (isQuorvaneLink(argument) && !argument.contains(QLatin1Char('\n')) && !argument.contains(QLatin1Char('\r')))
      links.append(argument);
  return links;
}

HandOver handToRunningInstance(const QString& socketPath, const QStringList& links) {
  sockaddr_un address{};
  if (!socketAddress(socketPath, address)) return HandOver::noInstance;
  const Descriptor socket{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  if (socket.fd < 0) return HandOver::noInstance;
  if (::connect(socket.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    return errno == EACCES || errno == EPERM ? HandOver::refused : HandOver::noInstance;

  QByteArray message;
  for (const QString& link : links) message += link.toUtf8() + '\n';
  message += '\n';
  if (!writeAll(socket.fd, message)) return HandOver::refused;
  return readAnswer(socket.fd) == answerOk ? HandOver::handedOver : HandOver::refused;
}

namespace {

int openSpare() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }

constexpr int retryAcceptMs = 1000;

}  // namespace

InstanceServer::InstanceServer(QObject* parent) : QObject(parent), spare_(openSpare()) {}

InstanceServer::~InstanceServer() {
  while (!open_.empty()) delete open_.front();  // each leaves the list as it goes
  delete notifier_;
  if (listener_ >= 0) ::close(listener_);
  if (spare_ >= 0) ::close(spare_);
  if (path_.isEmpty()) return;
  // Only our own socket file: a later application may have taken the name.
  const QByteArray path = QFile::encodeName(path_);
  struct stat now {};
  if (::stat(path.constData(), &now) == 0 && now.st_dev == boundFile_.first && now.st_ino == boundFile_.second)
    ::unlink(path.constData());
}

bool InstanceServer::listen(const QString& socketPath) {
  // bind(2) itself, rather than QLocalServer's name-based listen: that one
  // renames its socket over whatever file is there, which would silently take
  // the place of a running application. Its accept also closes the server (and
  // removes the file) on the first failure, such as running out of descriptors.
  sockaddr_un address{};
  if (listener_ >= 0 || !socketAddress(socketPath, address)) return false;
  Descriptor socket{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
  if (socket.fd < 0) return false;
  const auto bindIt = [&] { return ::bind(socket.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0; };
  if (!bindIt()) {
    if (errno != EADDRINUSE || someoneListens(address)) return false;
    // A leftover of an application that ended without removing it.
    ::unlink(address.sun_path);
    if (!bindIt()) return false;
  }
  ::chmod(address.sun_path, 0600);
  struct stat bound {};
  ::stat(address.sun_path, &bound);
  if (::listen(socket.fd, SOMAXCONN) != 0) {
    ::unlink(address.sun_path);
    return false;
  }
  listener_ = socket.fd;
  socket.fd = -1;  // ours for good now
  notifier_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &InstanceServer::accept);
  path_ = socketPath;
  boundFile_ = {bound.st_dev, bound.st_ino};
  return true;
}

void InstanceServer::accept() {
  for (;;) {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd >= 0) {
      take(fd);
      continue;
    }
    if (errno == EINTR || errno == ECONNABORTED) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return;
    // Out of descriptors (or memory): the socket stays; the peer waiting is turned away.
    if ((errno == EMFILE || errno == ENFILE) && turnOneAway()) continue;
    return pauseAccepting();
  }
}

bool InstanceServer::turnOneAway() {
  if (spare_ < 0) return false;
  ::close(spare_);
  const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd >= 0) ::close(fd);
  spare_ = openSpare();
  return fd >= 0;
}

void InstanceServer::pauseAccepting() {
  // Level-triggered: left on, the notifier would fire again at once, forever.
  notifier_->setEnabled(false);
  QTimer::singleShot(retryAcceptMs, this, [this] {
    if (spare_ < 0) spare_ = openSpare();
    notifier_->setEnabled(true);
    accept();
  });
}

void InstanceServer::take(int fd) {
  ucred peer{};
  socklen_t length = sizeof peer;
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != geteuid()) {
    ::close(fd);
    emit peerRefused(unsigned(peer.uid));
    return;
  }
  auto* socket = new QLocalSocket(this);
  if (!socket->setSocketDescriptor(fd)) {
    ::close(fd);
    delete socket;
    return;
  }
  socket->setReadBufferSize(maxMessageBytes + 1);
  open_.push_back(socket);
  connect(socket, &QObject::destroyed, this,
          [this, socket] { open_.erase(std::remove(open_.begin(), open_.end(), socket), open_.end()); });
  connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
  connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  QTimer::singleShot(silenceLimit, socket, [socket] {
    socket->abort();
    socket->deleteLater();
  });
  while (open_.size() > maxOpenConnections) {
    QLocalSocket* oldest = open_.front();
    open_.pop_front();
    oldest->abort();
    oldest->deleteLater();
  }
  read(socket);
}

void InstanceServer::read(QLocalSocket* socket) {
  // The message stays in the socket's buffer until it is complete.
  const QByteArray pending = socket->peek(maxMessageBytes + 1);
  if (pending.size() > maxMessageBytes) {
    socket->abort();
    socket->deleteLater();
    return;
  }
  const qsizetype end = pending.startsWith('\n') ? 0 : pending.indexOf("\n\n");
  if (end < 0) return;
  socket->read(end + (end == 0 ? 1 : 2));
  QStringList links;
  for (const QByteArray& line : pending.left(end).split('\n'))
    if (!line.isEmpty()) links.append(QString::fromUtf8(line));
  socket->write(answerOk);
  socket->flush();
  socket->disconnectFromServer();
  emit linksArrived(links);
}

}  // namespace qv
