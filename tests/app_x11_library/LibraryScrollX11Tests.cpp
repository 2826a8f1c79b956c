// The library tab and the project sheet of the real application on the private
// X server, driven as a user drives them with xdotool: a library of two
// hundred takes scrolled with the wheel to its last card and back to its first
// (cards are made as their rows come into view), and projects made with one
// Return in the new-project sheet, spaces only included.
#include "StudioApp.h"
#include "engine/PrivateHome.h"
#include "support/LibraryTakes.h"
#include "support/TestSupport.h"

#include "app/root/TitleBar.h"
#include "platform/UserDefaults.h"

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

int pixelsOf(const QImage& shot, QRgb colour) {
  int n = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QRgb p = shot.pixel(x, y);
      n += std::abs(qRed(p) - qRed(colour)) < 36 && std::abs(qGreen(p) - qGreen(colour)) < 36 &&
           std::abs(qBlue(p) - qBlue(colour)) < 36;
    }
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

// Turns the wheel over the window in bursts until `done` holds for a shot.
bool wheelUntil(StudioApp& app, const std::string& window, int button, const std::function<bool(const QImage&)>& done,
                const char* name) {
  QImage shot;
  for (int burst = 0; burst < 60; ++burst) {
    shot = app.shot();
    if (!shot.isNull() && done(shot)) {
      keep(shot, name);
      return true;
    }
    if (!xdo({"mousemove", "--window", window, "700", "600", "click", "--repeat", "25", "--delay", "15",
              std::to_string(button)}))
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
  const QImage first = firstPaint(app, last);
  ASSERT_FALSE(first.isNull()) << last;
  ASSERT_TRUE(app.focus());
  const std::string window = *test::windowNamed("Quorvane");
  const int top = menuBand(first);
  const int tabX = first.width() / 2 + TitleBar::chooserWidth / 3;
  QImage shot;
  for (int attempt = 0; attempt < 2 && shot.isNull(); ++attempt) {
    ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(tabX),
                     std::to_string(top + TitleBar::barHeight / 2), "click", "1"}));
    QImage latest;
    shot = app.awaitShot(
        [&latest](const QImage& s) {
          latest = s;
          return pixelsOf(s, firstCard) >= shown ? "" : "the first card isn't shown";
        },
        last, attempt == 0 ? 30s : 60s);
    if (shot.isNull()) keep(latest, "scroll-top-missed");
  }
  keep(shot, "scroll-top");
  ASSERT_FALSE(shot.isNull()) << last;
  EXPECT_LT(pixelsOf(shot, lastCard), shown / 4) << "the last card shows at the top";

  EXPECT_TRUE(wheelUntil(app, window, 5, [](const QImage& s) { return pixelsOf(s, lastCard) >= shown; }, "scroll-end"))
      << "the last card never came into view";
  EXPECT_TRUE(wheelUntil(app, window, 4, [](const QImage& s) { return pixelsOf(s, firstCard) >= shown; }, "scroll-back"))
      << "the first card never came back";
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
