// The real `quorvane` started in Arabic on the private X server, read from shots of
// its window and driven with xdotool as a user drives it. The window is mirrored,
// the painted parts included: the record card's knob sits at the card's right end
// with its words right-aligned beside it and the keyboard hint at the left; the
// title bar's first tab is at the right end of the tab chooser, and a press at its
// left end opens the last tab; a press on the record card starts a take and the
// knob at the right turns red, a second one ends the take.

#include "StudioApp.h"
#include "support/TestSupport.h"

#include "app/controls/Palette.h"
#include "app/root/StartupGate.h"
#include "engine/HotkeyCenter.h"
#include "model/AppLanguage.h"
#include "model/Appearance.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::run;
using test::StudioApp;

QColor dark(const DynamicColor& colour) { return colour.resolve(Appearance::dark); }

bool near(QRgb pixel, const QColor& colour, int within) {
  return std::abs(qRed(pixel) - colour.red()) <= within && std::abs(qGreen(pixel) - colour.green()) <= within &&
         std::abs(qBlue(pixel) - colour.blue()) <= within;
}

QColor over(const QColor& top, const QColor& ground) {
  const double a = top.alphaF();
  const auto mix = [a](int t, int g) { return int(std::lround(t * a + g * (1 - a))); };
  return QColor(mix(top.red(), ground.red()), mix(top.green(), ground.green()), mix(top.blue(), ground.blue()));
}

bool clickAt(const std::string& window, QPoint at) {
  return run("xdotool", {"mousemove", "--window", window, std::to_string(at.x()), std::to_string(at.y()), "click", "1"},
             30s);
}

void keep(const QImage& shot, const QString& name) {
  QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
  const QString path = QStringLiteral(QV_ARTEFACTS_DIR "/") + name;
  EXPECT_TRUE(shot.save(path)) << path.toStdString();
  std::printf("  picture for review: %s\n", qPrintable(path));
}

// The record card in a shot: the centre of its knob's red dot (or, while a take
// runs, of its red knob) in the dock's row of cards, and the card's edges, where
// the dock's sunken ground shows again beside it.
struct RecordCardPlace {
  QPoint knob;
  int left = 0;
  int right = 0;
};

