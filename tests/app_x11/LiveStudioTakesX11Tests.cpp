// Takes in the real window: the record chord acts once, quitting waits for the
// take, the go-live sheet and the dock card follow it, and the preview frames it.
#include "LiveStudioX11.h"
#include "app/studio/StudioView.h"

namespace qv {
namespace {

using namespace livestudio;

// The recording chord belongs both to the Stage menu and to the engine's grab of
// the whole desktop; pressed in the focused window it must act once: a second
// action would stop the take it just started.
TEST_F(LiveStudioX11, ARecordingChordPressedInTheWindowActsOnce) {
  // An engine of this process may hold the desktop's chords from an earlier test.
  HotkeyCenter::shared().unregisterAll();
  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()});
  std::string last;
  ASSERT_FALSE(app.awaitShot(
                      [](const QImage& shot) { return showsProgram(shot) ? std::string() : "no program shown"; }, last)
                   .isNull())
      << last;
  ASSERT_TRUE(app.focus());

  const auto press = [] { return run("xdotool", {"key", "--clearmodifiers", "ctrl+shift+r"}, 30s); };
  ASSERT_TRUE(press());
  QStringList takes;
  ASSERT_TRUE(test::pollUntil([&] { return !(takes = takeFolders(app.home())).isEmpty(); }, 60s));
  ASSERT_EQ(takes.size(), 1);
  const QString manifest = takes.front() + QStringLiteral("/take.json");
  // Still recording: a second action would have stopped it and written the manifest.
  QThread::sleep(4);
  EXPECT_FALSE(QFileInfo::exists(manifest));

  ASSERT_TRUE(press());
  EXPECT_TRUE(test::pollUntil([&] { return QFileInfo::exists(manifest); }, 120s));
  EXPECT_EQ(takeFolders(app.home()), takes);
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

TEST_F(LiveStudioX11, QuittingWhileRecordingWaitsForTheTakeWithAWindowSayingSo) {
  QTemporaryDir home;
  test::PrivateHome privateHome(home.filePath(QStringLiteral("home")));
  UserDefaults::setStandardPath(home.filePath(QStringLiteral("defaults.conf")));
  StudioEngine::Dependencies deps = clipEngine();
  AppDelegate delegate(std::move(deps));
  StudioEngine& engine = delegate.engine();
  std::vector<std::pair<bool, bool>> approvals;  // (takeSaved, finished on disk) at each approval
  QObject::connect(&delegate, &AppDelegate::terminateApproved, [&](bool takeSaved) {
    approvals.emplace_back(takeSaved, engine.takes().waitUntilTakeFinished(0ms));
  });
  delegate.applicationDidFinishLaunching();
  ASSERT_TRUE(pumpUntil([&] { return engine.sourcesRunning(); }, 60s)) << "capture never started";

  // Idle: quitting is approved at once.
  delegate.requestQuit();
  ASSERT_EQ(approvals, (std::vector<std::pair<bool, bool>>{{true, true}}));
  approvals.clear();

  engine.startRecording();
  ASSERT_TRUE(engine.isRecording()) << engine.errorMessage().value_or(QString()).toStdString();
  ASSERT_TRUE(pumpUntil([&] { return engine.recordElapsed() > 1.0; }, 60s));
  delegate.requestQuit();
  EXPECT_FALSE(engine.isRecording());
  EXPECT_TRUE(delegate.isSavingTake());
  const auto saving = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == QString::fromUtf8("Saving the take…")) return true;
    return false;
  };
  EXPECT_TRUE(saving());
  delegate.requestQuit();  // asked again meanwhile: still one answer
  ASSERT_TRUE(pumpUntil([&] { return !approvals.empty(); }, 90s)) << "quitting was never approved";
  pumpUntil([] { return false; }, 300ms);
  // Approved once, only with the take on disk.
  EXPECT_EQ(approvals, (std::vector<std::pair<bool, bool>>{{true, true}}));
  ASSERT_TRUE(engine.takes().lastTake() || pumpUntil([&] { return engine.takes().lastTake().has_value(); }, 30s));
  EXPECT_TRUE(QFileInfo::exists(QDir(engine.takes().lastTake()->folder).filePath(QStringLiteral("take.json"))));
}

