// The editor's export and its picture in the real application on the private X
// server, driven with xdotool as a user drives them, over take folders made the
// way the recorder leaves them: an export shows how far it is in percent next
// to a Cancel that stops it and leaves no file behind; a finished one names
// its movie beside a Show in Folder that shows it again, and where nothing
// opens a folder both say so in an alert naming it; an export of a take
// whose screen movie is cut says which movie ends early; a take played to its
// end keeps its last frame on the stage; every undo and redo of a zoom,
// however quick, ends on its own paused picture; and one caption line is
// counted as "1 line." on the Captions tab.
#include "LibraryEditorX11.h"
#include "TextInShot.h"

#include "app/controls/ControlFont.h"
#include "app/editorui/TransportBar.h"
#include "app/root/TitleBar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QUrl>

namespace qv {
namespace {

using namespace libraryeditor;
using textinshot::inkBox;
using textinshot::textMatch;

// Keeps the first `share` of a file's bytes, as a copy cut off mid-way leaves it.
bool cut(const QString& path, double share) {
  QFile file(path);
  return file.open(QIODevice::ReadWrite) && file.resize(qint64(double(file.size()) * share));
}

// The launch environment: the file camera, and an xdg-open that notes in
// `noted` each file it is asked to show (the folder opener of a desktop
// without a file manager on the bus).
std::vector<std::string> withNotingOpener(const QTemporaryDir& scratch, const QString& noted) {
  std::vector<std::string> environment = test::withFileCamera(scratch, "808080");
  environment.push_back(test::notingOpenerPath(scratch, noted));
  return environment;
}

int linesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
}

// The width the window gives a standard button with `text` (the same style here).
int buttonWidth(const QString& text) {
  if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QPushButton button(text);
  return button.sizeHint().width();
}

// The box of the rightmost run of inked columns inside `area` (runs apart by
// more than `gap` empty columns): a text beside something else to its left.
QRect rightmostInk(const QImage& shot, const QRect& area, int gap = 6) {
  const QRect all = inkBox(shot, area);
  if (all.isEmpty()) return all;
  const QRgb paper = shot.pixel(area.topLeft());
  int left = all.right(), empty = 0;
  for (int x = all.right(); x >= all.left() && empty <= gap; --x) {
    bool ink = false;
    for (int y = all.top(); y <= all.bottom() && !ink; ++y) ink = !near(shot.pixel(x, y), paper, 60);
    if (ink) {
      left = x;
      empty = 0;
    } else {
      ++empty;
    }
  }
  return inkBox(shot, QRect(left - 1, area.top(), all.right() - left + 3, area.height()));
}

// The Export button's own box: the longest run of its fill on any row
// `exportButton` found (a row above or below its word), over those rows.
std::optional<QRect> exportBox(const QImage& shot) {
  const std::optional<QRect> found = exportButton(shot);
  if (!found) return std::nullopt;
  QRgb fill = 0;
  for (Appearance a : {Appearance::light, Appearance::dark})
    if (pixelsIn(shot, *found, Palette::textPrimary.resolve(a).rgb()) > pixelsIn(shot, *found, fill)) fill = Palette::textPrimary.resolve(a).rgb();
  int best = 0, bestRight = 0;
  for (int y = found->top(); y <= found->bottom(); ++y)
    for (int x = found->left(), run = 0; x <= found->right() + 1; ++x) {
      if (x <= found->right() && near(shot.pixel(x, y), fill, 8)) {
        ++run;
        continue;
      }
      if (run > best) {
        best = run;
        bestRight = x - 1;
      }
      run = 0;
    }
  return QRect(bestRight - best + 1, found->top(), best, found->height());
}

// Whether the Export button stands at `place` (where it was found before):
// most of it in the button's fill, in either appearance.
bool exportAtItsPlace(const QImage& shot, const QRect& place) {
  int filled = 0;
  for (Appearance a : {Appearance::light, Appearance::dark})
    filled = std::max(filled, pixelsIn(shot, place, Palette::textPrimary.resolve(a).rgb()));
  return filled > place.width() * place.height() / 2;
}

// The right edge of Show in Folder once an export is done: before Post…, left of Export.
int showInFolderRight(const QRect& exportAt) {
  return exportAt.left() - TransportBar::spacing - buttonWidth(QString::fromUtf8("Post…")) - TransportBar::spacing;
}

class EditorExportX11 : public LibraryEditorX11 {
 protected:
  // Export, then Return in its sheet.
  bool startExport(const QRect& exportAt) {
    if (!clickAt(exportAt.center())) return false;
    std::optional<std::string> sheet;
    if (!test::pollUntil([&] { return (sheet = test::windowNamed("Export")).has_value(); }, 20s)) return false;
    return xdo({"windowfocus", "--sync", *sheet}) && xdo({"key", "Return"});
  }
};

TEST_F(EditorExportX11, AnExportShowsItsPercentCanBeCancelledAndEndsWithItsMovieAndShowInFolder) {
  QTemporaryDir scratch;
  const QString noted = scratch.filePath(QStringLiteral("shown.txt"));
  QString take;
  // Long enough to be stopped half-way on any machine.
  StudioApp app(withNotingOpener(scratch, noted), std::nullopt, inAppHome([&] { take = makeFullTake(90, true); }));
  ASSERT_FALSE(take.isEmpty());
  const QString exports = QDir::cleanPath(take + QStringLiteral("/../Exports"));
  const QImage start = launch(app);
  ASSERT_FALSE(start.isNull());
  QImage shot = goTo(app, start, 1, "export-opened", stageShows(firstCamera, secondCamera));
  ASSERT_FALSE(shot.isNull());
  const std::optional<QRect> exportAt = exportBox(shot);
  ASSERT_TRUE(exportAt) << "no Export button";

  // While it renders: the bar, then the percent, then Cancel at the row's end.
  const int cancelW = buttonWidth(QStringLiteral("Cancel"));
  const QPoint cancel(exportAt->right() - cancelW / 2, exportAt->center().y());
  // The percent right before Cancel, the bar further left.
  const QRect percentArea(exportAt->right() - cancelW - TransportBar::spacing - 40, exportAt->top() - 4, 40 + 8,
                          exportAt->height() + 8);
  ASSERT_TRUE(startExport(*exportAt));
  std::string last;
  std::vector<QImage> percents;
  QImage rendering = app.awaitShot(
      [&](const QImage& s) -> std::string {
        if (exportAtItsPlace(s, *exportAt)) return "the Export button still shows";
        // A short text of its own between the bar and Cancel, changing as it goes.
        const QRect ink = rightmostInk(s, percentArea);
        if (ink.width() < 6 || ink.width() > 30 || ink.height() < 6 || ink.height() > 16) return "no percent beside the bar";
        const QImage text = s.copy(ink);
        if (percents.empty() || percents.back() != text) percents.push_back(text);
        return percents.size() >= 3 ? "" : "the percent hasn't moved";
      },
      last, 120s);
  keep(rendering.isNull() ? app.shot() : rendering, "export-running");
  ASSERT_FALSE(rendering.isNull()) << last;

  // Cancel: the bar goes, Export comes back, and nothing is left in the folder.
  ASSERT_TRUE(clickAt(cancel));
  shot = app.awaitShot([&](const QImage& s) { return exportAtItsPlace(s, *exportAt) ? "" : "no Export button again"; },
                       last, 60s);
  keep(shot.isNull() ? app.shot() : shot, "export-cancelled");
  ASSERT_FALSE(shot.isNull()) << last;
  QThread::sleep(1);
  EXPECT_TRUE(QDir(exports).entryList(QDir::Files | QDir::Hidden).isEmpty())
      << QDir(exports).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString();
  EXPECT_EQ(linesOf(noted), 0) << "a cancelled export was shown";

  // Exported to the end: the movie, shown once, its name in the row and
  // Show in Folder before Post… shows it again.
  ASSERT_TRUE(app.focus());
  ASSERT_TRUE(startExport(*exportAt));
  const QString movie = exports + QStringLiteral("/Take 1.mp4");
  ASSERT_TRUE(test::pollUntil([&] { return QFileInfo::exists(movie); }, 600s)) << "no movie";
  ASSERT_TRUE(test::pollUntil([&] { return linesOf(noted) == 1; }, 20s)) << "the movie wasn't shown";
  const int showW = buttonWidth(QStringLiteral("Show in Folder"));
  const int showRight = showInFolderRight(*exportAt);
  // The sentence ends with the movie's name (a narrow window cuts its start).
  const QString said = QStringLiteral("“Take 1.mp4”");
  const QFont labelFont = ControlFont{12}.font();
  const int saidW = QFontMetrics(labelFont).horizontalAdvance(said);
  const int labelRight = showRight - showW - TransportBar::spacing;
  shot = app.awaitShot(
      [&](const QImage& s) -> std::string {
        if (!exportAtItsPlace(s, *exportAt)) return "no Export button again";
        const QRect tail = rightmostInk(s, QRect(labelRight - saidW - 3, exportAt->top(), saidW + 5, exportAt->height()), 3);
        const QRect named = inkBox(s, QRect(tail.right() - saidW - 1, exportAt->top(), saidW + 3, exportAt->height()));
        return textMatch(s, named, said, labelFont) > 0.5 ? "" : "the movie isn't named";
      },
      last, 60s);
  keep(shot.isNull() ? app.shot() : shot, "export-done");
  EXPECT_FALSE(shot.isNull()) << last;
  ASSERT_TRUE(clickAt(QPoint(showRight - showW / 2, exportAt->center().y())));
  EXPECT_TRUE(test::pollUntil([&] { return linesOf(noted) == 2; }, 20s)) << "Show in Folder showed nothing";
  QFile shown(noted);
  ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
  // The movie itself, or its folder where the desktop can't select a file.
  for (const QByteArray& line : shown.readAll().trimmed().split('\n')) {
    const QString asked = QString::fromUtf8(line);
    const QString path = asked.startsWith(QStringLiteral("file:")) ? QUrl(asked).toLocalFile() : asked;
    EXPECT_TRUE(QDir::cleanPath(path) == exports || QDir::cleanPath(path) == movie) << asked.toStdString();
  }
  EXPECT_EQ(QDir(exports).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Take 1.mp4")});
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

TEST_F(EditorExportX11, WhereNothingOpensTheExportsFolderTheEndOfAnExportAndShowInFolderSaySoAndNameIt) {
  // This machine's own xdg-open, which finds no file manager, and no file
  // manager on the bus to select the movie.
  ASSERT_TRUE(run("xdg-open", {"--version"}, 10s)) << "xdg-open is not installed here";
  QTemporaryDir scratch;
  std::vector<std::string> environment = test::withFileCamera(scratch, "808080");
  environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/no-file-manager-here");
  QString take;
  StudioApp app(environment, std::nullopt, inAppHome([&] { take = makeFullTake(3, true); }));
  ASSERT_FALSE(take.isEmpty());
  const QString exports = QDir::cleanPath(take + QStringLiteral("/../Exports"));
  const QImage start = launch(app);
  ASSERT_FALSE(start.isNull());
  const QImage shot = goTo(app, start, 1, "unopened-opened", stageShows(firstCamera, secondCamera));
  ASSERT_FALSE(shot.isNull());
  const std::optional<QRect> exportAt = exportBox(shot);
  ASSERT_TRUE(exportAt) << "no Export button";

  // An alert over the window, and its sentence naming the folder in the log; then Return.
  std::string seen;
  const QString sentence = QString::fromUtf8("Couldn't open “%1”").arg(exports);
  const auto toldAndDismissed = [&]() -> std::string {
    const std::optional<QString> alert = test::alertOverWindow(30s);
    keep(app.shot(), "unopened-told");
    if (!alert) return "no alert over the window";
    if (!app.awaitLine(sentence, 10s, seen)) return "the log never named the folder";
    if (!xdo({"windowfocus", "--sync", alert->toStdString()}) || !xdo({"key", "Return"})) return "xdotool failed";
    return test::pollUntil([&] { return !test::dialogs().contains(*alert); }, 20s) ? "" : "the alert stayed";
  };

  // The finished export shows its movie at once, and says it couldn't.
  ASSERT_TRUE(startExport(*exportAt));
  ASSERT_TRUE(test::pollUntil([&] { return QFileInfo::exists(exports + QStringLiteral("/Take 1.mp4")); }, 180s))
      << "no movie";
  EXPECT_EQ(toldAndDismissed(), "") << "at the end of the export";

  // Show in Folder says so again.
  ASSERT_TRUE(app.focus());
  const int showRight = showInFolderRight(*exportAt);
  ASSERT_TRUE(clickAt(QPoint(showRight - buttonWidth(QStringLiteral("Show in Folder")) / 2, exportAt->center().y())));
  EXPECT_EQ(toldAndDismissed(), "") << "after Show in Folder";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

TEST_F(EditorExportX11, AnExportOfATakeWhoseScreenMovieIsCutSaysWhichMovieEndsEarly) {
  QTemporaryDir scratch;
  QString take;
  StudioApp app(test::withFileCamera(scratch, "808080"), std::nullopt, inAppHome([&] {
    take = makeFullTake(6, true);
    if (!take.isEmpty() && !cut(take + QStringLiteral("/screen.mov"), 0.4)) take.clear();
  }));
  ASSERT_FALSE(take.isEmpty());
  const QImage start = launch(app);
  ASSERT_FALSE(start.isNull());
  QImage shot = goTo(app, start, 1, "cut-opened", stageShows(firstCamera, secondCamera));
  ASSERT_FALSE(shot.isNull());
  const std::optional<QRect> exportAt = exportButton(shot);
  ASSERT_TRUE(exportAt) << "no Export button";
  ASSERT_TRUE(startExport(*exportAt));

  // The movie is written, and the alert names the movie that ends early.
  const QString movie = QDir::cleanPath(take + QStringLiteral("/../Exports/Take 1.mp4"));
  ASSERT_TRUE(test::pollUntil([&] { return QFileInfo::exists(movie); }, 180s)) << "no movie";
  bool told = false;
  for (QDeadlineTimer deadline(30s); !told && !deadline.hasExpired();)
    if (const auto line = app.readLine(1s))
      told = line->rfind("quorvane: Exported “Take 1.mp4”, but it is incomplete. ", 0) == 0 &&
             line->find("The screen movie “screen.mov” ends early, at 00:00:0") != std::string::npos &&
             line->find("the export shows no screen picture after that.") != std::string::npos;
  EXPECT_TRUE(told) << "nothing said which movie ends early";
  std::optional<std::string> alert;
  EXPECT_TRUE(test::pollUntil([&] { return (alert = test::windowNamed("Editor")).has_value(); }, 30s)) << "no alert";
  keep(app.shot(), "cut-told");
  if (alert) {
    ASSERT_TRUE(xdo({"windowfocus", "--sync", *alert}));
    ASSERT_TRUE(xdo({"key", "Return"}));
  }
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

TEST_F(EditorExportX11, ATakePlayedToItsEndKeepsItsLastFrameOnTheStage) {
  QTemporaryDir scratch;
  QString take;
  StudioApp app(test::withFileCamera(scratch, "808080"), std::nullopt,
                inAppHome([&] { take = makeFullTake(3, true); }));
  ASSERT_FALSE(take.isEmpty());
  const std::optional<OpenedStage> opened = openInTheEditor(app, "end-opened");
  ASSERT_TRUE(opened);
  const QRect stage = opened->area;
  const int camera = opened->camera, screen = opened->screen;
  ASSERT_GT(screen, 2000) << "the screen isn't on the stage";

  // Space plays it through; a while after the end it rests there.
  ASSERT_TRUE(playThrough(app, 3));
  std::string last;
  const QImage shot = app.awaitShot(
      [&](const QImage& s) -> std::string {
        if (pixelsIn(s, stage, screenColour) < screen * 9 / 10) return "the screen's last frame is gone";
        return pixelsIn(s, stage, firstCamera) < camera * 9 / 10 ? "the camera's last frame is gone" : "";
      },
      last, 20s);
  keep(shot.isNull() ? app.shot() : shot, "end-rested");
  EXPECT_FALSE(shot.isNull()) << last;
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

TEST_F(EditorExportX11, OneCaptionLineIsCountedAsOneLine) {
  QTemporaryDir scratch;
  QString take;
  StudioApp app(test::withFileCamera(scratch, "808080"), std::nullopt, inAppHome([&] {
    take = makeFullTake(3, false);
    const std::optional<TakeManifest> manifest = take.isEmpty() ? std::nullopt : readTakeManifest(take);
    if (!manifest) return take.clear();
    EditDocument doc = EditDocument::makeDefault(*manifest, {});
    CaptionLine line;
    line.start = 0.5;
    line.end = 1.5;
    line.text = QStringLiteral("Said once");
    doc.captions = {line};
    if (writeTakeEdit(take, doc)) take.clear();
  }));
  ASSERT_FALSE(take.isEmpty());
  const QImage start = launch(app);
  ASSERT_FALSE(start.isNull());
  QImage shot = goTo(app, start, 1, "count-opened", stageShows(firstCamera, secondCamera));
  ASSERT_FALSE(shot.isNull());

  // The inspector's tabs, left to right; Captions is the fourth.
  const QRect column = inspectorTabRow(shot);
  const std::vector<QRect> tabs = inspectorTabs(shot);
  ASSERT_EQ(tabs.size(), 5u) << "the inspector's tabs aren't where they were";
  ASSERT_TRUE(clickAt(tabs[3].center()));

  // The count under the lines reads "1 line.", not "1 lines.": its first
  // words as drawn here, where an "s" would push them along.
  const QFont hint = ControlFont{11}.font();
  const QString said = QStringLiteral("1 line. Click one");
  const int prefix = QFontMetrics(hint).horizontalAdvance(said);
  std::string last;
  shot = app.awaitShot(
      [&](const QImage& s) -> std::string {
        const QRect inspector(column.left(), column.bottom() + 4, column.width(), s.height() / 2);
        for (const QRect& line : textLines(s, inspector)) {
          const QRect head = inkBox(s, QRect(line.left() - 2, line.top() - 2, prefix + 3, line.height() + 4));
          if (textMatch(s, head, said, hint) > 0.8) return {};
        }
        return "no line reads \"1 line.\"";
      },
      last, 30s);
  keep(shot.isNull() ? app.shot() : shot, "count-captions");
  EXPECT_FALSE(shot.isNull()) << last;
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

TEST_F(EditorExportX11, EveryUndoAndRedoOfAZoomRedrawsThePausedPicture) {
  QTemporaryDir scratch;
  QString take;
  constexpr double seconds = 8;
  StudioApp app(test::withFileCamera(scratch, "808080"), std::nullopt,
                inAppHome([&] { take = makeFullTake(seconds, true); }));
  ASSERT_FALSE(take.isEmpty());
  const QImage start = launch(app);
  ASSERT_FALSE(start.isNull());
  QImage shot = goTo(app, start, 1, "redraw-opened", stageShows(firstCamera, secondCamera));
  ASSERT_FALSE(shot.isNull());
  const EditorPlaces places = editorPlaces(shot);
  const int plain = pixelsIn(shot, places.stage, middleColour);
  ASSERT_GT(plain, 200) << "the screen's middle isn't on the stage";
  const auto rulerAt = [first = shot](double t) { return rulerPoint(first, t, seconds); };
  std::string last;
  const auto zoomed = [&](bool in) {
    return [&, in](const QImage& s) -> std::string {
      const int seen = pixelsIn(s, places.stage, middleColour);
      if (in) return seen > plain * 2 ? "" : "the picture isn't zoomed in";
      return std::abs(seen - plain) < plain / 10 ? "" : "the picture is still zoomed";
    };
  };

  // A zoom from 1 s, the playhead inside it: the picture is zoomed.
  ASSERT_TRUE(clickAt(rulerAt(1.0)));
  ASSERT_TRUE(xdo({"key", "z"}));
  ASSERT_TRUE(test::pollUntil([&] { return savedEdit(take) && savedEdit(take)->zooms.size() == 1; }, 10s));
  ASSERT_TRUE(clickAt(rulerAt(2.5)));
  shot = app.awaitShot(zoomed(true), last, 20s);
  keep(shot.isNull() ? app.shot() : shot, "redraw-zoomed");
  ASSERT_FALSE(shot.isNull()) << last;

  // Undo and redo, the playhead resting: each shows at once, the last one wins.
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+z"}));
    shot = app.awaitShot(zoomed(false), last, 15s);
    EXPECT_FALSE(shot.isNull()) << "after Ctrl+Z: " << last;
    ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+shift+z"}));
    shot = app.awaitShot(zoomed(true), last, 15s);
    EXPECT_FALSE(shot.isNull()) << "after Ctrl+Shift+Z: " << last;
    // Three at once: undone, redone, undone.
    ASSERT_TRUE(xdo({"key", "--clearmodifiers", "--delay", "30", "ctrl+z", "ctrl+shift+z", "ctrl+z"}));
    shot = app.awaitShot(zoomed(false), last, 15s);
    keep(shot.isNull() ? app.shot() : shot, "redraw-burst");
    EXPECT_FALSE(shot.isNull()) << "after three at once: " << last;
    ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+shift+z"}));
    shot = app.awaitShot(zoomed(true), last, 15s);
    EXPECT_FALSE(shot.isNull()) << "after the last Ctrl+Shift+Z: " << last;
  }
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
