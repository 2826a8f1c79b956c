// The virtual camera as the real window shows it when call applications could
// not see it.
#include "LiveStudioX11.h"

namespace qv {
namespace {

using namespace livestudio;

// The camera daemon's recorded output: every frame's digest, in order.
std::vector<uint64_t> recordedCameraFrames(const QString& path) {
  QFile file(path);
  std::vector<uint64_t> digests;
  if (!file.open(QIODevice::ReadOnly)) return digests;
  camera::TestFrameRecord record;
  while (file.read(reinterpret_cast<char*>(&record), sizeof record) == qint64(sizeof record)) {
    if (record.magic != camera::TestFrameRecord().magic) break;
    digests.push_back(record.digest);
    if (record.rowsFollow && !file.skip(qint64(record.bytesPerRow) * record.height)) break;
  }
  return digests;
}

// Pixels of the title bar's right half in the colour of `colour`, either appearance.
int titleBarPixels(const QImage& shot, const DynamicColor& colour, int tolerance) {
  int top = 0;
  while (top < shot.height() / 4 && !shotPixel(shot, 4, top).near(Rgb::of(Palette::surface.resolve(Appearance::light).rgb() & 0xFFFFFF), 3) &&
         !shotPixel(shot, 4, top).near(Rgb::of(Palette::surface.resolve(Appearance::dark).rgb() & 0xFFFFFF), 3))
    ++top;
  int count = 0;
  for (int y = top; y < top + TitleBar::barHeight && y < shot.height(); ++y)
    for (int x = shot.width() / 2 + TitleBar::chooserWidth / 2; x < shot.width(); ++x) {
      const Rgb seen = shotPixel(shot, x, y);
      for (Appearance a : {Appearance::light, Appearance::dark})
        if (seen.near(Rgb::of(colour.resolve(a).rgb() & 0xFFFFFF), tolerance)) {
          ++count;
          break;
        }
    }
  return count;
}

// The daemon answers, but no loopback device carries the camera's label (this
// machine loads no kernel modules): call applications would see nothing, so
// the pill must not say ready, and the switch, pressed, stays off and says why.
TEST_F(LiveStudioX11, WithTheDaemonButNoLabelledDeviceTheCameraIsNotReadyAndItsSwitchStaysOff) {
  if (QDir(QStringLiteral("/sys/class/video4linux")).exists())
    for (const QString& entry : QDir(QStringLiteral("/sys/class/video4linux")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      QFile name(QStringLiteral("/sys/class/video4linux/%1/name").arg(entry));
      if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Quorvane Camera")
        GTEST_SKIP() << "this machine has the labelled device";
    }
  QTemporaryDir runtime;
  QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QString frames = runtime.filePath(QStringLiteral("camera-frames"));
  const QString readers = runtime.filePath(QStringLiteral("camera-readers"));
  QFile(readers).open(QIODevice::WriteOnly);
  // A call application reading the camera: whatever it would be shown is recorded.
  QFile reader(readers);
  ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
  const auto daemon = start("env", {"XDG_RUNTIME_DIR=" + runtime.path().toStdString(), QV_CAMERA_DAEMON, "--test-output",
                                    frames.toStdString(), "--test-readers", readers.toStdString()});
  const std::string socket = runtime.filePath(QStringLiteral("quorvane-camera.sock")).toStdString();
  ASSERT_TRUE(test::pollUntil([&] { return VirtualCameraSink::findDevice(socket); }, 20s)) << "the daemon never answered";

  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString(), "XDG_RUNTIME_DIR=" + runtime.path().toStdString()});
  std::string last;
  const QImage shown = app.awaitShot(
      [](const QImage& shot) { return showsProgram(shot) ? std::string() : "no program shown"; }, last);
  ASSERT_FALSE(shown.isNull()) << last;
  const QString path = artefactsDir() + QStringLiteral("/camera-without-device.png");
  EXPECT_TRUE(shown.save(path));
  std::printf("  picture for review: %s\n", qPrintable(path));
  EXPECT_EQ(titleBarPixels(shown, Palette::accent, 6), 0) << "the pill shows the ready camera's accent";
  EXPECT_GT(titleBarPixels(shown, Palette::textTertiary, 6), 10) << "no grey dot of a camera that isn't ready";

  ASSERT_TRUE(app.focus());
  ASSERT_TRUE(run("xdotool", {"key", "--clearmodifiers", "ctrl+shift+v"}, 30s));
  const std::string sentence =
      "quorvane: The virtual camera isn't installed yet. Choose Install Camera under Virtual camera in the inspector's "
      "Camera tab.";
  bool said = false;
  for (QDeadlineTimer deadline(30s); !said && !deadline.hasExpired();)
    if (const auto line = app.readLine(1s)) said = *line == sentence;
  EXPECT_TRUE(said) << "the switch didn't say why it stays off";
  QThread::sleep(3);
  // The call application saw only the daemon's own placeholder.
  const std::vector<uint64_t> recorded = recordedCameraFrames(frames);
  ASSERT_GT(recorded.size(), 30u);
  EXPECT_TRUE(std::all_of(recorded.begin(), recorded.end(), [&](uint64_t d) { return d == recorded.front(); }))
      << "the program reached a camera call applications can't see";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
