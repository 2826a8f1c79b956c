#pragma once
// One running application per user. A later launch hands its links (or, with no
// link, a request to show the main window) to the running one over a local
// socket in $XDG_RUNTIME_DIR and exits; the socket accepts only peers of the
// same user (SO_PEERCRED).
//
// Wire form: each link on its own line, then an empty line; the running
// application answers "ok\n" once it has taken them.
//
// Nothing a peer of the same user does takes the socket away: a connection that
// has not said its piece within a few seconds is closed, only a few are kept
// open at once (the oldest goes for a new one), and when the program runs out
// of descriptors a connection is turned away rather than the socket closed.

#include <QObject>
#include <QStringList>

#include <chrono>
#include <deque>
#include <sys/types.h>
#include <utility>

class QLocalSocket;
class QSocketNotifier;

namespace qv {

// The socket's path: "quorvane.socket" in the user's runtime folder.
QString instanceSocketPath();

// The arguments that are links of the scheme "quorvane", in order. A link
// holding a line break can't travel on one line and is dropped.
QStringList linksInArguments(const QStringList& arguments);

enum class HandOver {
  handedOver,  // a running application took the links
  refused,     // one answers at the socket but did not take them
  noInstance,  // nothing listens there
};

// Blocking; waits at most a few seconds for the answer. Any thread.
HandOver handToRunningInstance(const QString& socketPath, const QStringList& links);

// Listens for later launches. Main thread; its signals come on the main thread.
class InstanceServer : public QObject {
  Q_OBJECT
 public:
  explicit InstanceServer(QObject* parent = nullptr);
  ~InstanceServer() override;

  // Takes the socket over; a file left by an application that is gone is
  // replaced. False when another application listens there (or the folder
  // can't hold a socket).
  bool listen(const QString& socketPath);

  // Longest message a launch may send; a longer one is dropped unanswered.
  static constexpr qsizetype maxMessageBytes = 64 * 1024;
  // A launch says its piece at once; a connection silent this long is closed.
  static constexpr std::chrono::milliseconds silenceLimit{3000};
  // Connections kept open at once.
  static constexpr size_t maxOpenConnections = 32;

 signals:
  // The links of one launch, in its order; empty: show the main window.
  void linksArrived(const QStringList& links);
  // A connection from another user was closed unread.
  void peerRefused(unsigned uid);

 private:
  void accept();
  bool turnOneAway();
  void pauseAccepting();
  void take(int fd);
  void read(QLocalSocket* socket);

  int listener_ = -1;
  int spare_ = -1;  // given up to accept (and close) one peer when descriptors run out
  QSocketNotifier* notifier_ = nullptr;
  std::deque<QLocalSocket*> open_;  // oldest first
  QString path_;
  std::pair<dev_t, ino_t> boundFile_{};  // the socket file we made
};

}  // namespace qv
