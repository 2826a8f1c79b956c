// The live studio end to end, on the private X server and sound server the
// wrapper starts: a window of known colours fills the captured monitor, a clip
// of one solid colour stands in for the camera, and the program frames must show
// both where the layout puts them: first as the engine hands them to its
// outputs, then in the real application's window, in either appearance and
// whatever sits at the settings path.
#include "app/root/StartupGate.h"
#include "LiveStudioX11.h"

namespace qv {
namespace {

using namespace livestudio;

TEST_F(LiveStudioX11, TheEngineComposesTheCapturedWindowAndTheCameraWhereTheLayoutPutsThem) {
  QTemporaryDir home;
  UserDefaults::setStandardPath(home.filePath(QStringLiteral("defaults.conf")));
  StudioEngine::Dependencies deps = clipEngine();
  StudioEngine engine(std::move(deps));
  // A test output on the fan-out, where the stream would be.
  auto out = std::make_shared<PreviewOutput>();
  engine.setStreamOutput(out);
  engine.liveFrames().setStreaming(true);
  engine.start();

  const std::vector<Spot> spots = expectedSpots(engine.settings());
  const Size size = engine.settings().outputSize();
  std::string last = "no frame reached the output";
  PixelBuffer shown;
  const bool matched = pumpUntil(
      [&] {
        const PixelBuffer frame = out->latestFrame().frame;
        if (frame.isNull()) return false;
        last = mismatches(spots, [&](double x, double y) { return framePixel(frame, x, y); });
        if (!last.empty()) return false;
        shown = frame;
        return true;
      },
      120s);
  ASSERT_TRUE(matched) << last << " (capture running: " << engine.sourcesRunning()
                       << ", screen frame held: " << engine.liveFrames().takeSnapshot(0).screen.has_value()
                       << ", camera frame held: " << engine.liveFrames().latestCamera().has_value() << ")"
                       << (engine.errorMessage() ? " engine: " + engine.errorMessage()->toStdString() : "");
  EXPECT_EQ(shown.width(), int(size.width));
  EXPECT_EQ(shown.height(), int(size.height));
  EXPECT_TRUE(engine.sourcesRunning());
  // The device list is published on its own turn of the event loop.
  EXPECT_TRUE(pumpUntil([&] { return !engine.sources().cameras().empty(); }, 30s));
  ASSERT_EQ(engine.sources().cameras().size(), 1u);
  EXPECT_EQ(engine.sources().cameras().front().name, QStringLiteral("green-camera"));

  // The preview receives the same program: one tick's frame is the very same
  // buffer in every output (caught when both hold the same tick's frame).
  PreviewOutput::Shown inPreview, inOutput;
  EXPECT_TRUE(pumpUntil(
      [&] {
        inPreview = engine.previewOutput().latestFrame();
        inOutput = out->latestFrame();
        return inPreview.hostTimeNanos == inOutput.hostTimeNanos;
      },
      30s));
  ASSERT_FALSE(inPreview.frame.isNull());
  EXPECT_TRUE(inPreview.frame == inOutput.frame);
  EXPECT_EQ(mismatches(spots, [&](double x, double y) { return framePixel(inPreview.frame, x, y); }), "");
}

TEST_F(LiveStudioX11, TheApplicationWindowShowsTheLiveProgram) {
  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()});
  const std::vector<Spot> spots = expectedSpots(StudioSettings());
  const QSize frameSize = defaultFrameSize();
  std::string last;
  const QImage shown = app.awaitShot(
      [&](const QImage& shot) -> std::string {
        const std::optional<ShownProgram> program = shownProgram(shot, StudioSettings());
        if (!program) return "the program isn't in the window";
        return mismatches(spots, [&](double x, double y) { return program->pixel(shot, x, y); });
      },
      last);
  ASSERT_FALSE(shown.isNull()) << last;
  EXPECT_EQ(shown.size(), QSize(1384, 844));
  // The picture keeps the program's shape: its width matches the stage column's.
  const double scale = shownProgram(shown, StudioSettings())->scale;
  EXPECT_LE(scale * frameSize.width(), 1384 - SidebarView::sidebarWidth - InspectorView::inspectorWidth);

