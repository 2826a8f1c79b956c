#include "RecordedTake.h"

#include "platform/AppError.h"
#include "platform/HostClock.h"
#include "takes/TakeRecorder.h"
#include "takes_recorder/MovieProbe.h"
#include "takes_recorder/RecorderFixtures.h"
#include "takes_recorder/Synthetic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace qv::test {

namespace {

// One paced recording; false when the recorder dropped a picture, which it
// does by design when a loaded machine keeps its encoders behind.
bool recordInto(const QString& folder, double seconds) {
  const StudioSettings settings = takeSettings(180);
  AppError error;
  auto r = TakeRecorder::create(folder, settings, &error);
  if (!r) {
    ADD_FAILURE() << error.description.toStdString();
    return true;
  }
  r->setScreenPointSize(1440, 900);
  const int64_t origin = hostTimeNanos() + kSecond / 20;
  r->start(origin, StageScene::screenAndCamera, settings.layoutParams());
  const int frames = int(seconds * 30);
  int64_t soundFrame = 0;
  for (int f = 0; f < frames; ++f) {
    const int64_t t = origin + int64_t(f) * kSecond / 30;
    sleepUntilPaced(origin, origin, t);
    r->appendProgram(markedFrame(320, 180, {uint8_t(f), 60, 120}, {240, 240, 240}), t);
    r->appendScreen(numberedFrame(320, 180, f), t);
    r->appendCamera(numberedFrame(160, 120, f), t);
    r->log(TakeEvent::Kind::cursor, t, std::nullopt, f / 100.0, 0.5);
    for (const int64_t until = int64_t(f + 1) * 1600; soundFrame < until; soundFrame += 480) {
      const int64_t at = origin + soundFrame * kSecond / 48000;
      const auto mono = sine(1, 480, soundFrame);
      const auto stereo = sine(2, 480, soundFrame);
      r->appendMicrophone(mono.data(), 480, 1, 48000, at);
      r->appendSystemAudio(stereo.data(), 480, 2, 48000, at);
    }
  }
  const TakeRecorder::Drops drops = r->dropped();
  const TakeFinish finish = r->finish(origin + int64_t(seconds * kSecond)).get();
  EXPECT_TRUE(finish.manifestWritten);
  return drops.programFrames + drops.screenFrames + drops.cameraFrames == 0;
}

// The exact-frame tests read every picture's number back, so the take they
// share must hold every frame: a recording that dropped one is made again.
QString recordOnce(double seconds, const QString& name) {
  static QTemporaryDir home;
  const QString folder = home.filePath(QStringLiteral("Project/") + name);
  for (int attempt = 1;; ++attempt) {
    if (recordInto(folder, seconds)) break;
    if (attempt == 5) {
      ADD_FAILURE() << "every recording of the shared take dropped pictures";
      break;
    }
    QDir(folder).removeRecursively();
  }
  return folder;
}

}  // namespace

namespace {

constexpr int levelStep = 25, levelBase = 12;

int digitAt(const PixelBuffer& picture, Point at) {
  const int x = std::clamp(int(at.x), 0, picture.width() - 1);
  const int y = std::clamp(int(at.y), 0, picture.height() - 1);
  const int green = picture.row(y)[4 * x + 1];
  const int digit = int(std::lround(double(green - levelBase) / levelStep));
  if (digit < 0 || digit > 9 || std::abs(green - (levelBase + digit * levelStep)) > levelStep / 3) return -1;
  return digit;
}

}  // namespace

PixelBuffer numberedFrame(int width, int height, int number) {
  const auto level = [](int digit) { return uint8_t(levelBase + digit * levelStep); };
  PixelBuffer b = PixelBuffer::make(width, height);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = b.row(y);
    for (int x = 0; x < width; ++x) {
      const uint8_t v = level(x < width / 2 ? number % 10 : number / 10 % 10);
      row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = v;
      row[4 * x + 3] = 255;
    }
  }
  return b;
}

int frameNumberIn(const PixelBuffer& picture, Point left, Point right) {
  const int ones = digitAt(picture, left), tens = digitAt(picture, right);
  return ones < 0 || tens < 0 ? -1 : tens * 10 + ones;
}

int frameNumberIn(const PixelBuffer& picture) {
  const double w = picture.width(), h = picture.height();
  return frameNumberIn(picture, {w / 4, h / 2}, {3 * w / 4, h / 2});
}

QString recordedTakeFolder() {
  static const QString folder = recordOnce(recordedSeconds, QStringLiteral("Take 1"));
  return folder;
}

QString longRecordedTakeFolder() {
  static const QString folder = recordOnce(longRecordedSeconds, QStringLiteral("Take 2"));
  return folder;
}

QString copyOfRecordedTake(const QTemporaryDir& parent, const QString& name) {
  return copyOfTake(recordedTakeFolder(), parent.filePath(name));
}

QString copyOfTake(const QString& take, const QString& to) {
  const QDir from(take);
  QDir().mkpath(to);
  for (const QString& file : from.entryList(QDir::Files)) QFile::copy(from.filePath(file), QDir(to).filePath(file));
  return to;
}

TakeSummary summaryOf(const QString& folder) {
  TakeSummary s;
  s.folder = folder;
  s.name = QFileInfo(folder).fileName();
  return s;
}

TakeBundle bundleOf(const QString& folder) {
  TakeBundle take;
  take.folder = folder;
  QFile manifest(QDir(folder).filePath(QStringLiteral("take.json")));
  if (manifest.open(QIODevice::ReadOnly))
    if (auto m = TakeManifest::decode(manifest.readAll())) take.manifest = *m;
  QFile events(QDir(folder).filePath(QStringLiteral("events.json")));
  if (events.open(QIODevice::ReadOnly))
    if (auto e = decodeTakeEvents(events.readAll())) take.events = *e;
  return take;
}

bool ffmpeg(const QStringList& arguments) {
  bool ok = false;
  QByteArray errors;
  runForOutput(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-y"} + arguments, &ok, &errors);
  if (!ok) ADD_FAILURE() << errors.toStdString();
  return ok;
}

bool rewrite(const QString& file, const QStringList& arguments) {
  const QString made = file + QStringLiteral(".new.mov");
  if (!ffmpeg(QStringList{"-i", file} + arguments + QStringList{made})) return false;
  QFile::remove(file);
  return QFile::rename(made, file);
}

}  // namespace qv::test
