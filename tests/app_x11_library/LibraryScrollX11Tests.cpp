// The library tab and the project sheet of the real application on the private
// X server, driven as a user drives them with xdotool: a library of two
// hundred takes scrolled with the wheel to its last card and back to its first
// (cards are made as their rows come into view), one of five hundred searched
// while scrolled down and cleared, twenty times over, one take counted as
// "1 take", and projects made with one Return in the new-project sheet, spaces
// only included.
#include "StudioApp.h"
#include "TextInShot.h"
#include "engine/PrivateHome.h"
#include "support/LibraryTakes.h"
#include "support/TestSupport.h"

#include "app/controls/ControlFont.h"
#include "app/root/TitleBar.h"
#include "platform/UserDefaults.h"
#include "takes/TakeFolders.h"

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

// Colours no control of the window uses: the first card and the last one.
constexpr QRgb firstCard = qRgb(0xff, 0xff, 0x00);
constexpr QRgb lastCard = qRgb(0xff, 0x00, 0xff);

bool near(QRgb p, QRgb colour) {
  return std::abs(qRed(p) - qRed(colour)) < 36 && std::abs(qGreen(p) - qGreen(colour)) < 36 &&
         std::abs(qBlue(p) - qBlue(colour)) < 36;
}

int pixelsOf(const QImage& shot, QRgb colour) {
  int n = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) n += near(shot.pixel(x, y), colour);
  return n;
}

constexpr int shown = 2000;

bool xdo(const std::vector<std::string>& arguments) { return run("xdotool", arguments, 30s); }

void keep(const QImage& shot, const char* name) {
  QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
  shot.save(QStringLiteral(QV_ARTEFACTS_DIR "/library-%1.png").arg(QString::fromLatin1(name)));
}

QImage firstPaint(StudioApp& app, std::string& last) {
  return app.awaitShot(
      [](const QImage& shot) { return shot.width() > 1000 && menuBand(shot) < 100 ? "" : "no painted window"; }, last);
}

// The painted window, given the keyboard, and its tab switch.
struct TabbedWindow {
  QImage first;
  std::string window;
  int top = 0;
  // Clicks the tab `offset` segments from the middle one (-1 the studio, 1 the library).
  bool clickTab(int offset) const {
    return xdo({"mousemove", "--window", window, std::to_string(first.width() / 2 + offset * TitleBar::chooserWidth / 3),
                std::to_string(top + TitleBar::barHeight / 2), "click", "1"});
  }
  // Opens the library tab until `mismatches` finds nothing; a click the busy
  // window drops is given once more. The last shot seen is in `latest`.
  QImage showLibrary(StudioApp& app, const std::function<std::string(const QImage&)>& mismatches, std::string& last,
                     QImage& latest) const {
    QImage shot;
    for (int attempt = 0; attempt < 2 && shot.isNull(); ++attempt) {
      if (!clickTab(1)) return {};
      shot = app.awaitShot(
          [&](const QImage& s) {
            latest = s;
            return mismatches(s);
          },
          last, attempt == 0 ? 30s : 60s);
    }
    return shot;
  }
};

// The window once painted; its `window` is empty when it never was.
TabbedWindow paintedWindow(StudioApp& app, std::string& last) {
  TabbedWindow w;
  w.first = firstPaint(app, last);
  if (w.first.isNull() || !app.focus()) return w;
  w.window = test::windowNamed("Quorvane").value_or(std::string());
  w.top = menuBand(w.first);
  return w;
}

// Turns the wheel over the window in bursts of `clicks`, `delay` ms apart,
// until `done` holds for a shot.
bool wheelUntil(StudioApp& app, const std::string& window, int button, const std::function<bool(const QImage&)>& done,
                const char* name, int clicks = 25, int delay = 15) {
  QImage shot;
  for (int burst = 0; burst < 60 && !app.ended(); ++burst) {
    shot = app.shot();
    if (!shot.isNull() && done(shot)) {
      keep(shot, name);
      return true;
    }
    if (!xdo({"mousemove", "--window", window, "700", "600", "click", "--repeat", std::to_string(clicks), "--delay",
              std::to_string(delay), std::to_string(button)}))
      return false;
  }
  keep(shot, name);
  return false;
}

