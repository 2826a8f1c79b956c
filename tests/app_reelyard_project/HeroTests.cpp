// The hero's layers for each of its states, read from its child widgets: the
// player alone once playback started, the placeholder block while nothing is
// loaded, the poster with its play button, message pill and kind badge; the
// player's bar light on the movie's black in either appearance.

#include "app/reelyard/RYHero.h"
#include "app/shell/ApplicationAppearance.h"
#include "media/RYHeroPlayer.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace qv {
namespace {

// The five flags are positional: seen() and the expected values in the table fill them by order,
// so swapping two fields here still compiles and silently checks the wrong layer.
struct Seen {
  bool player, skeleton, poster, play, badge;
  QString message, badgeText;
};

// Looks the layers up by object name, so renaming a child in the hero makes it read as absent. A
// missing child and a hidden one give the same answer.
Seen seen(const RYHero& hero) {
  auto shown = [&](const char* name) {
    // isVisibleTo() asks whether the widget would show if the hero did, which keeps the reading
    // independent of whether the window is really on screen.
    const QWidget* w = hero.findChild<QWidget*>(QString::fromLatin1(name));
    return w && w->isVisibleTo(&hero);
  };
  auto text = [&](const char* name) {
    const QWidget* w = hero.findChild<QWidget*>(QString::fromLatin1(name));
    // The text comes from the accessible name, not from what is painted. A hidden label reads as
    // empty, so words left over from an earlier state don't count.
    return w && w->isVisibleTo(&hero) ? w->accessibleName() : QString();
  };
  return {shown("heroPlayer"), shown("heroSkeleton"), shown("heroPoster"), shown("heroPlay"),
          shown("heroBadge"),  text("heroMessage"),   text("heroBadge")};
}

// Number 3 is what the "SCENE 3" badge in the table relies on. Without a video the field keeps its
// default.
RYEntry sceneEntry(bool withVideo) {
  RYEntry e;
  e.id = RYSelection::scene(QStringLiteral("s3"));
  e.number = 3;
  e.title = QStringLiteral("Demo");
  if (withVideo) e.video = QUrl(QStringLiteral("https://cdn.example/s3.mp4"));
  return e;
}

TEST(RYHeroLook, EachStateShowsItsLayersAndNothingElse) {
  QTemporaryDir dir;
  const QString movie = dir.filePath(QStringLiteral("clip.mp4"));
  // The clip is made on the spot: two seconds at 30 frames, in 16:9. An ffmpeg with libx264 has to
  // be present, and the test ends here if the clip can't be made.
  ASSERT_TRUE(test::runProgram({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=s=160x90:r=30:d=2",
                                "-c:v", "libx264", "-pix_fmt", "yuv420p", movie}));
  // The hero holds on to this player and is also a child of the window. Declared last, the hero is
  // destroyed first, which takes it out of the window before the window deletes its children.
  RYHeroPlayer player(nullptr);
  QWidget window;
  RYHero hero(player, [] {}, &window);
  hero.resize(640, 360);
  window.show();

  // Only the id and the kind change, so the entry still carries number 3. Its row expects "FINAL
  // VIDEO", which shows that the kind decides the badge and the number doesn't leak into it.
  RYEntry finalEntry = sceneEntry(true);
  finalEntry.id = RYSelection::video();
  finalEntry.kind = RYEntry::Kind::final;
  const std::optional<QUrl> thumb = QUrl(QStringLiteral("https://cdn.example/t.jpg"));
  struct Row {
    const char* name;
    bool hasPlayer;
    std::optional<RYEntry> entry;
    bool loading, busy;
    Seen expected;
  };
  // All rows run through the same hero in turn, so a layer left standing from the row before fails
  // as well as one that never appears.
  const std::vector<Row> rows{
      {"a player: nothing else, even loading and without a video", true, sceneEntry(false), true, true,
       {true, false, false, false, false, "", ""}},
      {"no entry, loading", false, std::nullopt, true, false, {false, true, false, false, false, "", ""}},
      {"no entry, busy", false, std::nullopt, false, true,
       {false, false, true, false, false, "Drovik is still producing this video.", ""}},
      {"no entry, idle", false, std::nullopt, false, false,
       {false, false, true, false, false, "No video has been rendered yet.", ""}},
      {"an entry with a video", false, sceneEntry(true), true, false,
       {false, false, true, true, true, "", "SCENE 3"}},
      {"the final video", false, finalEntry, false, false, {false, false, true, true, true, "", "FINAL VIDEO"}},
      {"an entry without a video", false, sceneEntry(false), false, true,
       {false, false, true, false, true, "This scene has no video yet.", "SCENE 3"}},
      {"an entry without a video, loading", false, sceneEntry(false), true, false,
       {false, false, true, false, true, "", "SCENE 3"}},
  };
  for (const Row& row : rows) {
    if (row.hasPlayer) player.play(QUrl::fromLocalFile(movie), 0);
    else player.stop();
    // display() takes busy before loading, the reverse of the order in Row. Both are bools, so a
    // mix-up would compile.
    hero.display(row.entry, thumb, row.busy, row.loading);
    const Seen s = seen(hero);
    EXPECT_EQ(s.player, row.expected.player) << row.name;
    EXPECT_EQ(s.skeleton, row.expected.skeleton) << row.name;
    EXPECT_EQ(s.poster, row.expected.poster) << row.name;
    EXPECT_EQ(s.play, row.expected.play) << row.name;
    EXPECT_EQ(s.badge, row.expected.badge) << row.name;
    EXPECT_EQ(s.message, row.expected.message) << row.name;
    EXPECT_EQ(s.badgeText, row.expected.badgeText) << row.name;
  }
  player.stop();
  EXPECT_FALSE(seen(hero).player) << "stopping removes the player view";
}

TEST(RYHeroLook, ThePlayersBarIsLightOnTheMoviesBlackInEitherAppearance) {
  QTemporaryDir dir;
  const QString movie = dir.filePath(QStringLiteral("clip.mp4"));
  ASSERT_TRUE(test::runProgram({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=s=160x90:r=30:d=2",
                                "-c:v", "libx264", "-pix_fmt", "yuv420p", movie}));
  // The player and the hero are built afresh in each pass, after the palette is set, so both are
  // constructed under the appearance being tested.
  for (const bool dark : {false, true}) {
    QApplication::setPalette(dark ? darkPalette() : lightPalette());
    RYHeroPlayer player(nullptr);
    QWidget window;
    RYHero hero(player, [] {}, &window);
    hero.resize(640, 360);
    window.show();
    player.play(QUrl::fromLocalFile(movie), 0);
    // No display() call is needed before this: starting playback is enough to bring the view into
    // the hero.
    const QWidget* view = hero.findChild<QWidget*>(QStringLiteral("heroPlayer"));
    ASSERT_NE(view, nullptr) << dark;
    const auto* time = view->findChild<QLabel*>(QStringLiteral("playerTime"));
    ASSERT_NE(time, nullptr);
    // Lightness runs from 0 for black to 255 for white. The pass with the light palette is the
    // telling one, since dark text taken from it would fall below 160.
    EXPECT_GT(time->palette().color(QPalette::WindowText).lightness(), 160) << "dark appearance: " << dark;
    player.stop();
  }
  // The palette belongs to the whole application and would otherwise stay dark for tests that run
  // later in the same process.
  QApplication::setPalette(lightPalette());
}

}  // namespace
}  // namespace qv