std::optional<RecordCardPlace> recordCard(const QImage& shot, int largest) {
  const QColor red = dark(Palette::red);
  QRect box;
  for (int y = shot.height() - 76; y < shot.height() - 14; ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (near(shot.pixel(x, y), red, 10)) box |= QRect(x, y, 1, 1);
  if (box.isEmpty() || box.width() > largest || box.height() > largest) return std::nullopt;
  const QPoint centre((box.left() + box.right() + 1) / 2, (box.top() + box.bottom() + 1) / 2);
  const QColor sunken = dark(Palette::sunken);
  int right = centre.x() + 22;
  while (right < shot.width() && !near(shot.pixel(right, centre.y()), sunken, 3)) ++right;
  int left = centre.x() - 22;
  while (left >= 0 && !near(shot.pixel(left, centre.y()), sunken, 3)) --left;
  if (left < 0 || right >= shot.width()) return std::nullopt;
  return RecordCardPlace{centre, left + 1, right - 1};
}

// The tab chooser in the title bar: the columns of its sunken track and of the
// chosen tab's chip, near the middle of the bar.
struct TabsPlace {
  int trackLeft = -1, trackRight = -1;
  int chipLeft = -1, chipRight = -1;
  int y = 0;
};

std::optional<TabsPlace> tabs(const QImage& shot) {
  const int top = test::menuBand(shot);
  if (top >= 100) return std::nullopt;
  const QColor sunken = dark(Palette::sunken);
  const QColor chip = over(dark(Palette::segmentSelected), sunken);
  TabsPlace place;
  place.y = top + 52 / 2;
  for (int x = shot.width() / 2 - 260; x < shot.width() / 2 + 260; ++x) {
    int onTrack = 0, onChip = 0;
    for (int y = top + 6; y < top + 46; ++y) {
      onTrack += near(shot.pixel(x, y), sunken, 3);
      onChip += near(shot.pixel(x, y), chip, 3);
    }
    if (onTrack >= 4) {
      if (place.trackLeft < 0) place.trackLeft = x;
      place.trackRight = x;
    }
    if (onChip >= 12) {
      if (place.chipLeft < 0) place.chipLeft = x;
      place.chipRight = x;
    }
  }
  if (place.trackLeft < 0 || place.chipLeft < 0 || place.trackRight - place.trackLeft < 200) return std::nullopt;
  return place;
}

std::string describe(const std::optional<TabsPlace>& t) {
  if (!t) return "no tab chooser";
  return "track " + std::to_string(t->trackLeft) + "-" + std::to_string(t->trackRight) + ", chip " +
         std::to_string(t->chipLeft) + "-" + std::to_string(t->chipRight);
}

TEST(RightToLeftX11, ArabicMirrorsTheDockCardsAndTabsAndClicksFollowTheMirror) {
  HotkeyCenter::shared().unregisterAll();
  QTemporaryDir scratch;
  const QString clip = scratch.filePath(QStringLiteral("camera.mp4"));
  ASSERT_TRUE(test::makeCameraClip(clip, "30d030"));
  StudioApp app({"QV_FILE_CAMERA=" + clip.toStdString()}, QStringLiteral("dark"), [](const QString& defaults) {
    UserDefaults stored(defaults);
    stored.setStringList(appLanguagesKey, {QStringLiteral("ar")});
    stored.setBool(onboardingCompletedKey, true);
    stored.sync();
  });
  std::string last;
  const QImage shot = app.awaitShot(
      [](const QImage& s) -> std::string {
        if (s.width() < 1000) return "no painted window";
        if (!recordCard(s, 16)) return "no idle record card in the dock";
        return tabs(s) ? "" : "no tab chooser";
      },
      last);
  ASSERT_FALSE(shot.isNull()) << last;
  keep(shot, QStringLiteral("studio-ar-window.png"));
  const std::optional<std::string> window = test::windowNamed("Quorvane");
  ASSERT_TRUE(window.has_value());

  // The record card: its knob 30 points from the right end (10 of padding, half
  // of the 40-point knob), on the right half of the card.
  const RecordCardPlace card = *recordCard(shot, 16);
  EXPECT_NEAR(card.right - card.knob.x(), 30, 2) << "the record symbol is not at the card's right end";
  EXPECT_GT(card.knob.x() - card.left, (card.right - card.left) / 2);
  // Its words: right-aligned 62 points from the right end, the keyboard hint 14 from the left.
  const QColor surface = QColor::fromRgb(shot.pixel(card.knob.x() - 23, card.knob.y()));
  int inkLeft = -1, inkRight = -1;
  for (int y = card.knob.y() - 24; y <= card.knob.y() + 24; ++y)
    for (int x = card.left + 4; x < card.knob.x() - 24; ++x) {
      const QRgb p = shot.pixel(x, y);
      if (std::abs(qRed(p) - surface.red()) + std::abs(qGreen(p) - surface.green()) + std::abs(qBlue(p) - surface.blue()) <= 48)
        continue;
      if (inkLeft < 0 || x < inkLeft) inkLeft = x;
      inkRight = std::max(inkRight, x);
    }
  ASSERT_GE(inkLeft, 0) << "no words on the record card";
  EXPECT_NEAR(card.right - inkRight, 62, 4) << "the title is not right-aligned beside the knob";
  EXPECT_NEAR(inkLeft - card.left, 14, 4) << "the keyboard hint is not at the card's left end";

  // The tabs: the studio's, chosen, at the right end of the track.
  const TabsPlace chooser = *tabs(shot);
  EXPECT_NEAR(chooser.trackRight - chooser.chipRight, 3, 2) << describe(chooser);
  EXPECT_GT(chooser.chipLeft, (chooser.trackLeft + chooser.trackRight) / 2) << describe(chooser);
  // A press at the left end chooses the last tab: the chip goes there.
  ASSERT_TRUE(clickAt(*window, {chooser.trackLeft + 20, chooser.y}));
  QImage library = app.awaitShot(
      [&](const QImage& s) -> std::string {
        const auto now = tabs(s);
        return now && now->chipLeft - now->trackLeft <= 5 ? "" : "after a press at the left end: " + describe(now);
      },
      last, 30s);
  ASSERT_FALSE(library.isNull()) << last;
  keep(library, QStringLiteral("studio-ar-last-tab.png"));
  // And a press at the right end brings the studio back, with its dock.
  ASSERT_TRUE(clickAt(*window, {chooser.trackRight - 20, chooser.y}));
  ASSERT_FALSE(app.awaitShot([](const QImage& s) { return recordCard(s, 16) ? "" : "the studio did not come back"; }, last, 30s)
                   .isNull())
      << last;

  // A press on the card's words starts a take: the knob at the right turns red.
  ASSERT_TRUE(clickAt(*window, {(card.left + card.knob.x()) / 2, card.knob.y()}));
  QStringList takes;
  EXPECT_TRUE(test::pollUntil([&] { return !(takes = test::takeFolders(app.home())).isEmpty(); }, 60s)) << "no take began";
  const QImage recording = app.awaitShot(
      [&](const QImage& s) -> std::string {
        const auto now = recordCard(s, 44);
        if (!now || std::abs(now->knob.y() - card.knob.y()) > 2) return "no red knob";
        return std::abs(now->knob.x() - card.knob.x()) <= 2 && now->right == card.right ? "" : "the red knob moved";
      },
      last, 30s);
  EXPECT_FALSE(recording.isNull()) << last;
  if (!recording.isNull()) keep(recording, QStringLiteral("studio-ar-recording.png"));
  QThread::sleep(2);
  ASSERT_TRUE(clickAt(*window, {(card.left + card.knob.x()) / 2, card.knob.y()}));
  ASSERT_EQ(takes.size(), 1);
  EXPECT_TRUE(test::pollUntil([&] { return QFileInfo::exists(takes.front() + QStringLiteral("/take.json")); }, 120s))
      << "the second press did not end the take";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
