// The take strip's texts over one take, and the call-playback banner's title and
// its stop button.
#include "StageEngine.h"

#include "app/stage/BusySpinner.h"
#include "app/stage/CallPlaybackBanner.h"
#include "app/stage/ProgramPreview.h"
#include "app/studio/StudioView.h"
#include "app/stage/StageLabel.h"
#include "app/stage/TakeStrip.h"
#include "engine/CallPlayback.h"
#include "engine/ProjectControl.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace qv {
namespace {

using Status = TakeStripContent::Status;

// Checks the strip on two levels: a table feeds hand-built states to TakeStripContent::of, which
// needs no engine, and a widget test builds a strip over the engine's status, takes and projects.
// The banner tests write take folders into the test's own folder and first ask the banner's static
// functions for their texts. The last test then plays a generated clip and drives the banner
// through the preview that holds it. savedTake and hint supply values that several expectations
// share.
TakeSummary savedTake(const QString& name, double seconds) {
  return TakeSummary{QStringLiteral("/videos/Quorvane/Demo/") + name, name, {}, seconds, std::nullopt};
}

// Expected by the table and by the widget test alike, so a change of the hint's wording is made
// here once.
const QString hint = QStringLiteral("Scene switches, moves, zooms and clicks are saved with each take");

TEST(TakeStrip, TextsAcrossOneTake) {
  struct Step {
    const char* what;
    // The values read in order: recording, the take's number, seconds elapsed, saving, the last
    // saved take, and the note about that take.
    TakeStripState state;
    TakeStripContent content;
  };
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so the saved line must end in 01:02:05.
  const TakeSummary first = savedTake(QStringLiteral("Take 1"), 3725);
  const TakeSummary earlier = savedTake(QStringLiteral("Take 6"), 42);
  // One text is expected twice, as the status line and as its tooltip; the other steps leave the
  // tooltip empty.
  const QString note = QString::fromUtf8("To keep up on this computer, the screen recording of “Take 1” kept every "
                                         "other frame from 00:00:04 on.");
  // Seconds are cut, not rounded: 5.9 gives 00:00:05 and 3725.99 gives 01:02:05. A clock is
  // expected only while recording, so the saving step with 3725.2 has none. Recording and saving
  // both take precedence over the last take: with Take 6 already saved, Take 7 still reads as
  // being saved.
  const Step steps[] = {
      {"before any take", {false, 1, 0, false, std::nullopt, std::nullopt}, {"Next: Take 1", std::nullopt, Status::hint, hint, {}}},
      {"recording: running clock, the hint",
       {true, 1, 5.9, false, std::nullopt, std::nullopt},
       {"Take 1", "00:00:05", Status::hint, hint, {}}},
      {"saving",
       {false, 1, 3725.2, true, std::nullopt, std::nullopt},
       {"Next: Take 1", std::nullopt, Status::saving, QString::fromUtf8("Saving take…"), {}}},
      {"saved: the next number and the saved line",
       {false, 2, 0, false, first, std::nullopt},
       {"Next: Take 2", std::nullopt, Status::saved, QString::fromUtf8("Saved Take 1 · 01:02:05"), {}}},
      {"a thinned take: its note instead of the saved line, whole in the tooltip",
       {false, 2, 0, false, first, note},
       {"Next: Take 2", std::nullopt, Status::saved, note, note}},
      {"the next take replaces the saved line with the hint",
       {true, 2, 61, false, first, std::nullopt},
       {"Take 2", "00:01:01", Status::hint, hint, {}}},
      {"saving while the previous take is still the last",
       {false, 7, 10, true, earlier, std::nullopt},
       {"Next: Take 7", std::nullopt, Status::saving, QString::fromUtf8("Saving take…"), {}}},
      {"an hour-long clock", {true, 3, 3725.99, false, earlier, std::nullopt}, {"Take 3", "01:02:05", Status::hint, hint, {}}},
  };
  // Whole contents are compared, so a part that changes unasked fails its step too. EXPECT lets
  // the remaining steps run after a failure.
  for (const Step& s : steps) EXPECT_EQ(TakeStripContent::of(s.state), s.content) << s.what;
}

using TakeStripTest = test::StageEngineTest;

TEST_F(TakeStripTest, BeforeTheFirstTakeShowsTheNextTakeAndTheHint) {
  TakeStrip strip(engine().status(), engine().takes(), engine().projects());
  // Asks for 60 pixels of height on purpose: the strip must hold to its own 44.
  strip.resize(700, 60);
  // Children of a hidden window are never visible, so without this the isVisible checks below
  // would pass whatever the strip did.
  strip.show();
  EXPECT_EQ(strip.height(), 44);
  EXPECT_EQ(strip.titleLabel().text(), QStringLiteral("Next: Take %1").arg(engine().projects().takeNumber()));
  EXPECT_FALSE(strip.clockLabel().isVisible());
  EXPECT_EQ(strip.statusLabel().text(), hint);
  EXPECT_FALSE(strip.spinner().isVisible());
  EXPECT_FALSE(strip.revealButton()->isVisible());
  EXPECT_FALSE(strip.postButton()->isVisible());
}

// Take folders under the test's folder, with a clip that plays long enough.
class CallPlaybackTest : public test::StageEngineTest {
 protected:
  // `title`: the content of "title.txt", none for no file.
  QString takeFolder(const QString& name, const std::optional<QByteArray>& title) {
    // Callers append a movie's name to the folder returned. mkpath creates the missing parents and
    // also succeeds when the folder is already there.
    const QString folder = dir_.filePath(QStringLiteral("Demo/") + name);
    EXPECT_TRUE(QDir().mkpath(folder));
    if (title) {
      QFile file(QDir(folder).filePath(QStringLiteral("title.txt")));
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      // The bytes go in unchanged, blanks and line ends included. The file closes at the end of
      // this block, so the title is on disk before the path is returned.
      file.write(*title);
    }
    return folder;
  }
  QString clip(const QString& path) {
    // Small frames at 10 a second make 30 seconds quick to encode, 300 frames in all. ffmpeg does
    // not create folders, so the path's folder must exist first; takeFolder sees to that.
    EXPECT_TRUE(test::runProgram({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "color=c=blue:s=64x48:r=10", "-t",
                                  "30", "-c:v", "libx264", "-pix_fmt", "yuv420p", path}));
    return path;
  }
};

TEST_F(CallPlaybackTest, TheTitleIsTheTakesTitleElseItsFoldersName) {
  struct Case {
    const char* what;
    QString file;
    QString title;
  };
  const QString exports = dir_.filePath(QStringLiteral("Exports"));
  QDir().mkpath(exports);
  // The movies named here are never written, so each title has to come from the folder alone.
  // Surrounding white space is dropped from "title.txt", and a title with nothing else in it
  // counts as none, which is why Take 5 falls back to its folder's name.
  const Case cases[] = {
      {"a titled take", takeFolder(QStringLiteral("Take 3"), "  Launch demo \n") + "/program.mov",
       QStringLiteral("Launch demo")},
      {"a take without a title", takeFolder(QStringLiteral("Take 4"), std::nullopt) + "/program.mov",
       QStringLiteral("Take 4")},
      {"a blank title", takeFolder(QStringLiteral("Take 5"), " \n\t") + "/camera.mov", QStringLiteral("Take 5")},
      {"a file outside any take folder", exports + "/final.mp4", QStringLiteral("Exports")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CallPlaybackBanner::titleFor(c.file), c.title) << c.what;
    EXPECT_EQ(CallPlaybackBanner::sentenceFor(c.file), QStringLiteral("Playing ") + c.title + " into the call")
        << c.what;
  }
}

TEST_F(CallPlaybackTest, WhileAFilePlaysIntoTheCallTheBannerTopsThePictureAndStopEndsIt) {
  const QString movie = clip(takeFolder(QStringLiteral("Take 3"), "Launch demo") + "/program.mov");
  ProgramPreview preview(programPreviewParts(engine()));
  preview.resize(800, 500);
  preview.show();
  CallPlaybackBanner* banner = preview.banner();
  // The preview is already shown, so the banner is hidden by its own state and not by its
  // parent's.
  ASSERT_FALSE(banner->isVisible());

  // No events are processed before the next check: the banner has to be up by the time play()
  // returns.
  engine().callPlayback().play(movie);
  ASSERT_TRUE(banner->isVisible());
  EXPECT_EQ(banner->titleLabel().text(), QStringLiteral("Playing Launch demo into the call"));
  EXPECT_FALSE(preview.dragOverlay());  // no arranging the stage meanwhile
  const QRect picture = preview.pictureRect();
  // Measured from the picture and not from the preview, whose shape may leave room around the
  // picture.
  EXPECT_EQ(banner->geometry().top(), picture.top() + 12);
  EXPECT_EQ(banner->height(), 34);
  // Centres are whole pixels, so an odd and an even width can differ by one.
  EXPECT_LE(std::abs(banner->geometry().center().x() - picture.center().x()), 1);
  EXPECT_EQ(banner->stopButton()->toolTip(), QStringLiteral("Stop the take and return to the live stage"));

  // Clicks through the widget rather than calling the engine, so the button's connection is tested
  // too; playback and banner must both have ended when the click returns.
  QTest::mouseClick(banner->stopButton(), Qt::LeftButton);
  EXPECT_FALSE(engine().callPlayback().playing());
  EXPECT_FALSE(banner->isVisible());
}

}  // namespace
}  // namespace qv
