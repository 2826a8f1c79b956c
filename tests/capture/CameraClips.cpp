/*
 * Makes test clips by running ffmpeg and takes a camera source through discovery and start.
 * makeClip picks a lavfi graph and hands it to makeLavfiClip, which returns the path of the
 * finished file. The two camera helpers block their caller until discovery on another thread has
 * returned its list, then use that list on the calling thread.
 */
#include "CameraClips.h"
#include "support/TestSupport.h"

#include <QCoreApplication>

#include <cerrno>
#include <future>
#include <pthread.h>
#include <unistd.h>
#include <sys/wait.h>
#include <thread>

namespace qv::test {
QString makeClip(const QTemporaryDir& dir, const QString& name, int width, int height, int frames, int rate,
                 bool steps) {
  // Luma is 8 bits wide, so the N*20 steps stay distinct up to N = 12 (240); N = 13 would need
  // 260.
  const QString source =
      steps ? QStringLiteral("color=c=black:size=%1x%2:rate=%3,format=yuv420p,geq=lum='N*20':cb=128:cr=128")
                  .arg(width)
                  .arg(height)
                  .arg(rate)
            : QStringLiteral("testsrc2=size=%1x%2:rate=%3").arg(width).arg(height).arg(rate);
  return makeLavfiClip(dir, name, source, frames);
}

QString makeLavfiClip(const QTemporaryDir& dir, const QString& name, const QString& graph, int frames) {
  const QString path = dir.filePath(name + QStringLiteral(".mkv"));
  // Without -y ffmpeg would not overwrite a clip of the same name.
  if (!runProgram({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", graph, "-frames:v", QString::number(frames),
                   "-c:v", "mjpeg", "-q:v", "2", path})) {
    return {};
  }
  return path;
}

std::optional<AppError> startCamera(CameraSource& source, const std::optional<QString>& deviceID,
                                    const std::map<QString, CameraFormatChoice>& formatChoices) {
  const CameraList cameras = std::async(std::launch::async, [&] { return source.discoverCameras(); }).get();
  return source.start(deviceID, formatChoices, cameras);
}

std::optional<QString> resolvedCamera(const CameraSource& source, const std::optional<QString>& deviceID) {
  const CameraList cameras = std::async(std::launch::async, [&] { return source.discoverCameras(); }).get();
  return CameraSource::resolvedCameraID(deviceID, cameras);
}

bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) { return pollUntil(done, limit); }

QString currentThreadName() {
  char name[32] = {};
  // Linux thread names hold at most 15 bytes and a terminator, so 32 bytes suffice.
  pthread_getname_np(pthread_self(), name, sizeof name);
  return QString::fromUtf8(name);
}

QString queueThreadName(const QString& label) { return QString::fromUtf8(label.toUtf8().right(15)); }

}  // namespace qv::test
