/*
 * Compares the folders asked for with those the watcher holds, drops the surplus in one call and
 * feeds it the rest through addSlice(), which queues itself again until the list is empty.
 */
#include "app/library/FolderWatch.h"

#include <QSet>
#include <QTimer>

#include <algorithm>

namespace qv {

FolderWatch::FolderWatch(QObject* parent) : QObject(parent) {
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FolderWatch::changed);
}

void FolderWatch::watch(const QStringList& folders) {
  const QStringList now = watcher_.directories();
  const QSet<QString> watched(now.cbegin(), now.cend());
  const QSet<QString> wanted(folders.cbegin(), folders.cend());
  if (const QSet<QString> gone = watched - wanted; !gone.isEmpty()) watcher_.removePaths(gone.values());
  pending_ = (wanted - watched).values();
  // A new take shows up in its project's folder: those come before the takes'.
  std::stable_sort(pending_.begin(), pending_.end(), [](const QString& a, const QString& b) {
    const auto depthA = a.count(u'/'), depthB = b.count(u'/');
    return depthA != depthB ? depthA < depthB : a < b;
  });
  addSlice();
}

void FolderWatch::addSlice() {
  sliceDue_ = false;
  if (pending_.isEmpty()) return;
  const qsizetype n = std::min<qsizetype>(sliceSize, pending_.size());
  watcher_.addPaths(pending_.first(n));
  pending_.remove(0, n);
  if (pending_.isEmpty()) return;
  // With 450 new folders the slices are 200, 200 and 50. The flag goes false when the list runs
  // out, so a timer left over from an earlier watch() then does nothing.
  sliceDue_ = true;
  QTimer::singleShot(0, this, [this] {
    if (sliceDue_) addSlice();
  });
}

}  // namespace qv
