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

// The camera daemon with its test output, in a runtime folder of its own:
// whatever call applications would be shown goes to `frames`, and every
// program holding `readers` open counts as one reading the camera.
struct TestCameraDaemon {
  QTemporaryDir runtime;
  QString frames = runtime.filePath(QStringLiteral("camera-frames"));
  QString readers = runtime.filePath(QStringLiteral("camera-readers"));
  std::unique_ptr<test::Spawned> process;

  // Started and answering on its socket.
  bool start() {
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!QFile(readers).open(QIODevice::WriteOnly)) return false;
    process = test::start("env", {"XDG_RUNTIME_DIR=" + runtime.path().toStdString(), QV_CAMERA_DAEMON, "--test-output",
                                  frames.toStdString(), "--test-readers", readers.toStdString()});
    const std::string socket = runtime.filePath(QStringLiteral("quorvane-camera.sock")).toStdString();
    return test::pollUntil([&] { return VirtualCameraSink::findDevice(socket); }, 20s);
  }
  std::string runtimeVariable() const { return "XDG_RUNTIME_DIR=" + runtime.path().toStdString(); }
  // A call application opening the camera: it reads until it is dropped.
  std::unique_ptr<test::Spawned> openReader() const { return test::start("tail", {"-f", readers.toStdString()}); }
};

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
  TestCameraDaemon daemon;
  ASSERT_TRUE(daemon.start()) << "the daemon never answered";
  // A call application reading the camera: whatever it would be shown is recorded.
  const auto reader = daemon.openReader();

  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString(), daemon.runtimeVariable()});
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
      "Cam & Audio tab.";
  bool said = false;
  for (QDeadlineTimer deadline(30s); !said && !deadline.hasExpired();)
    if (const auto line = app.readLine(1s)) said = *line == sentence;
  EXPECT_TRUE(said) << "the switch didn't say why it stays off";
  QThread::sleep(3);
  // The call application saw only the daemon's own placeholder.
  const std::vector<uint64_t> recorded = recordedCameraFrames(daemon.frames);
  ASSERT_GT(recorded.size(), 30u);
  EXPECT_TRUE(std::all_of(recorded.begin(), recorded.end(), [&](uint64_t d) { return d == recorded.front(); }))
      << "the program reached a camera call applications can't see";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// A folder standing in for the kernel's device list, with the loopback device
// labelled as the camera's: call applications could see the camera.
struct LabelledDevice {
  QTemporaryDir folder;
  bool make() {
    if (!QDir(folder.path()).mkpath(QStringLiteral("video9"))) return false;
    QFile name(folder.filePath(QStringLiteral("video9/name")));
    return name.open(QIODevice::WriteOnly) && name.write("Quorvane Camera\n") > 0;
  }
  std::string variable() const { return "QV_VIDEO4LINUX_DIR=" + folder.path().toStdString(); }
};

// What the call applications are shown: the daemon's placeholder (the first
// frame it sent, before the studio connected) or the studio's program.
struct CameraWatch {
  const TestCameraDaemon& daemon;
  uint64_t placeholder = 0;
  std::vector<uint64_t> frames() const { return recordedCameraFrames(daemon.frames); }
  bool placeholderKnown() {
    const std::vector<uint64_t> f = frames();
    if (!f.empty()) placeholder = f.front();
    return !f.empty();
  }
  // Frames from `from` on that are the program's.
  size_t programFrames(size_t from) const {
    const std::vector<uint64_t> f = frames();
    return from < f.size() ? size_t(std::count_if(f.begin() + long(from), f.end(), [&](uint64_t d) { return d != placeholder; }))
                           : 0;
  }
  bool lastIsProgram() const {
    const std::vector<uint64_t> f = frames();
    return !f.empty() && f.back() != placeholder;
  }
  bool lastIsPlaceholder() const {
    const std::vector<uint64_t> f = frames();
    return !f.empty() && f.back() == placeholder;
  }
};

// A call application reads the camera: with the automatic switch the studio
// goes on air. The user turns the camera off (Ctrl+Shift+V in the window) and it
// stays off for ten seconds while that application keeps reading. A second call
// application opening the camera is a new reader: the automatic switch turns the
// camera on for it, and without the switch the camera stays off.
TEST_F(LiveStudioX11, TheUsersOffHoldsWhileACallApplicationReadsTheCamera) {
  for (const bool automatic : {true, false}) {
    SCOPED_TRACE(automatic ? "automatic switch on" : "automatic switch off");
    TestCameraDaemon daemon;
    ASSERT_TRUE(daemon.start()) << "the daemon never answered";
    LabelledDevice device;
    ASSERT_TRUE(device.make());
    const auto firstReader = daemon.openReader();
    CameraWatch watch{daemon};
    ASSERT_TRUE(test::pollUntil([&] { return watch.placeholderKnown(); }, 20s)) << "the daemon showed the reader nothing";

    StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString(), daemon.runtimeVariable(), device.variable()}, std::nullopt,
                  [automatic](const QString& file) {
                    UserDefaults::setStandardPath(file);
                    StudioSettings s;
                    s.autoVirtualCamera = automatic;
                    ASSERT_TRUE(s.save());
                    UserDefaults::standard().sync();
                  });
    std::string last;
    ASSERT_FALSE(app.awaitShot([](const QImage& shot) { return showsProgram(shot) ? "" : "no program shown"; }, last)
                     .isNull())
        << last;
    ASSERT_TRUE(app.focus());
    const auto toggle = [] { return run("xdotool", {"key", "--clearmodifiers", "ctrl+shift+v"}, 30s); };
    if (automatic) {
      EXPECT_TRUE(test::pollUntil([&] { return watch.lastIsProgram(); }, 30s)) << "the reader didn't bring the studio on air";
    } else {
      // Without the switch the user goes on air: Ctrl+Shift+V.
      ASSERT_TRUE(toggle());
      EXPECT_TRUE(test::pollUntil([&] { return watch.lastIsProgram(); }, 30s)) << "Ctrl+Shift+V didn't go on air";
    }

    // The user's Off: the placeholder comes back and stays while the reader reads.
    ASSERT_TRUE(toggle());
    ASSERT_TRUE(test::pollUntil([&] { return watch.lastIsPlaceholder(); }, 30s)) << "Ctrl+Shift+V didn't go off air";
    const size_t offAt = watch.frames().size();
    QThread::sleep(10);  // the time the camera must stay off, not a wait for something
    const size_t later = watch.frames().size();
    EXPECT_GT(later, offAt + 30) << "the daemon stopped showing the reader anything";
    EXPECT_EQ(watch.programFrames(offAt), 0u) << "the camera went on air again by itself";

    // A second call application opens the camera.
    const auto secondReader = daemon.openReader();
    if (automatic) {
      EXPECT_TRUE(test::pollUntil([&] { return watch.lastIsProgram(); }, 30s)) << "the new reader found the camera off";
      // Off again: an application on air stays open when its window closes.
      ASSERT_TRUE(toggle());
      ASSERT_TRUE(test::pollUntil([&] { return watch.lastIsPlaceholder(); }, 30s));
    } else {
      const size_t opened = watch.frames().size();
      QThread::sleep(5);  // several automatic checks' time
      EXPECT_GT(watch.frames().size(), opened + 15);
      EXPECT_EQ(watch.programFrames(opened), 0u) << "the camera went on air without the automatic switch";
    }
    EXPECT_EQ(app.close(), std::optional<int>(0));
  }
}

}  // namespace
}  // namespace qv
