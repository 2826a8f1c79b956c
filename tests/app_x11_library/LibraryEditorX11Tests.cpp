// The library and the editor of the real application kept in step, driven on
// the private X server with xdotool as a user drives them: a take moved to the
// Trash from the library while the editor has it open takes its last edit
// along and leaves the editor on the project's other take, where the next edit
// saves without an alert; a take that can't be built, opened while another
// plays, leaves nothing of the other one playing; and an export into a folder
// that can't be written says why.
#include "StudioApp.h"
#include "engine/PrivateHome.h"
#include "support/LibraryTakes.h"
#include "support/TestSupport.h"

#include "app/controls/Palette.h"
#include "app/editorui/EditorTimeline.h"
#include "app/editorui/EditorView.h"
#include "app/editorui/TakesList.h"
#include "app/editorui/TimelineLanes.h"
#include "app/root/TitleBar.h"
#include "model/Appearance.h"
#include "takes/EditDocument.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::hex;
using test::menuBand;
using test::run;
using test::StudioApp;

// Colours no control of the window uses: the library thumbnails (program
// movies) and the editor's pictures (camera movies) of the two takes.
constexpr QRgb firstProgram = qRgb(0xff, 0xff, 0x00);
constexpr QRgb secondProgram = qRgb(0xff, 0x00, 0xff);
constexpr QRgb firstCamera = qRgb(0x00, 0xc8, 0xc8);
constexpr QRgb secondCamera = qRgb(0xff, 0x88, 0x00);

bool near(QRgb a, QRgb b, int within = 36) {
  return std::abs(qRed(a) - qRed(b)) < within && std::abs(qGreen(a) - qGreen(b)) < within &&
         std::abs(qBlue(a) - qBlue(b)) < within;
}