// The go-live sheet's stage-shape button can't change the stage under a take
// being recorded, and says why.
TEST_F(LiveStudioX11, TheSheetsShapeButtonWaitsForTheTakeToEnd) {
  QTemporaryDir home;
  test::PrivateHome privateHome(home.filePath(QStringLiteral("home")));
  UserDefaults::setStandardPath(home.filePath(QStringLiteral("defaults.conf")));
  StudioEngine::Dependencies deps = clipEngine();
  StudioEngine engine(std::move(deps));
  StudioSettings s = engine.settings();
  s.aspect = StageAspect::landscape;
  engine.setSettings(s);
  engine.start();
  ASSERT_TRUE(pumpUntil([&] { return engine.sourcesRunning(); }, 60s)) << "capture never started";

  StreamSetupView sheet(engine.document(), engine.liveStream(), engine.status());
  sheet.selectPlatform(StreamPlatform::tiktok);
  ASSERT_FALSE(sheet.shapeWarning()->isHidden());
  EXPECT_TRUE(sheet.shapeButton()->isEnabled());

  engine.startRecording();
  ASSERT_TRUE(engine.isRecording()) << engine.errorMessage().value_or(QString()).toStdString();
  pumpUntil([] { return false; }, 100ms);
  EXPECT_FALSE(sheet.shapeButton()->isEnabled());
  EXPECT_EQ(sheet.shapeButton()->toolTip(), QStringLiteral("Stop recording to change the stage shape"));

  engine.stopRecording();
  ASSERT_TRUE(pumpUntil([&] { return !engine.isRecording() && !engine.takes().isFinishingTake(); }, 60s));
  EXPECT_TRUE(sheet.shapeButton()->isEnabled());
  EXPECT_EQ(sheet.shapeButton()->toolTip(), QStringLiteral("Change the stage shape to match TikTok"));
}


// The dock's record card through a real take: a click starts it, the card's menu
// pauses and resumes it, a click stops it, and the card waits, dimmed and deaf to
// clicks, until the take's files are written.
TEST_F(LiveStudioX11, TheRecordCardFollowsATakeFromItsStartUntilItIsSaved) {
  QTemporaryDir home;
  test::PrivateHome privateHome(home.filePath(QStringLiteral("home")));
  UserDefaults::setStandardPath(home.filePath(QStringLiteral("defaults.conf")));
  StudioEngine engine(clipEngine());
  StudioSettings s = engine.settings();
  s.fps = 24;
  engine.setSettings(s);
  engine.start();
  ASSERT_TRUE(pumpUntil([&] { return engine.sourcesRunning(); }, 60s)) << "capture never started";
  OutputDock dock(outputDockParts(engine));
  dock.resize(1384, dock.sizeHint().height());
  dock.show();
  RecordCard& card = *dock.recordCard();
  const auto says = [&](const char* title, const char* help, const char* accessible) {
    EXPECT_EQ(card.content().title, QString::fromUtf8(title));
    EXPECT_EQ(card.toolTip(), QString::fromUtf8(help));
    EXPECT_EQ(card.accessibleName(), QString::fromUtf8(accessible));
    EXPECT_EQ(card.content().detail, QStringLiteral("1080p · 24 fps · separate tracks"));
  };
  const char* recordingHelp = "Stop recording and save the take (Ctrl+Shift+R). Right-click to pause (Ctrl+Shift+P)";
  const auto menuItem = [&]() -> QAction* {
    std::unique_ptr<QMenu> menu = card.makeMenu();
    if (!menu || menu->actions().size() != 1) return nullptr;
    QAction* item = menu->actions().front();
    item->setParent(&card);  // outlives the menu
    return item;
  };

  QTest::mouseClick(&card, Qt::LeftButton);
  ASSERT_TRUE(engine.isRecording()) << engine.errorMessage().value_or(QString()).toStdString();
  ASSERT_TRUE(pumpUntil([&] { return engine.recordElapsed() >= 1.0; }, 60s));
  says("Recording", recordingHelp, "Stop recording");
  EXPECT_EQ(card.content().state, clockText(engine.recordElapsed()));
  EXPECT_TRUE(card.content().state.startsWith(QStringLiteral("00:00:")));
  EXPECT_TRUE(card.content().active);

  QAction* pause = menuItem();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->text(), QStringLiteral("Pause"));
  EXPECT_EQ(pause->toolTip(), QStringLiteral("Pause recording without ending the take (Ctrl+Shift+P)"));
  pause->trigger();
  ASSERT_TRUE(engine.isPaused());
  says("Paused", recordingHelp, "Stop recording");
  EXPECT_TRUE(card.content().active);  // keeps the red tint
  QAction* resume = menuItem();
  ASSERT_NE(resume, nullptr);
  EXPECT_EQ(resume->text(), QStringLiteral("Resume"));
  EXPECT_EQ(resume->toolTip(), QStringLiteral("Continue recording (Ctrl+Shift+P)"));
  resume->trigger();
  EXPECT_FALSE(engine.isPaused());
  says("Recording", recordingHelp, "Stop recording");

  QTest::mouseClick(&card, Qt::LeftButton);
  ASSERT_FALSE(engine.isRecording());
  ASSERT_TRUE(engine.takes().isFinishingTake());
  says("Record", "Saving the last take…", "Start recording");
  EXPECT_EQ(card.content().state, QStringLiteral("Saving"));
  EXPECT_FALSE(card.isEnabled());
  QTest::mouseClick(&card, Qt::LeftButton);  // ignored while saving
  EXPECT_FALSE(engine.isRecording());
  EXPECT_EQ(card.makeMenu(), nullptr);

  ASSERT_TRUE(pumpUntil([&] { return !engine.takes().isFinishingTake(); }, 90s)) << "the take was never saved";
  says("Record", "Start recording the stage to a new take (Ctrl+Shift+R)", "Start recording");
  EXPECT_EQ(card.content().state, QStringLiteral("Ready"));
  EXPECT_TRUE(card.isEnabled());
  ASSERT_TRUE(engine.takes().lastTake().has_value());
  EXPECT_TRUE(QFileInfo::exists(QDir(engine.takes().lastTake()->folder).filePath(QStringLiteral("take.json"))));
}

