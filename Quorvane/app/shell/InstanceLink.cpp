#include "app/shell/InstanceLink.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <cerrno>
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

InstanceServer::InstanceServer(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
  connect(server_, &QLocalServer::newConnection, this, &InstanceServer::accept);
}

InstanceServer::~InstanceServer() {
  server_->close();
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
  // the place of a running application.
  sockaddr_un address{};
  if (!socketAddress(socketPath, address)) return false;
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
  if (::listen(socket.fd, SOMAXCONN) != 0 || !server_->listen(qintptr(socket.fd))) {
    ::unlink(address.sun_path);
    return false;
  }
  socket.fd = -1;  // the server's now
  path_ = socketPath;
  boundFile_ = {bound.st_dev, bound.st_ino};
  return true;
}

void InstanceServer::accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    ucred peer{};
    socklen_t length = sizeof peer;
    const int fd = int(socket->socketDescriptor());
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != geteuid()) {
      socket->abort();
      socket->deleteLater();
      emit peerRefused(unsigned(peer.uid));
      continue;
    }
    socket->setReadBufferSize(maxMessageBytes + 1);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    read(socket);
  }
}

void InstanceServer::read(QLocalSocket* socket) {
  // The message stays in the socket's buffer until it is complete.
  const QByteArray pending = socket->peek(maxMessageBytes + 1);
  if (pending.size() > maxMessageBytes) {
    socket->abort();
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
