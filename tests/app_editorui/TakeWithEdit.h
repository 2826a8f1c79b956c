#pragma once
// A take folder made on disk the way the recorder leaves one, with a saved
// edit: for the editor views' tests and the timeline benchmark alike.

#include "takes/EditDocument.h"
#include "takes/TakeFolders.h"
#include "takes/TakeManifest.h"

#include <QDir>
#include <QFile>

namespace qv::test {

// A take folder at `folder` holding `doc` as its saved edit, and its summary.
inline TakeSummary writeTakeWithEdit(const QString& folder, const EditDocument& doc) {
  QDir().mkpath(folder);
  TakeManifest manifest;
  manifest.createdAt = QDateTime::currentDateTimeUtc();
  manifest.duration = doc.duration;
  QFile take(folder + QStringLiteral("/take.json"));
  if (take.open(QIODevice::WriteOnly)) take.write(manifest.encode());
  take.close();
  if (const auto bytes = doc.encode()) {
    QFile edit(folder + QStringLiteral("/edit.json"));
    if (edit.open(QIODevice::WriteOnly)) edit.write(*bytes);
  }
  TakeSummary summary;
  summary.folder = folder;
  summary.name = QDir(folder).dirName();
  summary.createdAt = manifest.createdAt;
  summary.duration = doc.duration;
  return summary;
}

}  // namespace qv::test