// The studio's program preview in this process, on the engine capturing the test
// window and the clip camera: the grab of its window shows the composed program
// where the fitted picture lies, and the stage can be arranged over exactly that
// rectangle once capture runs.
TEST_F(LiveStudioX11, TheProgramPreviewShowsTheComposedProgram) {
  QTemporaryDir home;
  test::PrivateHome privateHome(home.filePath(QStringLiteral("home")));
  UserDefaults::setStandardPath(home.filePath(QStringLiteral("defaults.conf")));
  StudioEngine engine(clipEngine());
  ProgramPreview preview(programPreviewParts(engine));
  preview.resize(960, 700);
  preview.show();
  engine.start();

  const std::vector<Spot> spots = expectedSpots(engine.settings());
  const Size size = engine.settings().outputSize();
  std::string last = "the preview never showed a frame";
  const bool matched = pumpUntil(
      [&] {
        if (preview.picture()->shownSequence() == 0) return false;
        const QImage shot = preview.window()->grab().toImage();
        const QRect picture = preview.pictureRect();
        const double scale = picture.width() / size.width;
        last = mismatches(spots, [&](double x, double y) {
          const QRgb p = shot.pixel(std::clamp(int(picture.x() + x * scale), 0, shot.width() - 1),
                                    std::clamp(int(picture.y() + y * scale), 0, shot.height() - 1));
          return Rgb{qRed(p), qGreen(p), qBlue(p)};
        });
        return last.empty();
      },
      120s);
  ASSERT_TRUE(matched) << last << (engine.errorMessage() ? " engine: " + engine.errorMessage()->toStdString() : "");
  EXPECT_EQ(preview.pictureRect(), QRect(0, 80, 960, 540));
  ASSERT_TRUE(engine.sourcesRunning());
  ASSERT_TRUE(preview.dragOverlay());
  EXPECT_EQ(preview.dragOverlay()->geometry(), preview.pictureRect());
  EXPECT_FALSE(preview.capturePrompt()->isVisible());
}

