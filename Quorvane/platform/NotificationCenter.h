#pragma once
// The application's default notification centre: any part of the program posts a
// notification by name (no object, no user info) and observers react to the name.
// Kept in the platform layer so that lower subsystems (the project stores) can post
// what the views observe without depending on them.
//
// Thread: main. post() delivers synchronously to every observer connected at the
// time, on the main thread; posting from another thread is not allowed.

#include <QObject>
#include <QString>

namespace qv {

class NotificationCenter : public QObject {
  Q_OBJECT
 public:
  // The process-wide centre; created on first use and kept until the process ends.
  static NotificationCenter& defaultCenter();

  void post(const QString& name);

 signals:
  void posted(const QString& name);
};

// The notifications posted through the default centre.
namespace notifications {
inline const QString openStudio = QStringLiteral("Quorvane.openStudio");
inline const QString openEditor = QStringLiteral("Quorvane.openEditor");
}  // namespace notifications

}  // namespace qv