  // Closing the window ends the application cleanly with its engine running.
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

TEST_F(LiveStudioX11, WithoutCameraOrSoundServerTheApplicationSaysSoAndStillShowsItsProgram) {
  // No clip camera, and a sound server that isn't there. The setup was finished
  // on an earlier start: a first start without a microphone shows it instead.
  StudioApp app({"PULSE_SERVER=unix:/nonexistent/quorvane-test-socket"}, std::nullopt, [](const QString& file) {
    UserDefaults defaults(file);
    defaults.setBool(onboardingCompletedKey, true);
    defaults.sync();
  });
  bool said = false;
  std::vector<std::string> lines;
  QDeadlineTimer deadline(60s);
  while (!said && !deadline.hasExpired()) {
    const auto line = app.readLine(1s);
    if (!line) continue;
    lines.push_back(*line);
    said = line->rfind("quorvane: ", 0) == 0 && line->size() > 12;
  }
  EXPECT_TRUE(said) << "no error sentence among " << lines.size() << " lines";

  // The program is still composed (the backdrop at least) and shown.
  bool shown = false;
  while (!shown && !deadline.hasExpired() && !app.ended()) {
    QThread::msleep(300);
    shown = showsProgram(app.shot());
  }
  EXPECT_TRUE(shown) << "the captured window never showed in the preview";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

TEST_F(LiveStudioX11, TheWindowAndTheStageShowThePaletteColourOfTheStoredAppearance) {
  // An engine of this process may hold the desktop's chords from an earlier
  // test; the application would then show its red hint where the sidebar is sampled.
  HotkeyCenter::shared().unregisterAll();
  for (const auto& [mode, appearance] : {std::pair{"light", Appearance::light}, std::pair{"dark", Appearance::dark}}) {
    SCOPED_TRACE(mode);
    StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()}, QString::fromLatin1(mode));
    std::string last;
    const QImage shown = app.awaitShot(
        [&](const QImage& shot) {
          return mismatches(windowColourSpots(shot, appearance), [&](double x, double y) { return shotPixel(shot, x, y); }, 3);
        },
        last);
    ASSERT_FALSE(shown.isNull()) << last;
    const QString path = artefactsDir() + QStringLiteral("/main-window-%1.png").arg(QLatin1String(mode));
    EXPECT_TRUE(shown.save(path)) << path.toStdString();
    std::printf("  picture for review: %s\n", qPrintable(path));
    EXPECT_EQ(app.close(), std::optional<int>(0));
  }
}