// One real take seen by the take strip and the preview's frame: the running clock,
// the saving spinner, then the saved take with its two actions.
TEST_F(LiveStudioX11, TheTakeStripAndThePreviewsFrameFollowARealTake) {
  QTemporaryDir home;
  test::PrivateHome privateHome(home.filePath(QStringLiteral("home")));
  UserDefaults::setStandardPath(home.filePath(QStringLiteral("defaults.conf")));
  StudioEngine engine(clipEngine());
  engine.projects().setProjectName(QStringLiteral("Strip demo"));
  StudioSettings s = engine.settings();
  s.quality = 360;
  engine.setSettings(s);
  ProgramPreview preview(programPreviewParts(engine));
  TakeStrip strip(engine.status(), engine.takes(), engine.projects());
  std::vector<QString> revealed;
  strip.setReveal([&](const QString& file) { revealed.push_back(file); });
  preview.resize(640, 400);
  strip.resize(900, 44);
  preview.show();
  strip.show();
  engine.start();
  ASSERT_TRUE(pumpUntil([&] { return engine.sourcesRunning(); }, 60s)) << "capture never started";
  const int number = engine.projects().takeNumber();
  EXPECT_EQ(strip.titleLabel().text(), QStringLiteral("Next: Take %1").arg(number));

  engine.startRecording();
  ASSERT_TRUE(engine.isRecording()) << engine.errorMessage().value_or(QString()).toStdString();
  EXPECT_EQ(strip.titleLabel().text(), QStringLiteral("Take %1").arg(number));
  EXPECT_TRUE(strip.clockLabel().isVisible());
  EXPECT_EQ(strip.statusLabel().text(),
            QStringLiteral("Scene switches, moves, zooms and clicks are saved with each take"));
  // The frame turns red, easing there.
  EXPECT_EQ(preview.border().colour(), Palette::red);
  EXPECT_TRUE(preview.border().isEasing());
  // The clock runs in whole seconds as hh:mm:ss. A slow (sanitized) build may
  // show a second only between two looks, so it is read as a time, not matched.
  const auto shownSeconds = [&strip] {
    const QStringList parts = strip.clockLabel().text().split(u':');
    if (parts.size() != 3 || parts[0].size() != 2 || parts[1].size() != 2 || parts[2].size() != 2) return -1;
    return parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toInt();
  };
  ASSERT_TRUE(pumpUntil([&] { return shownSeconds() >= 2; }, 30s)) << strip.clockLabel().text().toStdString();

  engine.stopRecording();
  EXPECT_EQ(strip.statusLabel().text(), QString::fromUtf8("Saving take…"));
  EXPECT_TRUE(strip.spinner().isVisible());
  EXPECT_FALSE(strip.revealButton()->isVisible());
  ASSERT_TRUE(pumpUntil([&] { return !engine.takes().isFinishingTake() && engine.takes().lastTake().has_value(); }, 60s));
  pumpUntil([] { return false; }, 100ms);
  const TakeSummary take = *engine.takes().lastTake();
  EXPECT_EQ(strip.titleLabel().text(), QStringLiteral("Next: Take %1").arg(number + 1));
  EXPECT_EQ(strip.statusLabel().text(), QString::fromUtf8("Saved %1 · %2").arg(take.name, clockText(take.duration)));
  EXPECT_FALSE(strip.spinner().isVisible());
  ASSERT_TRUE(strip.revealButton()->isVisible());
  ASSERT_TRUE(strip.postButton()->isVisible());
  EXPECT_EQ(preview.border().colour(), Palette::wash(0.10));

  const QString movie = QDir(take.folder).filePath(QStringLiteral("program.mov"));
  QTest::mouseClick(strip.revealButton(), Qt::LeftButton);
  EXPECT_EQ(revealed, std::vector<QString>{movie});
  QTest::mouseClick(strip.postButton(), Qt::LeftButton);
  ASSERT_TRUE(engine.takes().socialPost());
  EXPECT_EQ(engine.takes().socialPost()->file, movie);
  EXPECT_EQ(engine.takes().socialPost()->title, QStringLiteral("Strip demo"));
}

}  // namespace
}  // namespace qv
