#pragma once
// SIGTERM and SIGINT as a quit command: the session or a terminal asks the
// application to end, and it ends the way the quit command does (a take being
// recorded is saved first). A second signal while that runs changes nothing.

#include <QObject>

class QSocketNotifier;

namespace qv {

class QuitSignal : public QObject {
  Q_OBJECT
 public:
  // One per process; installs the handlers. Main thread.
  explicit QuitSignal(QObject* parent = nullptr);
  ~QuitSignal() override;

 signals:
  // On the main thread, after one or more signals arrived.
  void quitRequested();

 private:
  QSocketNotifier* notifier_;
};

}  // namespace qv
