#pragma once
// The folders the library listens to. A library of thousands of takes watches
// thousands of folders, and each costs a call into the kernel: they are added a
// slice at a time between events, the shallowest (the projects) first, so
// showing the page never waits on them.
//
// Thread: main; `changed` runs there.

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>

namespace qv {

class FolderWatch : public QObject {
  Q_OBJECT
 public:
  static constexpr int sliceSize = 200;

  explicit FolderWatch(QObject* parent = nullptr);

  // From now on watches exactly `folders`: those no longer wanted at once,
  // the new ones over the next turns of the event loop.
  void watch(const QStringList& folders);
  QStringList watched() const { return watcher_.directories(); }
  // Whether every wanted folder is watched by now.
  bool settled() const { return pending_.isEmpty(); }

 signals:
  // A watched folder's entries changed.
  void changed();

 private:
  void addSlice();

  QFileSystemWatcher watcher_;
  QStringList pending_;  // wanted and not yet watched, shallowest first
  bool sliceDue_ = false;
};

}  // namespace qv