// Whatever sits at the settings path, the application opens its window at once
// on the default settings, keeps the user's file (left alone, or moved aside when
// it can't be read) and says so in a bar over the window.
TEST_F(LiveStudioX11, ASettingsPathHoldingNoReadableFileNeitherHoldsTheLaunchNorGetsLost) {
  const char garbageBytes[] = "\x7f" "ELF this is no settings file\n\x01\x02\x03\n[broken\n";
  const QByteArray garbage(garbageBytes, sizeof garbageBytes - 1);
  const auto entryKind = [](const QString& path) {
    struct stat s {};
    if (::lstat(QFile::encodeName(path).constData(), &s) != 0) return std::string("nothing");
    return std::string(S_ISFIFO(s.st_mode) ? "FIFO" : S_ISDIR(s.st_mode) ? "folder" : S_ISREG(s.st_mode) ? "file" : "other");
  };
  const struct {
    const char* name;
    std::function<void(const QString&)> make;
    std::string kindAfter;
  } cases[] = {
      {"a FIFO", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }, "FIFO"},
      {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); }, "folder"},
      {"a garbage file",
       [&](const QString& p) {
         QFile f(p);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         ASSERT_EQ(f.write(garbage), garbage.size());
       },
       "file"},
  };
  const Rgb amber = Rgb::of(Palette::amber.resolve(Appearance::dark).rgb() & 0xFFFFFF);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QElapsedTimer launched;
    launched.start();
    StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()}, std::nullopt, [&c](const QString& defaultsFile) {
      QDir().mkpath(QFileInfo(defaultsFile).absolutePath());
      c.make(defaultsFile);
    });
    // A launch that waits on the settings path never shows its window (the tool
    // gives up after 20 s).
    ASSERT_TRUE(run(QV_CLOSE_WINDOW, {"--shown", "Quorvane"}, 30s)) << "no window";
    std::printf("  %s: window shown %lld ms after launch\n", c.name, static_cast<long long>(launched.elapsed()));

    // The bar runs along the top of the window, over the menu bar's row.
    std::string last;
    const QImage shown = app.awaitShot(
        [&](const QImage& shot) -> std::string {
          for (int y = 0; y < 120 && y < shot.height(); ++y)
            if (shotPixel(shot, shot.width() - 4, y).near(amber, 3) && shotPixel(shot, 4, y).near(amber, 3)) return {};
          return "no amber bar across the window's top";
        },
        last);
    ASSERT_FALSE(shown.isNull()) << last;
    const QString picture = artefactsDir() + QStringLiteral("/settings-notice-%1.png").arg(QString::fromLatin1(c.name).split(u' ').last());
    EXPECT_TRUE(shown.save(picture));
    std::printf("  picture for review: %s\n", qPrintable(picture));
    bool logged = false;
    while (!logged) {
      const auto line = app.readLine(5s);
      if (!line) break;
      logged = line->find("Settings file") != std::string::npos;
    }
    EXPECT_TRUE(logged) << "the log names the settings file";
    EXPECT_EQ(app.close(), std::optional<int>(0));

    EXPECT_EQ(entryKind(app.settingsFile()), c.kindAfter);
    const QDir folder = QFileInfo(app.settingsFile()).absoluteDir();
    const QStringList aside = folder.entryList({QStringLiteral("Quorvane.conf.unreadable-*")}, QDir::Files);
    if (c.kindAfter == "file") {
      ASSERT_EQ(aside.size(), 1) << folder.entryList().join(u' ').toStdString();
      QFile kept(folder.filePath(aside.front()));
      ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
      EXPECT_EQ(kept.readAll(), garbage);
      EXPECT_FALSE(UserDefaults(app.settingsFile()).openProblem().has_value()) << "the new settings file reads";
    } else {
      EXPECT_TRUE(aside.isEmpty());
    }
  }
}

// A settings file whose settings document was cut half-way (a crash or a full
// disk while it was written): the window tells at start, in its bar, that the
// defaults are in use and where the old document was kept, before any save.
TEST_F(LiveStudioX11, HalfASettingsDocumentIsToldAtStart) {
  const QString key = QStringLiteral("studioSettings.v1");
  QByteArray half;
  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()}, std::nullopt, [&](const QString& defaultsFile) {
    StudioSettings mine;
    mine.presenterName = QStringLiteral("Ada Lovelace");
    mine.quality = 720;
    const QByteArray whole = mine.presetData(false);
    half = whole.left(whole.size() / 2);
    UserDefaults defaults(defaultsFile);
    defaults.setData(key, half);
    defaults.sync();
  });
  const Rgb amber = Rgb::of(Palette::amber.resolve(Appearance::dark).rgb() & 0xFFFFFF);
  std::string last;
  const QImage shown = app.awaitShot(
      [&](const QImage& shot) -> std::string {
        if (shot.width() < 1000 || test::menuBand(shot) >= 100) return "no painted window";
        for (int y = 0; y < 120 && y < shot.height(); ++y)
          if (shotPixel(shot, shot.width() - 4, y).near(amber, 3) && shotPixel(shot, 4, y).near(amber, 3)) return {};
        return "no amber bar across the window's top";
      },
      last, 60s);
  if (!shown.isNull()) shown.save(artefactsDir() + QStringLiteral("/settings-notice-half-document.png"));
  ASSERT_FALSE(shown.isNull()) << last;
  EXPECT_EQ(app.close(), std::optional<int>(0));

  // The cut document was kept whole beside the settings file.
  const QDir folder = QFileInfo(app.settingsFile()).absoluteDir();
  const QStringList aside = folder.entryList({key + QStringLiteral(".unreadable-*")}, QDir::Files);
  ASSERT_EQ(aside.size(), 1) << folder.entryList().join(u' ').toStdString();
  QFile kept(folder.filePath(aside.front()));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), half);
}

}  // namespace
}  // namespace qv