TEST(LibraryScrollX11, TheWheelReachesTheLastCardAndBackTheFirst) {
  QTemporaryDir scratch;
  StudioApp app(test::withFileCamera(scratch, "808080"), std::nullopt, [](const QString& defaultsFile) {
    const QString home = QFileInfo(defaultsFile).dir().absoluteFilePath(QStringLiteral("../../home"));
    test::PrivateHome privateHome(QDir::cleanPath(home));
    const QDateTime day(QDate(2026, 3, 4), QTime(9, 0), Qt::UTC);
    // Ten projects of twenty takes; only the first card and the last have a
    // movie, the others show their placeholders.
    for (int p = 0; p < 10; ++p)
      for (int t = 1; t <= 20; ++t) {
        const QString project = QStringLiteral("P%1").arg(p, 2, 10, QLatin1Char('0'));
        QStringList colours;
        if (p == 0 && t == 20) colours << hex(firstCard);
        if (p == 9 && t == 1) colours << hex(lastCard);
        test::makeLibraryTake(project, QStringLiteral("Take %1").arg(t), day.addSecs(p * 3600 + t * 60), 10, colours);
      }
  });
  std::string last;
  const TabbedWindow tabs = paintedWindow(app, last);
  ASSERT_FALSE(tabs.window.empty()) << last;
  const std::string& window = tabs.window;
  QImage latest;
  const QImage shot = tabs.showLibrary(
      app, [](const QImage& s) { return pixelsOf(s, firstCard) >= shown ? "" : "the first card isn't shown"; }, last,
      latest);
  keep(shot.isNull() ? latest : shot, "scroll-top");
  ASSERT_FALSE(shot.isNull()) << last;
  EXPECT_LT(pixelsOf(shot, lastCard), shown / 4) << "the last card shows at the top";

  EXPECT_TRUE(wheelUntil(app, window, 5, [](const QImage& s) { return pixelsOf(s, lastCard) >= shown; }, "scroll-end"))
      << "the last card never came into view";
  EXPECT_TRUE(wheelUntil(app, window, 4, [](const QImage& s) { return pixelsOf(s, firstCard) >= shown; }, "scroll-back"))
      << "the first card never came back";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// Qt's messages, told from the application's other lines by their prefix.
const std::string messagePattern = "QT_MESSAGE_PATTERN=qt-%{type}: %{message}";

// The Qt warnings (and worse) among the lines the application printed so far,
// but for the notes on the models this machine lacks.
std::vector<std::string> warningsOf(StudioApp& app) {
  std::vector<std::string> warnings;
  const auto expected = [](const std::string& line) {
    return line.find(": Background effects unavailable: ") != std::string::npos ||
           line.find(": Face tracking unavailable: ") != std::string::npos;
  };
  while (const auto line = app.readLine(10ms))
    if ((line->rfind("qt-warning", 0) == 0 || line->rfind("qt-critical", 0) == 0 || line->rfind("qt-fatal", 0) == 0) &&
        !expected(*line))
      warnings.push_back(*line);
  return warnings;
}

// Scrolled down, a search makes the page again: twenty times over five hundred
// takes, down to the last card, a search that leaves one card, the search
// cleared and back up to the first card, with no crash and no Qt warning.
TEST(LibraryScrollX11, SearchesWhileScrolledThroughFiveHundredTakesKeepTheLibraryAlive) {
  QTemporaryDir scratch;
  std::vector<std::string> environment = test::withFileCamera(scratch, "808080");
  environment.push_back(messagePattern);
  bool made = true;
  StudioApp app(environment, std::nullopt, [&made](const QString& defaultsFile) {
    const QString home = QFileInfo(defaultsFile).dir().absoluteFilePath(QStringLiteral("../../home"));
    test::PrivateHome privateHome(QDir::cleanPath(home));
    const QDateTime day(QDate(2026, 3, 4), QTime(9, 0), Qt::UTC);
    // One real take copied into twenty-five projects of twenty; the first card
    // (the newest of the first project) and the last (the oldest of the last
    // project) are takes of their own, the last one titled for the search.
    const QString model = test::makeLibraryTake(QStringLiteral("P00"), QStringLiteral("Take 1"), day.addSecs(600), 10,
                                                {QStringLiteral("0x404040")});
    made = !model.isEmpty();
    for (int p = 0; p < 25 && made; ++p)
      for (int t = 1; t <= 20 && made; ++t) {
        const QString project = QStringLiteral("P%1").arg(p, 2, 10, QLatin1Char('0'));
        const QString name = QStringLiteral("Take %1").arg(t);
        if (p == 0 && t == 20)
          made = !test::makeLibraryTake(project, name, day.addSecs(3600), 10, {hex(firstCard)}).isEmpty();
        else if (p == 24 && t == 1)
          made = !test::makeLibraryTake(project, name, day, 10, {hex(lastCard)}).isEmpty() &&
                 !setTakeTitle(QStringLiteral("Closing"), projectFolder(project) + QStringLiteral("/Take 1"));
        else if (p != 0 || t != 1)
          made = test::copyTakeFolder(model, projectFolder(project) + u'/' + name);
      }
  });
  ASSERT_TRUE(made);
  std::string last;
  const TabbedWindow tabs = paintedWindow(app, last);
  ASSERT_FALSE(tabs.window.empty()) << last;
  const std::string& window = tabs.window;
  const auto firstShown = [](const QImage& s) { return pixelsOf(s, firstCard) >= shown; };
  const auto lastShown = [](const QImage& s) { return pixelsOf(s, lastCard) >= shown; };
  QImage latest;
  QImage shot = tabs.showLibrary(
      app, [&](const QImage& s) { return firstShown(s) ? "" : "the first card isn't shown"; }, last, latest);
  ASSERT_FALSE(shot.isNull()) << last;
  const std::string searchY = std::to_string(tabs.top + TitleBar::barHeight + 16 + 28 + 4 + 27);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(wheelUntil(app, window, 5, lastShown, "rounds-end", 200, 4)) << "the last card never came into view";
    ASSERT_TRUE(xdo({"mousemove", "--window", window, "200", searchY, "click", "1"}));
    ASSERT_TRUE(xdo({"type", "--delay", "20", "Closing"}));
    shot = app.awaitShot(
        [&](const QImage& s) { return lastShown(s) && !firstShown(s) ? "" : "the search doesn't show its one card"; },
        last, 60s);
    ASSERT_FALSE(app.ended()) << "the application ended at the search";
    if (shot.isNull()) keep(app.shot(), "rounds-searched");
    ASSERT_FALSE(shot.isNull()) << last;
    ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+a", "BackSpace"}));
    ASSERT_TRUE(wheelUntil(app, window, 4, firstShown, "rounds-back", 200, 4)) << "the first card never came back";
    EXPECT_EQ(warningsOf(app), std::vector<std::string>{});
  }
  EXPECT_EQ(app.close(), std::optional<int>(0));
  EXPECT_EQ(warningsOf(app), std::vector<std::string>{});
}

