/*
 * Runs a one-shot HTTP listener for a sign-in redirect. start() must come first to give the port;
 * each connection then goes through serve(), which parses the request, answers it and passes any
 * query to deliver(). The result waits in early_ until waitForRedirect() supplies a completion, or
 * goes straight to finish(). Redirect, timeout and early result all end in finish(), where done_
 * lets only the first through.
 */
#include "outputs/LoopbackReceiver.h"

#include "platform/Localization.h"

#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace qv {

namespace {
constexpr qint64 kMostRead = 16384;
constexpr int kIdleConnectionMs = 10'000;  // a connection that never sends is closed
}  // namespace

LoopbackReceiver::LoopbackReceiver(QObject* parent) : QObject(parent) {
  timeout_.setSingleShot(true);
  connect(&timeout_, &QTimer::timeout, this,
          [this] { finish(ServiceError{localized(QStringLiteral("Sign-in timed out."))}); });
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) serve(socket);
  });
}

LoopbackReceiver::~LoopbackReceiver() = default;

ServiceOutcome<quint16> LoopbackReceiver::start() {
  // Port 0 lets the system choose a free one, which is read back after listening succeeds.
  if (!server_.listen(QHostAddress(QHostAddress::LocalHost), 0)) return ServiceError{server_.errorString()};
  return server_.serverPort();
}

void LoopbackReceiver::waitForRedirect(double timeoutSeconds, Completion<RedirectParameters> completion) {
  if (done_) return;
  waiter_ = std::move(completion);
  if (early_) {
    // Answer from the event loop, never from inside this call.
    QMetaObject::invokeMethod(this, [this] { finish(*early_); },
                              Qt::QueuedConnection);
    return;
  }
  // A negative time becomes 0 and the upper bound is one day, 86,400,000 ms, which fits the int
  // the timer takes.
  const double ms = std::clamp(timeoutSeconds * 1000.0, 0.0, 24.0 * 3600 * 1000);
  timeout_.start(int(ms));
}

RedirectParameters LoopbackReceiver::parametersOf(const QByteArray& request) {
  const QString text = QString::fromUtf8(request);
  // Bytes that aren't valid UTF-8 decode to the replacement character, so such a request counts as
  // having no parameters.
  if (text.contains(QChar::ReplacementCharacter)) return {};
  const QString line = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).value(0);
  const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (parts.size() < 2) return {};
  // The request line holds only a path, so a host is put in front to make a full URL. "GET
  // /?code=abc&state=x HTTP/1.1" gives code = abc and state = x; "/favicon.ico" gives an empty
  // map.
  const QUrl url(QStringLiteral("http://127.0.0.1") + parts[1], QUrl::StrictMode);
  if (!url.isValid()) return {};
  RedirectParameters out;
  for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) out[name] = value;
  return out;
}

QByteArray LoopbackReceiver::responseFor(const RedirectParameters& parameters) {
  // Only the heading depends on the code. A redirect carrying just an error shows the other
  // heading but is still delivered to the caller.
  const bool signedIn = !parameters.empty() && parameters.count(QStringLiteral("code"));
  const QString heading = signedIn ? QStringLiteral(QV_TEXT("You're signed in to YouTube")) : QStringLiteral(QV_TEXT("Sign-in didn't finish"));
  const QString page =
      QStringLiteral("<html><body style=\"font-family:-apple-system;background:#0E1116;color:#E6EAF0;display:flex;"
                     "align-items:center;justify-content:center;height:100vh;margin:0\"><div style=\"text-align:center\">"
                     "<h2>") +
      localized(heading) + QStringLiteral("</h2><p>") +
      localized(QStringLiteral("You can close this tab and go back to Quorvane.")) +
      QStringLiteral("</p></div></body></html>");
  // Encoded before measuring, because Content-Length counts bytes and localized text may hold
  // characters of several bytes.
  const QByteArray body = page.toUtf8();
  return QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: ") +
         QByteArray::number(body.size()) + QByteArrayLiteral("\r\nConnection: close\r\n\r\n") + body;
}

void LoopbackReceiver::serve(QTcpSocket* socket) {
  // Not a child of the receiver: a sign-in that ends drops the receiver at once,
  // and the browser must still get the whole page. Each connection goes when
  // it closes, or after a while when it never says anything.
  socket->setParent(nullptr);
  // The timer belongs to the socket and the cleanup handlers use the socket as context, so they
  // keep working after the receiver is gone.
  auto* idle = new QTimer(socket);
  idle->setSingleShot(true);
  connect(idle, &QTimer::timeout, socket, [socket] {
    socket->abort();
    socket->deleteLater();
  });
  idle->start(kIdleConnectionMs);
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  connect(socket, &QTcpSocket::errorOccurred, socket, [socket] { socket->deleteLater(); });
  // Only the first chunk of a request is read: the request line is all we need.
  connect(socket, &QTcpSocket::readyRead, this, [this, socket, idle] {
    // More data may arrive before the socket closes; the mark keeps it from being answered twice.
    if (socket->property("answered").toBool()) return;
    socket->setProperty("answered", true);
    idle->stop();
    const RedirectParameters parameters = parametersOf(socket->read(kMostRead));
    socket->write(responseFor(parameters));
    socket->disconnectFromHost();  // after the answer has been written
    // Requests without a query, such as one for an icon, get the page but don't use up the single
    // result.
    if (!parameters.empty()) deliver(parameters);
  });
}

void LoopbackReceiver::deliver(const RedirectParameters& parameters) {
  if (done_) return;
  if (!waiter_) {
    if (!early_) early_ = parameters;  // the first one counts
    return;
  }
  finish(parameters);
}

void LoopbackReceiver::finish(ServiceOutcome<RedirectParameters> result) {
  // Without a waiter nothing is marked done, so the receiver can still deliver later.
  if (done_ || !waiter_) return;
  done_ = true;
  timeout_.stop();
  server_.close();
  // Moved out and called last, since the completion may destroy the receiver; no member is touched
  // after it.
  auto waiter = std::move(waiter_);
  waiter_ = nullptr;
  waiter(std::move(result));
}

}  // namespace qv