int pixelsIn(const QImage& shot, const QRect& area, QRgb colour) {
  int n = 0;
  const QRect r = area.intersected(shot.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += near(shot.pixel(x, y), colour);
  return n;
}

bool xdo(const std::vector<std::string>& arguments) { return run("xdotool", arguments, 30s); }

// The seeding of a launch: `make` writes take folders under the application's home.
std::function<void(const QString&)> inAppHome(std::function<void()> make) {
  return [make = std::move(make)](const QString& defaultsFile) {
    const QString home = QFileInfo(defaultsFile).dir().absoluteFilePath(QStringLiteral("../../home"));
    test::PrivateHome privateHome(QDir::cleanPath(home));
    make();
  };
}

void keep(const QImage& shot, const char* name) {
  QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
  shot.save(QStringLiteral(QV_ARTEFACTS_DIR "/library-editor-%1.png").arg(QString::fromLatin1(name)));
}

// A take of the current project as the recorder leaves it: its manifest, a
// program movie for the library's card and, when `camera` is given, a camera
// movie of that colour for the editor to compose.
QString makeTake(const QString& name, const QDateTime& createdAt, double seconds, QRgb program,
                 std::optional<QRgb> camera) {
  const QString folder = test::makeLibraryTake(QStringLiteral("Untitled"), name, createdAt, seconds, {hex(program)});
  if (folder.isEmpty() || !camera) return folder;
  const bool made = run("ffmpeg", {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                                   "color=c=" + hex(*camera).toStdString() + ":s=640x360:r=30", "-t",
                                   std::to_string(int(seconds)), "-c:v", "libx264", "-pix_fmt", "yuv420p", "-f", "mov",
                                   (folder + QStringLiteral("/camera.mov")).toStdString()},
                        60s);
  return made ? folder : QString();
}

std::optional<EditDocument> savedEdit(const QString& folder) {
  QFile file(folder + QStringLiteral("/edit.json"));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return EditDocument::decode(file.readAll());
}

// The editor page's parts in a shot of the window.
struct EditorPlaces {
  QRect stage;     // the middle column above the timeline
  QRect takes;     // the take list's thumbnails
  QPoint ruler;    // the middle of the timeline's ruler
  int voiceY = 0;  // a row through the voice lane, where the playhead line crosses it
  int lanesLeft = 0;
};

EditorPlaces editorPlaces(const QImage& shot) {
  EditorPlaces p;
  const int top = menuBand(shot) + TitleBar::barHeight;
  const int bandTop = shot.height() - EditorTimeline::bandHeight;
  p.stage = QRect(TakesList::listWidth + 20, top + 16, shot.width() - TakesList::listWidth - EditorView::inspectorWidth - 40,
                  bandTop - top - 100);
  p.takes = QRect(12 + 9, top, 64, bandTop - top);
  p.lanesLeft = EditorTimeline::sidePadding + EditorTimeline::labelW + EditorTimeline::columnSpacing;
  const int lanesTop = bandTop + EditorTimeline::topPadding + EditorTimeline::toolRowHeight + EditorTimeline::rowSpacing;
  const int lanesWidth = shot.width() - 2 * EditorTimeline::sidePadding - EditorTimeline::labelW -
                         EditorTimeline::columnSpacing;
  p.ruler = QPoint(p.lanesLeft + lanesWidth / 2, lanesTop + int(TimelineLanes::rulerH / 2));
  p.voiceY = lanesTop + int(TimelineLanes::laneTop(TimelineLane::voice) + TimelineLanes::laneH / 2);
  return p;
}

// The rows of the editor's take list: the middle of each row's thumbnail
// placeholder (its gradient runs from 0x22344A to 0x2A2D52).
std::vector<QPoint> takeRows(const QImage& shot) {
  const QRect column = editorPlaces(shot).takes;
  const int x = column.left() + 20;
  std::vector<QPoint> rows;
  int run = 0;
  for (int y = column.top(); y <= column.bottom() + 1; ++y) {
    const QRgb p = y <= column.bottom() ? shot.pixel(x, y) : 0;
    const bool thumb = y <= column.bottom() && qRed(p) >= 0x1c && qRed(p) <= 0x30 && qGreen(p) >= 0x28 &&
                       qGreen(p) <= 0x3a && qBlue(p) >= 0x44 && qBlue(p) <= 0x58;
    if (thumb) {
      ++run;
    } else {
      if (run >= 24) rows.push_back(QPoint(column.left() + 32, y - run / 2));
      run = 0;
    }
  }
  return rows;
}

// The playhead line's column in the voice lane (pure red in either appearance).
std::optional<int> playheadX(const QImage& shot) {
  const EditorPlaces p = editorPlaces(shot);
  for (int x = p.lanesLeft; x < shot.width() - EditorTimeline::sidePadding; ++x)
    for (Appearance a : {Appearance::light, Appearance::dark})
      if (near(shot.pixel(x, p.voiceY), Palette::red.resolve(a).rgb(), 24)) return x;
  return std::nullopt;
}

// Whether the application's log says `line` (its alerts' sentences go there too).
bool saidInLog(StudioApp& app, const std::string& line) {
  for (QDeadlineTimer deadline(30s); !deadline.hasExpired();)
    if (const auto said = app.readLine(1s); said && *said == line) return true;
  return false;
}

class LibraryEditorX11 : public ::testing::Test {
 protected:
  // The window painted and focused, its id in `window_`; the first shot.
  QImage launch(StudioApp& app) {
    std::string last;
    const QImage first = app.awaitShot(
        [](const QImage& shot) { return shot.width() > 1000 && menuBand(shot) < 100 ? "" : "no painted window"; },
        last);
    EXPECT_FALSE(first.isNull()) << last;
    if (first.isNull() || !app.focus()) return {};
    window_ = *test::windowNamed("Quorvane");
    return first;
  }
  bool clickAt(QPoint at, int button = 1) {
    return xdo({"mousemove", "--window", window_, std::to_string(at.x()), std::to_string(at.y()), "click",
                std::to_string(button)});
  }
  // The tab chooser's segment `index` (0 studio, 1 edit, 2 library).
  QPoint tab(const QImage& shot, int index) const {
    return QPoint(shot.width() / 2 + (index - 1) * TitleBar::chooserWidth / 3,
                  menuBand(shot) + TitleBar::barHeight / 2);
  }
  // Clicks the tab until `arrived` holds for a shot (a busy window may drop a click).
  QImage goTo(StudioApp& app, const QImage& from, int index, const char* name,
              const std::function<std::string(const QImage&)>& arrived) {
    std::string last;
    QImage shot;
    for (int attempt = 0; attempt < 2 && shot.isNull(); ++attempt) {
      if (!clickAt(tab(from, index))) return {};
      shot = app.awaitShot(arrived, last, attempt == 0 ? 30s : 60s);
    }
    keep(shot.isNull() ? app.shot() : shot, name);
    EXPECT_FALSE(shot.isNull()) << name << ": " << last;
    return shot;
  }
  // The user's edit: a click on the ruler's middle, then S splits a scene there.
  bool splitAtMiddle(const QImage& shot) {
    return clickAt(editorPlaces(shot).ruler) && xdo({"key", "s"});
  }

  std::string window_;
};

// Shows the stage the camera picture of `shownCamera` and not that of `goneCamera`.
std::function<std::string(const QImage&)> stageShows(QRgb shownCamera, QRgb goneCamera) {
  return [=](const QImage& s) -> std::string {
    const QRect stage = editorPlaces(s).stage;
    if (pixelsIn(s, stage, shownCamera) < 2000) return "the stage doesn't show the take's camera";
    if (pixelsIn(s, stage, goneCamera) > 200) return "the stage shows the other take's camera";
    return {};
  };
}

TEST_F(LibraryEditorX11, ATakeTrashedInTheLibraryWhileOpenInTheEditorTakesItsLastEditAlong) {
  QTemporaryDir scratch;
  QString first, second;
  StudioApp app(test::withFileCamera(scratch, "808080"), std::nullopt, inAppHome([&] {
    const QDateTime day(QDate(2026, 3, 4), QTime(9, 0), Qt::UTC);
    first = makeTake(QStringLiteral("Take 1"), day, 6, firstProgram, firstCamera);
    second = makeTake(QStringLiteral("Take 2"), day.addSecs(60), 6, secondProgram, secondCamera);
  }));
  ASSERT_FALSE(first.isEmpty());
  ASSERT_FALSE(second.isEmpty());
  const QImage start = launch(app);
  ASSERT_FALSE(start.isNull());

  // The edit tab opens the newest take.
  QImage shot = goTo(app, start, 1, "opened", stageShows(secondCamera, firstCamera));
  ASSERT_FALSE(shot.isNull());
  std::optional<EditDocument> doc;
  ASSERT_TRUE(test::pollUntil([&] { return (doc = savedEdit(second)).has_value(); }, 20s)) << "Take 2 never saved";
  const size_t scenes = doc->scenes.size();
  ASSERT_EQ(takeRows(shot).size(), 2u);

  // An edit, and at once the library: the take goes to the Trash from its card.
  ASSERT_TRUE(splitAtMiddle(shot));
  shot = goTo(app, shot, 2, "library", [](const QImage& s) {
    return pixelsIn(s, s.rect(), firstProgram) > 2000 && pixelsIn(s, s.rect(), secondProgram) > 2000
               ? ""
               : "the two cards aren't shown";
  });
  ASSERT_FALSE(shot.isNull());
  QRect card;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (near(shot.pixel(x, y), secondProgram)) card |= QRect(x, y, 1, 1);
  ASSERT_TRUE(clickAt(card.center(), 3));
  QThread::msleep(500);
  ASSERT_TRUE(xdo({"key", "Up", "Return"}));
  std::optional<std::string> alert;
  ASSERT_TRUE(test::pollUntil([&] { return (alert = test::windowNamed("Move this take to the Trash\\?")).has_value(); },
                              30s));
  ASSERT_TRUE(xdo({"windowfocus", "--sync", *alert}));
  ASSERT_TRUE(xdo({"key", "Return"}));
  ASSERT_TRUE(test::pollUntil([&] { return !QFileInfo::exists(second); }, 20s)) << "the take stayed";

  // The edit made just before went along into the Trash.
  const QString trashed = app.dataHome() + QStringLiteral("/Trash/files/Take 2");
  const std::optional<EditDocument> kept = savedEdit(trashed);
  ASSERT_TRUE(kept) << "no edit.json in " << trashed.toStdString();
  EXPECT_EQ(kept->scenes.size(), scenes + 1) << "the split made before the move was lost";

  // Back in the editor: the project's other take is open, alone in the list.
  ASSERT_TRUE(app.focus());
  shot = goTo(app, shot, 1, "after-trash", [](const QImage& s) {
    const std::string stage = stageShows(firstCamera, secondCamera)(s);
    if (!stage.empty()) return stage;
    return takeRows(s).size() == 1 ? std::string() : std::to_string(takeRows(s).size()) + " rows in the take list";
  });
  ASSERT_FALSE(shot.isNull());
  ASSERT_TRUE(test::pollUntil([&] { return (doc = savedEdit(first)).has_value(); }, 20s)) << "Take 1 never opened";
  const size_t firstScenes = doc->scenes.size();

  // Its next edit saves, and no alert comes.
  ASSERT_TRUE(splitAtMiddle(shot));
  EXPECT_TRUE(test::pollUntil([&] { return (doc = savedEdit(first)) && doc->scenes.size() == firstScenes + 1; }, 20s))
      << "the edit never reached Take 1's edit.json";
  QThread::sleep(2);
  EXPECT_FALSE(test::windowNamed("Editor")) << "an alert came";
  keep(app.shot(), "edited-after-trash");
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

TEST_F(LibraryEditorX11, ATakeThatCantBeBuiltOpenedWhileAnotherPlaysLeavesNothingOfThatOnePlaying) {
  QTemporaryDir scratch;
  QString broken, playable;
  StudioApp app(test::withFileCamera(scratch, "808080"), std::nullopt, inAppHome([&] {
    const QDateTime day(QDate(2026, 3, 4), QTime(9, 0), Qt::UTC);
    // No screen or camera movie: nothing to compose.
    broken = makeTake(QStringLiteral("Take 1"), day, 6, firstProgram, std::nullopt);
    playable = makeTake(QStringLiteral("Take 2"), day.addSecs(60), 40, secondProgram, secondCamera);
  }));
  ASSERT_FALSE(broken.isEmpty());
  ASSERT_FALSE(playable.isEmpty());
  const QImage start = launch(app);
  ASSERT_FALSE(start.isNull());
  QImage shot = goTo(app, start, 1, "playable", stageShows(secondCamera, firstCamera));
  ASSERT_FALSE(shot.isNull());

  // Space plays: the playhead line runs right.
  ASSERT_TRUE(xdo({"key", "space"}));
  const std::optional<int> from = playheadX(shot);
  ASSERT_TRUE(from);
  std::string last;
  shot = app.awaitShot(
      [&](const QImage& s) {
        const auto x = playheadX(s);
        return x && *x > *from + 10 ? "" : "the playhead stays";
      },
      last, 30s);
  ASSERT_FALSE(shot.isNull()) << last;

  // The other take from the list: the editor says why it can't be built.
  const std::vector<QPoint> rows = takeRows(shot);
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_TRUE(clickAt(rows[1]));
  std::optional<std::string> alert;
  ASSERT_TRUE(test::pollUntil([&] { return (alert = test::windowNamed("Editor")).has_value(); }, 30s))
      << "no alert";
  EXPECT_TRUE(saidInLog(app, "quorvane: This take has no raw screen or camera track to edit. “screen.mov” and "
                             "“camera.mov” are missing from the take’s folder. Put them back there to edit this take."));
  ASSERT_TRUE(xdo({"windowfocus", "--sync", *alert}));
  ASSERT_TRUE(xdo({"key", "Return"}));
  EXPECT_TRUE(test::pollUntil([] { return !test::windowNamed("Editor"); }, 20s)) << "the alert stayed";

  // Nothing of the playing take is left on the stage, and the playhead rests:
  // the edit open is the one saved.
  ASSERT_TRUE(app.focus());
  shot = app.awaitShot(
      [](const QImage& s) {
        return pixelsIn(s, editorPlaces(s).stage, secondCamera) == 0 ? "" : "the playing take still shows";
      },
      last, 20s);
  keep(shot.isNull() ? app.shot() : shot, "unbuildable");
  ASSERT_FALSE(shot.isNull()) << last;
  const std::optional<int> rested = playheadX(shot);
  QThread::sleep(1);
  EXPECT_EQ(playheadX(app.shot()), rested) << "the playhead still runs";
  EXPECT_TRUE(test::pollUntil([&] { return savedEdit(broken).has_value(); }, 20s)) << "the open take isn't saved";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// The transport's Export button: the rightmost long run of the strong fill
// over the timeline band, in either appearance.
std::optional<QRect> exportButton(const QImage& shot) {
  const int right = shot.width() - EditorView::inspectorWidth - 1;
  const int bandTop = shot.height() - EditorTimeline::bandHeight;
  QRect found;
  for (int y = bandTop - 100; y < bandTop; ++y) {
    int run = 0;
    for (int x = right; x > right - 300; --x) {
      bool fill = false;
      for (Appearance a : {Appearance::light, Appearance::dark})
        fill = fill || near(shot.pixel(x, y), Palette::textPrimary.resolve(a).rgb(), 7);
      if (fill) {
        ++run;
      } else {
        if (run >= 40) found |= QRect(x + 1, y, run, 1);
        run = 0;
      }
    }
  }
  return found.isEmpty() ? std::nullopt : std::optional(found);
}

TEST_F(LibraryEditorX11, AnExportIntoAFolderThatCantBeWrittenSaysWhy) {
  if (!run("unshare", {"--mount", "--propagation", "private", "true"}, 30s))
    GTEST_SKIP() << "no private mount namespace can be made here";
  QTemporaryDir scratch;
  QString take, exports;
  StudioApp app(test::withFileCamera(scratch, "808080"), std::nullopt, inAppHome([&] {
    take = makeTake(QStringLiteral("Take 1"), QDateTime::currentDateTimeUtc(), 4, firstProgram, firstCamera);
    exports = QDir::cleanPath(QDir(take).absoluteFilePath(QStringLiteral("../Exports")));
    QDir().mkpath(exports);
  }), [&] {
    // The application in a mount namespace of its own where the project's
    // Exports folder is mounted read-only: nobody can write it, root neither.
    const QString script = scratch.filePath(QStringLiteral("read-only-exports"));
    QFile file(script);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // (The project folder under the home the application is given.)
    file.write(QStringLiteral("#!/bin/sh\nexec unshare --mount --propagation private sh -c "
                              "'mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && exec \"$@\"' "
                              "\"$HOME/Videos/Quorvane/Untitled/Exports\" '%1' \"$@\"\n")
                   .arg(QStringLiteral(QV_QUORVANE))
                   .toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return script;
  }());
  ASSERT_FALSE(take.isEmpty());
  const QImage start = launch(app);
  ASSERT_FALSE(start.isNull());
  QImage shot = goTo(app, start, 1, "to-export", stageShows(firstCamera, secondCamera));
  ASSERT_FALSE(shot.isNull());

  // Export, then Return in its sheet.
  const std::optional<QRect> button = exportButton(shot);
  ASSERT_TRUE(button) << "no Export button";
  ASSERT_TRUE(clickAt(button->center()));
  std::optional<std::string> sheet;
  ASSERT_TRUE(test::pollUntil([&] { return (sheet = test::windowNamed("Export")).has_value(); }, 20s))
      << "no export sheet";
  ASSERT_TRUE(xdo({"windowfocus", "--sync", *sheet}));
  ASSERT_TRUE(xdo({"key", "Return"}));

  // The alert names the folder and what stood in the way.
  EXPECT_TRUE(saidInLog(app, "quorvane: Export failed: Export isn't available. Couldn't write in the folder “" +
                                 exports.toStdString() + "”: Read-only file system."));
  std::optional<std::string> alert;
  ASSERT_TRUE(test::pollUntil([&] { return (alert = test::windowNamed("Editor")).has_value(); }, 30s)) << "no alert";
  keep(app.shot(), "export-refused");
  EXPECT_TRUE(QDir(exports).entryList(QDir::Files | QDir::Hidden).isEmpty());
  ASSERT_TRUE(xdo({"windowfocus", "--sync", *alert}));
  ASSERT_TRUE(xdo({"key", "Return"}));
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
