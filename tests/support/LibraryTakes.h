#pragma once
// Take folders for the library's tests, written the way the recorder writes
// them: a "take.json" manifest from the recorder's own writer and a
// "program.mov" made by the ffmpeg command line, in colour slots so a picture
// of any frame tells where in the take it was taken.

#include "support/TestSupport.h"
#include "takes/TakeFiles.h"
#include "takes/TakeFolders.h"
#include "takes/TakeManifest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>


namespace qv::test {

// A movie of `seconds` seconds split evenly into one slot per colour (ffmpeg
// colour names or 0xRRGGBB), 320 × 180 at 5 frames a second; `rotate` turns
// it for display. True when ffmpeg made it.
inline bool makeSlotMovie(const QString& path, double seconds, const QStringList& colours, int rotate = 0) {
  QStringList args{"ffmpeg", "-hide_banner", "-loglevel", "error", "-y"};
  QString inputs;
  for (int i = 0; i < colours.size(); ++i) {
    args << "-f" << "lavfi" << "-i"
         << QStringLiteral("color=c=%1:s=320x180:r=5:d=%2").arg(colours[i]).arg(seconds / colours.size());
    inputs += QStringLiteral("[%1:v]").arg(i);
  }
  args << "-filter_complex" << inputs + QStringLiteral("concat=n=%1:v=1:a=0").arg(colours.size());
  const QString encoded = rotate ? path + QStringLiteral(".plain.mov") : path;
  args << "-c:v" << "libx264" << "-pix_fmt" << "yuv420p" << "-f" << "mov" << encoded;
  if (!runProgram(args)) return false;
  if (!rotate) return true;
  // This ffmpeg writes the rotation as a display matrix only when copying streams.
  const bool tagged = runProgram({"ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-i", encoded, "-c", "copy",
                                  "-metadata:s:v:0", QStringLiteral("rotate=%1").arg(rotate), "-f", "mov", path});
  QFile::remove(encoded);
  return tagged;
}

// A take folder `name` in the project (under the current HOME's projects root)
// with the recorder's manifest and, when `colours` are given, its program movie.
inline QString makeLibraryTake(const QString& project, const QString& name, const QDateTime& createdAt,
                               double duration, const QStringList& colours = {}) {
  const QString folder = projectFolder(project) + u'/' + name;
  QDir().mkpath(folder);
  TakeManifest manifest;
  manifest.createdAt = createdAt;
  manifest.duration = duration;
  manifest.outputWidth = 320;
  manifest.outputHeight = 180;
  manifest.fps = 5;
  manifest.files = takeFiles(false, false);
  if (writeTakeManifest(folder, manifest)) return {};
  if (!colours.isEmpty() && !makeSlotMovie(folder + QStringLiteral("/program.mov"), duration, colours)) return {};
  return folder;
}

// Copies the take folder `from` (its files and folders) as the new folder `to`:
// a library of hundreds of real takes costs one take's making. True when all came.
inline bool copyTakeFolder(const QString& from, const QString& to) {
  if (!QDir().mkpath(to)) return false;
  QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString target = to + u'/' + QDir(from).relativeFilePath(path);
    if (it.fileInfo().isDir() ? !QDir().mkpath(target) : !QFile::copy(path, target)) return false;
  }
  return true;
}

}  // namespace qv::test
