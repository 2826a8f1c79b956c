#pragma once
// A take folder in a temporary place and the settings of a small, quick take.

#include "model/StudioSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace qv::test {

class TakeFolder {
 public:
  QString path() const { return dir_.filePath(QStringLiteral("Project/Take 1")); }
  QString file(const QString& name) const { return QDir(path()).filePath(name); }
  bool exists(const QString& name) const { return QFile::exists(file(name)); }

 private:
  QTemporaryDir dir_;
};

// Quality is the short side: 36 gives a 64 × 36 program at 16:9.
inline StudioSettings takeSettings(int64_t quality = 36, bool systemAudio = true) {
  StudioSettings s;
  s.quality = quality;
  s.fps = 30;
  s.captureSystemAudio = systemAudio;
  return s;
}

}  // namespace qv::test
