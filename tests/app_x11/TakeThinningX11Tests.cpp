// The real application recording on one core that other programs crowd: its
// encoders can't keep every movie, so the raw screen movie keeps every other
// picture from then on. Once the take is on disk the take strip says so, with
// the moment it began, and nothing stands in the way of the next take.
#include "SpawnedStudio.h"
#include "TextInShot.h"
#include "app/controls/ControlFont.h"
#include "engine/HotkeyCenter.h"
#include "takes/TakeFiles.h"

#include "../takes_recorder/MovieProbe.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

namespace qv {
namespace {

using namespace test;

TEST(TakeThinningX11, ACrowdedMachineThinsTheScreenMovieAndTheTakeStripSaysFromWhen) {
  HotkeyCenter::shared().unregisterAll();
  QTemporaryDir home;
  home.setAutoRemove(qEnvironmentVariableIsEmpty("QV_KEEP_HOME"));
  const QString clip = home.filePath(QStringLiteral("camera.mp4"));
  ASSERT_TRUE(run("ffmpeg", {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                             "testsrc2=s=1280x720:r=30", "-t", "4", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                             clip.toStdString()},
                  60s));
  const std::string core = std::to_string(allowedCores().back());
  std::vector<std::string> lines;
  auto app = launch(home.path(), clip, core);
  ASSERT_TRUE(app->started());
  ASSERT_TRUE(pollUntil([&] { drain(*app, lines); return !quorvaneWindows().isEmpty(); }, 120s))
      << "the window never appeared";
  const QString take = startTakeWithTheChord(*app, lines, home.path());
  ASSERT_FALSE(take.isEmpty()) << "no take started; the application said:\n" << joined(lines);

  // Two busy programs on the application's one core: the encoders, a few nice
  // levels down, get a small share of it for a few seconds.
  {
    auto load = start("stress-ng", {"--cpu", "2", "--taskset", core, "--timeout", "60s", "--quiet"});
    ASSERT_TRUE(load->started());
    pollUntil([&] { drain(*app, lines); return false; }, 8s);
  }
  const QString window = answerAlertsAndFindTheWindow();
  ASSERT_FALSE(window.isEmpty());
  run("xdotool", {"windowfocus", "--sync", window.toStdString()}, 30s);
  run("xdotool", {"key", "--clearmodifiers", "ctrl+shift+r"}, 30s);
  ASSERT_TRUE(pollUntil([&] { drain(*app, lines); return QFileInfo::exists(QDir(take).filePath(kTakeManifestFile)); },
                        120s))
      << "the take was never finished; the application said:\n" << joined(lines);

  // The strip's note, which the log repeats.
  const std::string said = "quorvane: To keep up on this computer, the screen recording of “" +
                           QFileInfo(take).fileName().toStdString() + "” kept every other frame from ";
  std::string sentence;
  ASSERT_TRUE(pollUntil(
      [&] {
        drain(*app, lines);
        for (const std::string& l : lines)
          if (l.rfind(said, 0) == 0) sentence = l;
        return !sentence.empty();
      },
      10s))
      << "the log never said so:\n" << joined(lines);
  const QRegularExpressionMatch from =
      QRegularExpression(QStringLiteral("from (\\d\\d):(\\d\\d):(\\d\\d) on")).match(QString::fromStdString(sentence));
  ASSERT_TRUE(from.hasMatch()) << sentence;
  const double thinnedFrom = from.captured(1).toDouble() * 3600 + from.captured(2).toDouble() * 60 + from.captured(3).toDouble();

  // From a second after that moment, no two pictures of the screen movie are
  // closer than one and a half frames of 30 fps; the movies play.
  const std::vector<Packet> screen = packets(QDir(take).filePath(QStringLiteral("screen.mov")), QStringLiteral("v:0"));
  ASSERT_GT(screen.size(), 10u);
  std::vector<double> times;
  for (const Packet& p : screen) times.push_back(p.pts);
  std::sort(times.begin(), times.end());
  size_t after = 0;
  for (size_t i = 1; i < times.size(); ++i) {
    if (times[i - 1] < thinnedFrom + 1) continue;
    ++after;
    EXPECT_GE(times[i] - times[i - 1], 1.5 / 30 - 0.002) << "at " << times[i] << " s";
  }
  EXPECT_GT(after, 0u) << "the screen movie ends before it was thinned";
  std::printf("  %s\n  screen movie: %zu pictures, %zu gaps checked after %.0f s\n", sentence.c_str(), times.size(),
              after, thinnedFrom + 1);
  EXPECT_GT(packets(QDir(take).filePath(QStringLiteral("program.mov")), QStringLiteral("v:0")).size(), 0u);

  // The window shows the note: a line in the lower half (the take strip)
  // starts with its words, in the strip's font. The shot is kept for review.
  QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
  const QString shotPath = QStringLiteral(QV_ARTEFACTS_DIR "/take-strip-thinned.png");
  const QFont stripFont = ControlFont{11.5}.font();
  const QString opening = QStringLiteral("To keep up on this computer,");
  double reading = 0;
  pollUntil(
      [&] {
        drain(*app, lines);
        if (!run("import", {"-window", window.toStdString(), shotPath.toStdString()}, 30s)) return false;
        const QImage shot(shotPath);
        const int band = QFontMetrics(stripFont).height() + 4;
        for (int y = shot.height() / 2; y + band < shot.height(); y += 2)
          reading = std::max(reading, textinshot::bestStartReading(shot, QRect(0, y, shot.width(), band), opening, stripFont));
        return reading >= 0.5;
      },
      30s);
  std::printf("  the strip's note reads %.2f; picture for review: %s\n", reading, qPrintable(shotPath));
  EXPECT_GE(reading, 0.5) << "the window doesn't show the note";

  // No box over the window: the chord at once starts the next take.
  EXPECT_EQ(quorvaneWindows().size(), 1);
  run("xdotool", {"windowfocus", "--sync", window.toStdString()}, 30s);
  run("xdotool", {"key", "--clearmodifiers", "ctrl+shift+r"}, 30s);
  EXPECT_TRUE(pollUntil(
      [&] {
        drain(*app, lines);
        QDirIterator it(QFileInfo(take).path(), {QStringLiteral("Take *")}, QDir::Dirs);
        int takes = 0;
        for (; it.hasNext(); it.next()) ++takes;
        return takes == 2;
      },
      60s))
      << "the next take didn't start; the application said:\n" << joined(lines);
  app.reset();
}

}  // namespace
}  // namespace qv
