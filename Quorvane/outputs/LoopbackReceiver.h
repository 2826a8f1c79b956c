#pragma once
// Catches the browser's redirect at the end of a sign-in: listens on 127.0.0.1
// on a port the system picks, answers every HTTP request with one small page
// saying whether sign-in worked, and hands the query of the first redirect that
// carries one to the waiting caller. A redirect that comes before the caller
// waits is kept for it. One receiver serves one sign-in attempt.
//
// Thread: main (Qt's event loop); the completion of `waitForRedirect` runs
// there too, from the event loop, once.

#include "platform/ServiceOutcome.h"

#include <QObject>
#include <QTcpServer>
#include <QTimer>

#include <map>
#include <optional>

class QTcpSocket;

namespace qv {

using RedirectParameters = std::map<QString, QString>;

class LoopbackReceiver : public QObject {
  Q_OBJECT
 public:
  explicit LoopbackReceiver(QObject* parent = nullptr);
  ~LoopbackReceiver() override;

  // Starts listening; the port, or the listener's error.
  ServiceOutcome<quint16> start();

  // Delivers the first redirect with a query, or "Sign-in timed out." after
  // `timeoutSeconds`. Either way the listener is closed afterwards.
  void waitForRedirect(double timeoutSeconds, Completion<RedirectParameters> completion);

  bool isListening() const { return server_.isListening(); }

  // What a request's first line asks for: its query items (the last of a
  // repeated name wins; an item without "=" has an empty value).
  static RedirectParameters parametersOf(const QByteArray& request);
  // The whole HTTP answer for a request with these parameters.
  static QByteArray responseFor(const RedirectParameters& parameters);

 private:
  void serve(QTcpSocket* socket);
  void deliver(const RedirectParameters& parameters);
  void finish(ServiceOutcome<RedirectParameters> result);

  QTcpServer server_;
  QTimer timeout_;
  Completion<RedirectParameters> waiter_;
  std::optional<RedirectParameters> early_;  // came before anyone waited
  bool done_ = false;
};

}  // namespace qv
