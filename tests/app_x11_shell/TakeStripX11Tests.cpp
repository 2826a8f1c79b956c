// The take strip under the live preview of the real `quorvane` across a new
// project: a take recorded with Ctrl+Shift+R in "Untitled" shows as saved on
// the strip (its line and its Show in Folder and Post… buttons); after Ctrl+N
// makes "Pitch Deck" the strip shows what a fresh start shows, the next take's
// number and the hint, pixel for pixel, and no take of the other project.
#include "ShellX11.h"

#include "app/controls/Palette.h"
#include "app/inspector/InspectorView.h"
#include "app/stage/TakeStrip.h"
#include "app/studio/SidebarView.h"
#include "app/studio/StageColumn.h"
#include "model/Appearance.h"

#include <QDirIterator>
#include <QFileInfo>

namespace qv {
namespace {

using namespace shellx11;

// The strip in a shot of the window: the band of the surface colour, as high
// as the strip, at the bottom of the stage column with the canvas around it.
std::optional<QRect> stripIn(const QImage& shot) {
  const QRgb surface = Palette::surface.resolve(Appearance::dark).rgb();
  const QRgb canvas = Palette::canvas.resolve(Appearance::dark).rgb();
  const int left = SidebarView::sidebarWidth + StageColumn::paddingX;
  const int right = shot.width() - InspectorView::inspectorWidth - StageColumn::paddingX;
  // Where the corners' curves have ended, left of the title.
  const int x = left + 10;
  for (int y = shot.height() - 2; y > shot.height() / 2; --y) {
    if (!near(shot.pixel(x, y), surface, 2) || !near(shot.pixel(x, y + 2), canvas, 2)) continue;
    int top = y;
    while (top > 0 && near(shot.pixel(x, top - 1), surface, 2)) --top;
    // The surface inside the one-pixel outline.
    if (std::abs(y - top + 1 - (TakeStrip::stripHeight - 2)) <= 2 && top > 2 && near(shot.pixel(x, top - 3), canvas, 2))
      return QRect(left, top - 1, right - left, TakeStrip::stripHeight);
  }
  return std::nullopt;
}

// Pixels that differ by more than 24 in a channel between the two strips.
int differing(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += !near(a.pixel(x, y), b.pixel(x, y), 24);
  return n;
}

QStringList takesUnder(const QString& home) {
  QStringList takes;
  QDirIterator it(home + QStringLiteral("/Videos/Quorvane"), {QStringLiteral("Take *")}, QDir::Dirs,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) takes << it.next();
  return takes;
}

TEST(TakeStripX11, ANewProjectStartsTheStripWithoutThePreviousProjectsTake) {
  QTemporaryDir scratch;
  StudioApp app(test::withFileCamera(scratch, "30d030"), QStringLiteral("dark"));
  std::string last;
  std::optional<QRect> strip;
  // Once the camera shows, the window is settled.
  const QImage fresh = app.awaitShot(
      [&](const QImage& s) { return (strip = stripIn(s)) ? "" : "no take strip found"; }, last);
  ASSERT_FALSE(fresh.isNull()) << last;
  const QImage freshStrip = fresh.copy(*strip);
  freshStrip.save(QStringLiteral(QV_ARTEFACTS_DIR "/strip-fresh.png"));

  // One take of three seconds in "Untitled".
  ASSERT_TRUE(app.focus());
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+shift+r"}));
  ASSERT_TRUE(test::pollUntil([&] { return !takesUnder(app.home()).isEmpty(); }, 60s)) << "no take started";
  const QString take = takesUnder(app.home()).front();
  QThread::sleep(3);
  ASSERT_TRUE(app.focus());
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+shift+r"}));
  ASSERT_TRUE(test::pollUntil([&] { return QFileInfo::exists(take + QStringLiteral("/take.json")); }, 120s));
  // The strip says it's saved: more than its title changed.
  QImage saved = app.awaitShot(
      [&](const QImage& s) {
        const auto now = stripIn(s);
        return now && differing(s.copy(*now), freshStrip) > 400 ? "" : "the strip doesn't show the saved take";
      },
      last, 30s);
  ASSERT_FALSE(saved.isNull()) << last;
  saved.copy(*stripIn(saved)).save(QStringLiteral(QV_ARTEFACTS_DIR "/strip-saved.png"));

  // Ctrl+N, a name and Return: the new project is current.
  ASSERT_FALSE(test::newProject(app, QStringLiteral("Pitch Deck")).isEmpty()) << "no new project";

  QImage shownStrip;
  const QImage after = app.awaitShot(
      [&](const QImage& s) {
        const auto now = stripIn(s);
        if (!now) return std::string("no take strip found");
        shownStrip = s.copy(*now);
        const int n = differing(shownStrip, freshStrip);
        return n < 30 ? std::string() : std::to_string(n) + " pixels of the strip differ from a fresh start's";
      },
      last, 20s);
  if (!shownStrip.isNull()) shownStrip.save(QStringLiteral(QV_ARTEFACTS_DIR "/strip-new-project.png"));
  EXPECT_FALSE(after.isNull()) << last << " (the old project's take still shows)";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
