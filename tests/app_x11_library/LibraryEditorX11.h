#pragma once
// What the window tests of the library and the editor share: take folders made
// the way the recorder leaves them, xdotool, the editor page's parts in a shot
// and the application's log.
#include "EditorTakeRows.h"
#include "StudioApp.h"
#include "TextInShot.h"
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

namespace qv::libraryeditor {

using textinshot::textLines;

using namespace std::chrono_literals;
using test::hex;
using test::menuBand;
using test::run;
using test::StudioApp;

// Colours no control of the window uses: the library thumbnails (program
// movies) and the editor's pictures (camera movies) of the two takes.
inline constexpr QRgb firstProgram = qRgb(0xff, 0xff, 0x00);
inline constexpr QRgb secondProgram = qRgb(0xff, 0x00, 0xff);
inline constexpr QRgb firstCamera = qRgb(0x00, 0xc8, 0xc8);
inline constexpr QRgb secondCamera = qRgb(0xff, 0x88, 0x00);

inline bool near(QRgb a, QRgb b, int within = 36) {
  return std::abs(qRed(a) - qRed(b)) < within && std::abs(qGreen(a) - qGreen(b)) < within &&
         std::abs(qBlue(a) - qBlue(b)) < within;
}

inline int pixelsIn(const QImage& shot, const QRect& area, QRgb colour) {
  int n = 0;
  const QRect r = area.intersected(shot.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += near(shot.pixel(x, y), colour);
  return n;
}

inline bool xdo(const std::vector<std::string>& arguments) { return run("xdotool", arguments, 30s); }

// The seeding of a launch: `make` writes take folders under the application's home.
inline std::function<void(const QString&)> inAppHome(std::function<void()> make) {
  return [make = std::move(make)](const QString& defaultsFile) {
    const QString home = QFileInfo(defaultsFile).dir().absoluteFilePath(QStringLiteral("../../home"));
    test::PrivateHome privateHome(QDir::cleanPath(home));
    make();
  };
}

inline void keep(const QImage& shot, const char* name) {
  QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
  shot.save(QStringLiteral(QV_ARTEFACTS_DIR "/library-editor-%1.png").arg(QString::fromLatin1(name)));
}

// A take of the current project as the recorder leaves it: its manifest, a
// program movie for the library's card and, when `camera` is given, a camera
// movie of that colour for the editor to compose.
inline QString makeTake(const QString& name, const QDateTime& createdAt, double seconds, QRgb program,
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

// The screen movies' colour, and the box of their own in the middle of marked ones.
inline constexpr QRgb screenColour = qRgb(0x20, 0x40, 0xd0);
inline constexpr QRgb middleColour = qRgb(0x10, 0xe0, 0x20);

// One raw movie of a take: how long it runs, how many frames a second it
// has, and the colour its last second turns to (none: it stays the same).
struct MovieRun {
  double seconds = 3;
  int rate = 30;
  std::optional<QRgb> lastSecond = std::nullopt;
};

// A movie of one colour (`marked`: with a box in the middle), 640 × 360 with a
// key frame every second, in the recorder's fragmented form: cut short, it
// still reads as far as it goes.
inline bool makeMovie(const QString& path, QRgb colour, const MovieRun& movie, bool marked = false) {
  std::vector<std::string> filters;
  // A box of its own colour in the middle shows how far the picture is zoomed.
  if (marked) filters.push_back("drawbox=x=280:y=150:w=80:h=60:t=fill:color=" + hex(middleColour).toStdString());
  if (movie.lastSecond)
    filters.push_back("drawbox=x=0:y=0:w=iw:h=ih:t=fill:color=" + hex(*movie.lastSecond).toStdString() +
                      ":enable='gte(t," + std::to_string(movie.seconds - 1) + ")'");
  std::string chain = filters.empty() ? std::string("null") : filters.front();
  for (std::size_t i = 1; i < filters.size(); ++i) chain += "," + filters[i];
  const long frames = std::lround(movie.seconds * movie.rate);
  return run("ffmpeg", {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                        "color=c=" + hex(colour).toStdString() + ":s=640x360:r=" + std::to_string(movie.rate),
                        "-frames:v", std::to_string(frames), "-vf", chain, "-c:v", "libx264", "-preset", "ultrafast",
                        "-g", std::to_string(movie.rate), "-pix_fmt", "yuv420p", "-movflags", "frag_keyframe+empty_moov",
                        "-f", "mov", path.toStdString()},
             120s);
}

// A take of 1080p at 30 frames a second with its camera movie and, when
// given, its screen movie (marked).
inline QString makeTakeOf(const MovieRun& camera, const std::optional<MovieRun>& screen) {
  const double seconds = std::max(camera.seconds, screen ? screen->seconds : 0.0);
  const QString folder = makeTake(QStringLiteral("Take 1"), QDateTime::currentDateTimeUtc(), seconds, firstProgram,
                                  std::nullopt);
  std::optional<TakeManifest> manifest = folder.isEmpty() ? std::nullopt : readTakeManifest(folder);
  if (!manifest) return {};
  manifest->fps = 30;
  manifest->outputWidth = 1920;
  manifest->outputHeight = 1080;
  if (writeTakeManifest(folder, *manifest)) return {};
  if (!makeMovie(folder + QStringLiteral("/camera.mov"), firstCamera, camera)) return {};
  if (screen && !makeMovie(folder + QStringLiteral("/screen.mov"), screenColour, *screen, true)) return {};
  return folder;
}

// The same whose camera (and, when given, screen) movie runs `seconds`.
inline QString makeFullTake(double seconds, bool withScreen) {
  return makeTakeOf({seconds}, withScreen ? std::optional<MovieRun>(MovieRun{seconds}) : std::nullopt);
}

inline std::optional<EditDocument> savedEdit(const QString& folder) {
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

inline EditorPlaces editorPlaces(const QImage& shot) {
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

// The point of the timeline's ruler at take second `t`, unzoomed, in a take of `seconds`.
inline QPoint rulerPoint(const QImage& shot, double t, double seconds) {
  const EditorPlaces places = editorPlaces(shot);
  const double lanesWidth = shot.width() - 2 * EditorTimeline::sidePadding - EditorTimeline::labelW -
                            EditorTimeline::columnSpacing;
  return QPoint(places.lanesLeft + int(t * TimelineLanes::pointsPerSecond(lanesWidth, seconds, 1)), places.ruler.y());
}

// The band of the editor inspector's tab names.
inline QRect inspectorTabRow(const QImage& shot) {
  const int top = menuBand(shot) + TitleBar::barHeight;
  return QRect(shot.width() - EditorView::inspectorWidth + 6, top + 4, EditorView::inspectorWidth - 12, 36);
}

// The inspector's tab names, left to right (Selection, Look, Clean Up,
// Captions, AI); empty when their row isn't there.
inline std::vector<QRect> inspectorTabs(const QImage& shot) {
  const QRect column = inspectorTabRow(shot);
  std::vector<QRect> tabs;
  // The first line holds the names; the chosen tab's underline comes under it.
  const std::vector<QRect> lines = textLines(shot, column);
  if (lines.empty()) return tabs;
  const QRect& line = lines.front();
  int gap = 0;
  QRect word;
  for (int x = line.left(); x <= line.right() + 12; ++x) {
    bool ink = false;
    for (int y = line.top(); y <= line.bottom() && !ink && x <= line.right(); ++y)
      ink = !near(shot.pixel(x, y), shot.pixel(column.topLeft()), 60);
    if (ink) {
      word |= QRect(x, line.top(), 1, line.height());
      gap = 0;
    } else if (++gap > 10 && !word.isEmpty()) {
      tabs.push_back(word);
      word = {};
    }
  }
  return tabs;
}

// The rows of the editor's take list.
inline std::vector<QPoint> takeRows(const QImage& shot) { return test::takeRowsIn(shot, editorPlaces(shot).takes); }

// The playhead line's column in the voice lane (pure red in either appearance).
inline std::optional<int> playheadX(const QImage& shot) {
  const EditorPlaces p = editorPlaces(shot);
  for (int x = p.lanesLeft; x < shot.width() - EditorTimeline::sidePadding; ++x)
    for (Appearance a : {Appearance::light, Appearance::dark})
      if (near(shot.pixel(x, p.voiceY), Palette::red.resolve(a).rgb(), 24)) return x;
  return std::nullopt;
}

// Whether the application's log says `line` (its alerts' sentences go there too).
inline bool saidInLog(StudioApp& app, const std::string& line) {
  for (QDeadlineTimer deadline(30s); !deadline.hasExpired();)
    if (const auto said = app.readLine(1s); said && *said == line) return true;
  return false;
}

// Shows the stage the camera picture of `shownCamera` and not that of `goneCamera`.
inline std::function<std::string(const QImage&)> stageShows(QRgb shownCamera, QRgb goneCamera) {
  return [=](const QImage& s) -> std::string {
    const QRect stage = editorPlaces(s).stage;
    if (pixelsIn(s, stage, shownCamera) < 2000) return "the stage doesn't show the take's camera";
    if (pixelsIn(s, stage, goneCamera) > 200) return "the stage shows the other take's camera";
    return {};
  };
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
  // The one take opened in the editor: the first shot of it, where its stage
  // is and how much of it the camera's and the screen's colours fill; none
  // when it didn't open.
  struct OpenedStage {
    QImage shot;
    QRect area;
    int camera = 0;
    int screen = 0;
  };
  std::optional<OpenedStage> openInTheEditor(StudioApp& app, const char* name) {
    const QImage start = launch(app);
    if (start.isNull()) return std::nullopt;
    const QImage shot = goTo(app, start, 1, name, stageShows(firstCamera, secondCamera));
    if (shot.isNull()) return std::nullopt;
    const QRect stage = editorPlaces(shot).stage;
    return OpenedStage{shot, stage, pixelsIn(shot, stage, firstCamera), pixelsIn(shot, stage, screenColour)};
  }
  // Space plays the open take; returns a while after a take of `seconds` ended.
  bool playThrough(StudioApp& app, double seconds) {
    if (!app.focus() || !xdo({"key", "space"})) return false;
    QThread::msleep(static_cast<unsigned long>((seconds + 3) * 1000));
    return true;
  }
  // The user's edit: a click on the ruler's middle, then S splits a scene there.
  bool splitAtMiddle(const QImage& shot) {
    return clickAt(editorPlaces(shot).ruler) && xdo({"key", "s"});
  }

  std::string window_;
};

// The transport's Export button: the rightmost long run of the strong fill
// over the timeline band, in either appearance.
inline std::optional<QRect> exportButton(const QImage& shot) {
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

}  // namespace qv::libraryeditor
