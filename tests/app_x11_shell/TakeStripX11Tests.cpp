// The take strip under the live preview of the real `quorvane` across a new
// project: a take recorded with Ctrl+Shift+R in "Untitled" shows as saved on
// the strip (its line and its Show in Folder and Post… buttons); after Ctrl+N
// makes "Pitch Deck" the strip shows what a fresh start shows, the next take's
// number and the hint, pixel for pixel, and no take of the other project.
// Where nothing opens a folder, the strip's Show in Folder says so.
#include "ShellX11.h"

#include "app/controls/Palette.h"
#include "app/inspector/InspectorView.h"
#include "app/stage/SmallButton.h"
#include "app/stage/TakeStrip.h"
#include "app/studio/SidebarView.h"
#include "app/studio/StageColumn.h"
#include "model/Appearance.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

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

// Ctrl+Shift+R, `seconds`, Ctrl+Shift+R: the take's folder once its manifest
// is written, empty when it never was.
QString recordedTake(StudioApp& app, int seconds) {
  if (!app.focus() || !xdo({"key", "--clearmodifiers", "ctrl+shift+r"})) return {};
  if (!test::pollUntil([&] { return !takesUnder(app.home()).isEmpty(); }, 60s)) return {};
  const QString take = takesUnder(app.home()).front();
  QThread::sleep(seconds);
  if (!app.focus() || !xdo({"key", "--clearmodifiers", "ctrl+shift+r"})) return {};
  const bool saved = test::pollUntil([&] { return QFileInfo::exists(take + QStringLiteral("/take.json")); }, 120s);
  return saved ? take : QString();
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
  ASSERT_FALSE(recordedTake(app, 3).isEmpty()) << "no take was saved";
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

// The width the window gives a small button with `text` (the same style here).
int smallButtonWidth(const QString& text) {
  if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  std::unique_ptr<QPushButton> button(makeSmallButton(text, {}, nullptr));
  return button->sizeHint().width();
}

// Where nothing opens a folder (this machine's xdg-open finds no file manager,
// none answers on the bus), the strip's Show in Folder under a saved take puts
// up an alert over the window naming the take's folder.
TEST(TakeStripX11, ShowInFolderSaysWhenNothingOpensTheFolder) {
  ASSERT_TRUE(run("xdg-open", {"--version"}, 10s)) << "xdg-open is not installed here";
  QTemporaryDir scratch;
  std::vector<std::string> environment = test::withFileCamera(scratch, "30d030");
  environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/no-file-manager-here");
  StudioApp app(environment, QStringLiteral("dark"));
  std::string last;
  std::optional<QRect> strip;
  const QImage fresh =
      app.awaitShot([&](const QImage& s) { return (strip = stripIn(s)) ? "" : "no take strip found"; }, last);
  ASSERT_FALSE(fresh.isNull()) << last;
  const QString take = recordedTake(app, 2);
  ASSERT_FALSE(take.isEmpty()) << "no take was saved";
  const QImage freshStrip = fresh.copy(*strip);
  ASSERT_FALSE(app.awaitShot(
                      [&](const QImage& s) {
                        const auto now = stripIn(s);
                        return now && differing(s.copy(*now), freshStrip) > 400
                                   ? ""
                                   : "the strip doesn't show the saved take";
                      },
                      last, 30s)
                   .isNull())
      << last;

  // Show in Folder stands left of Post… at the strip's right end.
  const int showRight =
      strip->right() - TakeStrip::paddingX - smallButtonWidth(QString::fromUtf8("Post…")) - TakeStrip::spacing;
  const QPoint show(showRight - smallButtonWidth(QStringLiteral("Show in Folder")) / 2, strip->center().y());
  const std::string window = *test::windowNamed("Quorvane");
  ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(show.x()), std::to_string(show.y()), "click", "1"}));
  const auto alert = alertOverWindow(30s);
  ASSERT_TRUE(alert) << "no alert over the window";
  EXPECT_TRUE(lineWith(app, {"Couldn't open", QFileInfo(take).absoluteFilePath().toStdString()}))
      << "the log never said which folder couldn't be opened";
  ASSERT_TRUE(xdo({"windowfocus", "--sync", alert->toStdString()}));
  ASSERT_TRUE(xdo({"key", "Return"}));
  EXPECT_TRUE(test::pollUntil([&] { return !dialogs().contains(*alert); }, 20s)) << "the alert stayed";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
