// The Overlays tab's Image and Video buttons in the real application window,
// driven with xdotool on the private X server: each open dialog starts on all
// the kinds of its files, so a folder of two kinds lists both, and the last one
// listed (End, Return) is the one added to the scene; a picture that would show
// as nothing is refused with a sentence naming it and why.
#include "InspectorPanelPlaces.h"
#include "Spawned.h"
#include "StudioApp.h"
#include "app/controls/InspectorSection.h"
#include "inspector/SectionOpenState.h"
#include "media/MediaProbe.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>


namespace qv {
namespace {

using namespace std::chrono_literals;
using test::near;
using test::run;
using test::StudioApp;

void seedOverlaysTab(const QString& file) {
  UserDefaults::setStandardPath(file);
  UserDefaults& defaults = UserDefaults::standard();
  defaults.setString(inspectorTabKey, QStringLiteral("Overlays"));
  defaults.sync();
}

// The middles of the add buttons' first two rows: runs of control-coloured
// rows along the form's left inset, under the "Add" header.
std::vector<int> addRows(const QImage& shot, const test::PanelPlaces& places, Appearance appearance) {
  const QColor plate = Palette::control.resolve(appearance);
  const int x = places.left + InspectorSection::sideInset + 20;
  std::vector<int> rows;
  int run = 0;
  for (int y = places.formTop() + InspectorSection::headerHeight; y < shot.height() / 2 && rows.size() < 2; ++y) {
    if (near(shot.pixel(x, y), plate, 3)) {
      ++run;
    } else {
      if (run >= 20) rows.push_back(y - run / 2);
      run = 0;
    }
  }
  return rows;
}

bool xdo(const std::vector<std::string>& arguments) { return run("xdotool", arguments, 30s); }

// The first shot of the light window showing the tab's first two rows of add
// buttons, with the inspector's places in it; null (a failure noted) when none came.
QImage awaitAddButtons(StudioApp& app, std::optional<test::PanelPlaces>& places) {
  std::string last;
  const QImage shot = app.awaitShot(
      [&](const QImage& s) -> std::string {
        places = test::panelPlaces(s, Appearance::light);
        if (!places) return "no title bar found";
        return addRows(s, *places, Appearance::light).size() == 2 ? "" : "no add buttons";
      },
      last);
  EXPECT_FALSE(shot.isNull()) << last;
  return shot;
}

// The file list of the dialog `window` (the band between its top bar and its
// name field) once it shows the same in two shots 0.5 s apart and differs from
// `unlike` (the folder it left, on a machine that shows the new one late), within
// 30 s; null when it never settled.
QImage settledListing(const std::string& window, const QTemporaryDir& scratch, const QImage& unlike = {}) {
  const QString path = scratch.filePath(QStringLiteral("dialog.png"));
  QImage before;
  bool settled = test::pollUntil(
      [&] {
        QThread::msleep(500);
        if (!run("import", {"-window", window, path.toStdString()}, 30s)) return false;
        const QImage shot = QImage(path);
        const QImage band = shot.copy(0, shot.height() / 6, shot.width(), shot.height() / 2);
        const bool same = !before.isNull() && band == before && band != unlike;
        before = band;
        return same;
      },
      30s);
  return settled ? before : QImage();
}

TEST(OverlayFilesX11, TheImageAndVideoDialogsListEveryKindOfTheirFiles) {
  QTemporaryDir dir;
  const QString clip = dir.filePath(QStringLiteral("camera.mp4"));
  ASSERT_TRUE(test::makeCameraClip(clip, "30B050"));
  // One folder per dialog, with a file of its first kind and a later one of another.
  struct Case {
    const char* button;
    const char* dialog;
    std::vector<std::pair<QString, std::vector<std::string>>> files;  // name, ffmpeg output options
  };
  const std::vector<Case> cases{
      {"Image", "Choose an image, SVG or animated GIF",
       {{QStringLiteral("a.png"), {"-frames:v", "1"}}, {QStringLiteral("b.jpg"), {"-frames:v", "1"}}}},
      {"Video", "Choose a video to play in the scene",
       {{QStringLiteral("a.mkv"), {"-t", "1", "-c:v", "libx264"}}, {QStringLiteral("b.webm"), {"-t", "1", "-c:v", "libvpx"}}}},
  };
  for (const Case& c : cases) {
    const QString folder = dir.filePath(QString::fromLatin1(c.button));
    QDir().mkpath(folder);
    for (const auto& [name, options] : c.files) {
      std::vector<std::string> args{"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i", "color=c=0xFF00FF:s=160x90:r=5"};
      args.insert(args.end(), options.begin(), options.end());
      args.push_back(QDir(folder).filePath(name).toStdString());
      ASSERT_TRUE(run("ffmpeg", args, 60s)) << name.toStdString();
    }
  }

  StudioApp app({"QV_FILE_CAMERA=" + clip.toStdString()}, QStringLiteral("light"), seedOverlaysTab);
  std::optional<test::PanelPlaces> places;
  const QImage shot = awaitAddButtons(app, places);
  ASSERT_FALSE(shot.isNull());
  const std::string window = *test::windowNamed("Quorvane");
  const int row = addRows(shot, *places, Appearance::light)[1];
  const std::map<std::string, QPoint> buttons{
      {"Image", QPoint(places->left + InspectorSection::sideInset + 30, row)},
      {"Video", QPoint(places->left + InspectorView::inspectorWidth - InspectorSection::sideInset - 30, row)}};

  size_t added = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(app.focus());
    std::optional<std::string> dialog;
    // A bare X server may drop the first click of a fresh window: a user would click again.
    for (int attempt = 0; attempt < 2 && !dialog; ++attempt) {
      ASSERT_TRUE(test::clickAt(window, buttons.at(c.button)));
      test::pollUntil([&] { return (dialog = test::windowNamed(c.dialog)).has_value(); }, attempt == 0 ? 10s : 30s);
    }
    ASSERT_TRUE(dialog) << "no dialog";
    ASSERT_TRUE(xdo({"windowfocus", "--sync", *dialog}));
    const QImage opening = settledListing(*dialog, dir);
    ASSERT_FALSE(opening.isNull()) << "the dialog's first listing never settled";
    // The folder typed into the name field, then the file list: its last file.
    const QString folder = dir.filePath(QString::fromLatin1(c.button));
    ASSERT_TRUE(xdo({"type", "--delay", "20", folder.toStdString()}));
    ASSERT_TRUE(xdo({"key", "Return"}));
    // The listing arrives a moment later, in batches: the list is read once it
    // stays the same (the name field's blinking cursor lies below it).
    ASSERT_FALSE(settledListing(*dialog, dir, opening).isNull()) << "the dialog never listed the folder";
    // Home first: End alone selects nothing when the list's current row is already the last.
    ASSERT_TRUE(xdo({"key", "shift+Tab", "Home", "End", "Return"}));
    const auto closed = [&] { return !test::windowNamed(c.dialog); };
    if (!test::pollUntil(closed, 10s)) {
      // A loaded machine may take the keys before the list is ready for them: a
      // user would click into the list's empty part below its files and try again.
      const QSize size = QImage(dir.filePath(QStringLiteral("dialog.png"))).size();
      ASSERT_TRUE(test::clickAt(*dialog, QPoint(size.width() * 3 / 5, size.height() * 11 / 20)));
      ASSERT_TRUE(xdo({"key", "Home", "End"}));
      ASSERT_TRUE(xdo({"key", "Return"}));
    }
    ASSERT_TRUE(test::pollUntil(closed, 20s)) << "the dialog stayed";
    ++added;
    StudioSettings stored;
    ASSERT_TRUE(test::pollUntil(
        [&] { return (stored = test::storedSettings(app)).overlays.size() == added; }, 30s))
        << "nothing was added";
    EXPECT_EQ(stored.overlays.back().path, QDir(folder).filePath(c.files.back().first))
        << "the dialog didn't list the later kind";
  }
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

TEST(OverlayFilesX11, APictureThatWouldShowAsNothingIsRefusedNamingTheFileAndWhy) {
  QTemporaryDir dir;
  const QString clip = dir.filePath(QStringLiteral("camera.mp4"));
  ASSERT_TRUE(test::makeCameraClip(clip, "30B050"));
  const QString huge = dir.filePath(QStringLiteral("huge.png"));
  ASSERT_TRUE(test::writeBlackPng(huge, 20000, 20000));
  const QString notes = dir.filePath(QStringLiteral("notes.png"));
  {
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Shopping list: eggs, flour, milk.\n");
  }
  // The largest square picture Qt's readers decode whole, as this Qt allots them.
  const std::string side = std::to_string(largestPicture().width());
  const struct {
    QString path;
    std::string sentence;
  } cases[] = {
      {huge, "“huge.png” can't be used: at 20000 × 20000 pixels it is too large. Choose a picture of at most " +
                 side + " × " + side + " pixels."},
      {notes, "“notes.png” can't be used: it isn't a picture Quorvane can read, or the file is damaged."},
  };

  StudioApp app({"QV_FILE_CAMERA=" + clip.toStdString()}, QStringLiteral("light"), seedOverlaysTab);
  std::optional<test::PanelPlaces> places;
  const QImage shot = awaitAddButtons(app, places);
  ASSERT_FALSE(shot.isNull());
  const std::string window = *test::windowNamed("Quorvane");
  const QPoint imageButton(places->left + InspectorSection::sideInset + 30, addRows(shot, *places, Appearance::light)[1]);
  std::vector<std::string> lines;
  const auto said = [&](const std::string& sentence) {
    while (auto line = app.readLine(10ms)) lines.push_back(*line);
    return std::find(lines.begin(), lines.end(), "quorvane: " + sentence) != lines.end();
  };
  const auto alert = []() -> std::optional<QString> {
    for (const QString& w : test::quorvaneWindows())
      if (test::isDialog(w)) return w;
    return std::nullopt;
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    ASSERT_TRUE(app.focus());
    std::optional<std::string> dialog;
    for (int attempt = 0; attempt < 2 && !dialog; ++attempt) {
      ASSERT_TRUE(test::clickAt(window, imageButton));
      test::pollUntil([&] { return (dialog = test::windowNamed("Choose an image, SVG or animated GIF")).has_value(); },
                      attempt == 0 ? 10s : 30s);
    }
    ASSERT_TRUE(dialog) << "no dialog";
    ASSERT_TRUE(xdo({"windowfocus", "--sync", *dialog}));
    ASSERT_TRUE(xdo({"type", "--delay", "20", c.path.toStdString()}));
    ASSERT_TRUE(xdo({"key", "Return"}));
    ASSERT_TRUE(test::pollUntil([&] { return !test::windowNamed("Choose an image, SVG or animated GIF"); }, 20s))
        << "the dialog stayed";
    EXPECT_TRUE(test::pollUntil([&] { return said(c.sentence); }, 30s)) << "never said: " << c.sentence << "; said:\n"
                                                                         << [&] {
                                                                              std::string all;
                                                                              for (const auto& l : lines) all += l + "\n";
                                                                              return all;
                                                                            }();
    std::optional<QString> shown;
    ASSERT_TRUE(test::pollUntil([&] { return (shown = alert()).has_value(); }, 30s)) << "no alert over the window";
    ASSERT_TRUE(xdo({"windowfocus", "--sync", shown->toStdString()}));
    ASSERT_TRUE(xdo({"key", "Return"}));
    EXPECT_TRUE(test::pollUntil([&] { return !alert(); }, 20s)) << "the alert stayed";
    EXPECT_TRUE(test::storedSettings(app).overlays.empty()) << "an overlay that shows nothing was added";
  }
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