// Take folders copied in and removed by hand, as in a file manager, while the
// program runs: listed while the library shows, and when it is shown again
// after another tab.
TEST(LibraryFoldersX11, TakesCopiedInOrRemovedOnDiskAppearAndGo) {
  QTemporaryDir scratch;
  const QString models = scratch.filePath(QStringLiteral("models"));
  constexpr QRgb copied = qRgb(0x00, 0xc8, 0xc8);
  constexpr QRgb another = qRgb(0xff, 0x88, 0x00);
  bool made = false;
  StudioApp app(test::withFileCamera(scratch, "808080"), std::nullopt, [&](const QString& defaultsFile) {
    const QString home = QFileInfo(defaultsFile).dir().absoluteFilePath(QStringLiteral("../../home"));
    test::PrivateHome privateHome(QDir::cleanPath(home));
    const QDateTime day(QDate(2026, 3, 4), QTime(9, 0), Qt::UTC);
    // Two takes made elsewhere, kept outside the projects until copied in.
    made = !test::makeLibraryTake(QStringLiteral("Alpha"), QStringLiteral("Take 1"), day, 10, {hex(firstCard)}).isEmpty() &&
           !test::makeLibraryTake(QStringLiteral("Models"), QStringLiteral("Take 1"), day.addSecs(60), 10, {hex(copied)}).isEmpty() &&
           !test::makeLibraryTake(QStringLiteral("Models"), QStringLiteral("Take 2"), day.addSecs(120), 10, {hex(another)}).isEmpty() &&
           QDir().rename(projectFolder(QStringLiteral("Models")), models);
  });
  ASSERT_TRUE(made);
  const QString alpha = QDir(app.home()).filePath(QStringLiteral("Videos/Quorvane/Alpha"));
  ASSERT_TRUE(QFileInfo::exists(alpha + QStringLiteral("/Take 1/take.json")));
  std::string last;
  const TabbedWindow tabs = paintedWindow(app, last);
  ASSERT_FALSE(tabs.window.empty()) << last;
  const auto shows = [](QRgb colour, bool shown_) {
    return [colour, shown_](const QImage& s) {
      return (pixelsOf(s, colour) >= shown) == shown_ ? "" : shown_ ? "a take isn't shown" : "a take is still shown";
    };
  };
  QImage latest;
  QImage shot = tabs.showLibrary(app, shows(firstCard, true), last, latest);
  ASSERT_FALSE(shot.isNull()) << last;

  // While the library shows.
  ASSERT_TRUE(test::copyTakeFolder(models + QStringLiteral("/Take 1"), alpha + QStringLiteral("/Take 2")));
  shot = app.awaitShot(shows(copied, true), last, 30s);
  keep(shot.isNull() ? app.shot() : shot, "folders-copied");
  EXPECT_FALSE(shot.isNull()) << "a take copied in while the library shows isn't listed";

  // While the studio shows, into a new project: listed when the library is shown.
  ASSERT_TRUE(tabs.clickTab(-1));
  ASSERT_FALSE(app.awaitShot(shows(firstCard, false), last, 30s).isNull()) << last;
  ASSERT_TRUE(test::copyTakeFolder(models + QStringLiteral("/Take 2"),
                                   QDir(app.home()).filePath(QStringLiteral("Videos/Quorvane/Beta/Take 1"))));
  ASSERT_TRUE(tabs.clickTab(1));
  shot = app.awaitShot(shows(another, true), last, 30s);
  keep(shot.isNull() ? app.shot() : shot, "folders-shown-again");
  EXPECT_FALSE(shot.isNull()) << "a take copied in while another tab showed isn't listed";

  // Removed while the library shows.
  ASSERT_TRUE(QDir(alpha + QStringLiteral("/Take 2")).removeRecursively());
  shot = app.awaitShot(shows(copied, false), last, 30s);
  keep(shot.isNull() ? app.shot() : shot, "folders-removed");
  EXPECT_FALSE(shot.isNull()) << "a take removed while the library shows is still listed";
  EXPECT_GE(pixelsOf(app.shot(), firstCard), shown) << "the other takes went too";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// One project holding one take: the library's count and the project's header
// say "1 take", as English counts one.
TEST(LibraryFoldersX11, OneTakeIsCountedAsOneTake) {
  QTemporaryDir scratch;
  bool made = false;
  StudioApp app(test::withFileCamera(scratch, "808080"), std::nullopt, [&](const QString& defaultsFile) {
    const QString home = QFileInfo(defaultsFile).dir().absoluteFilePath(QStringLiteral("../../home"));
    test::PrivateHome privateHome(QDir::cleanPath(home));
    made = !test::makeLibraryTake(QStringLiteral("Alpha"), QStringLiteral("Take 1"),
                                  QDateTime(QDate(2026, 3, 4), QTime(9, 0), Qt::UTC), 10, {hex(firstCard)})
                .isEmpty();
  });
  ASSERT_TRUE(made);
  std::string last;
  const TabbedWindow tabs = paintedWindow(app, last);
  ASSERT_FALSE(tabs.window.empty()) << last;
  QImage latest;
  const QImage shot = tabs.showLibrary(
      app, [](const QImage& s) { return pixelsOf(s, firstCard) >= shown ? "" : "no card"; }, last, latest);
  keep(shot.isNull() ? latest : shot, "one-take");
  ASSERT_FALSE(shot.isNull()) << last;
  // The card's thumbnail: the project's header is the line above it, the
  // count the toolbar's last text, left of the folder button at its right end.
  QRect thumb;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (near(shot.pixel(x, y), firstCard)) thumb |= QRect(x, y, 1, 1);
  const int pageTop = tabs.top + TitleBar::barHeight;
  const QRect header(0, thumb.top() - 60, thumb.right() + 300, 46);
  const QRect toolbar(shot.width() / 2 + 100, pageTop + 50, shot.width() / 2 - 160, header.top() - pageTop - 50);
  const QFont detail = ControlFont{11.5}.font();
  struct Text {
    const char* where;
    QRect area;
    QString says, notSays;
  };
  for (const Text& text :
       {Text{"the count", toolbar, QStringLiteral("1 take"), QStringLiteral("1 takes")},
        Text{"the header", header, QString::fromUtf8("1 take · 00:00:10"), QString::fromUtf8("1 takes · 00:00:10")}}) {
    SCOPED_TRACE(text.where);
    QString lines;
    for (const QRect& line : textinshot::textLines(shot, text.area))
      lines += QStringLiteral(" %1,%2 %3x%4").arg(line.x()).arg(line.y()).arg(line.width()).arg(line.height());
    EXPECT_GT(textinshot::bestEndReading(shot, text.area, text.says, detail), 0.7) << "lines:" << lines.toStdString();
    EXPECT_LT(textinshot::bestEndReading(shot, text.area, text.notSays, detail), 0.5);
  }
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

TEST(ProjectSheetX11, OneReturnMakesOneProjectAndSpacesMakeAnUntitledOne) {
  QString root;
  QTemporaryDir scratch;
  StudioApp app(test::withFileCamera(scratch, "808080"), std::nullopt, [&root](const QString& defaultsFile) {
    const QString home = QFileInfo(defaultsFile).dir().absoluteFilePath(QStringLiteral("../../home"));
    test::PrivateHome privateHome(QDir::cleanPath(home));
    QDir().mkpath(projectFolder(QStringLiteral("Alpha")));
    root = QFileInfo(projectFolder(QStringLiteral("Alpha"))).absolutePath();
    QDir().mkpath(QFileInfo(defaultsFile).absolutePath());
    UserDefaults defaults(defaultsFile);
    defaults.setString(QStringLiteral("projectName"), QStringLiteral("Alpha"));
    defaults.sync();
  });
  std::string last;
  const QImage first = firstPaint(app, last);
  if (first.isNull()) keep(app.shot(), "sheet-unpainted");
  ASSERT_FALSE(first.isNull()) << last;
  const auto made = [&](const char* name) { return QFileInfo::exists(root + u'/' + name + QStringLiteral("/Project.qvPreset")); };
  struct Row {
    const char* typed;  // xdotool keys
    const char* project;
  };
  for (const Row& row : std::vector<Row>{{"A l p h a", "Alpha 2"}, {"space space space", "Untitled"}}) {
    SCOPED_TRACE(row.project);
    ASSERT_TRUE(app.focus());
    ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+n"}));
    std::optional<std::string> sheet;
    ASSERT_TRUE(test::pollUntil([&] { return (sheet = test::windowNamed("New Project")).has_value(); }, 30s));
    ASSERT_TRUE(xdo({"windowfocus", "--sync", *sheet}));
    std::vector<std::string> keys{"key", "--delay", "40"};
    for (const QString& key : QString::fromUtf8(row.typed).split(u' ')) keys.push_back(key.toStdString());
    keys.push_back("Return");
    ASSERT_TRUE(xdo(keys));
    EXPECT_TRUE(test::pollUntil([&] { return made(row.project); }, 30s));
    EXPECT_TRUE(test::pollUntil([] { return !test::windowNamed("New Project"); }, 20s)) << "the sheet stayed";
  }
  // One Return each: no numbered twin.
  QThread::sleep(1);
  EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/Alpha 3")));
  EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/Untitled 2")));
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
