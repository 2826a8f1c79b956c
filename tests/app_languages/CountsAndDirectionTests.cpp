// Pieces of the windows read in the languages whose grammar or direction they
// depend on, shown on the private X server with the built catalogues: the video
// project's scene count agrees with its number in German and Russian; in Arabic
// the scene strip brings the picked tile into view, and the record card keeps
// "1080p" and "30" each in its place in the sentence. Pictures kept as artefacts.
#include "app_windows/StudioWindowFixture.h"

#include "app/dock/CardLook.h"
#include "app/dock/RecordCard.h"
#include "app/reelyard/RYSceneStrip.h"
#include "app/reelyard/RYSceneTile.h"
#include "app/shell/ApplicationLanguage.h"
#include "model/AppLanguage.h"
#include "reelyard/RYBrowserFilter.h"

#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace std::chrono_literals;

class CountsAndDirection : public ::testing::Test {
 protected:
  void SetUp() override { setTranslationsFolder(QStringLiteral(QV_TRANSLATIONS_BUILT)); }
  void TearDown() override {
    installTranslator(AppLanguage::english);
    setTranslationsFolder({});
  }
  static void keep(QWidget& w, const QString& name) {
    const QString dir = QStringLiteral(QV_ARTEFACTS_DIR);
    QDir().mkpath(dir);
    w.grab().save(dir + QLatin1Char('/') + name);
  }
};

std::vector<RYEntry> scenes(int count) {
  std::vector<RYEntry> entries;
  for (int i = 1; i <= count; ++i) {
    RYEntry e;
    e.id = RYSelection::scene(QStringLiteral("s%1").arg(i));
    e.number = i;
    e.title = QStringLiteral("Scene %1").arg(i);
    entries.push_back(e);
  }
  return entries;
}

// The scene strip's heading and the project list's count, as the window shows them.
TEST_F(CountsAndDirection, SceneAndProjectCountsAgreeWithTheirNumber) {
  struct Case {
    AppLanguage language;
    int scenes;
    const char* heading;
    std::size_t shown, total;
    const char* projects;
  };
  for (const Case& c : {Case{AppLanguage::german, 3, "3 Szenen", 2, 5, "2 von 5 Projekten"},
                        Case{AppLanguage::german, 1, "1 Szene", 5, 5, "5 Projekte"},
                        Case{AppLanguage::russian, 5, "5 сцен", 2, 3, "2 из 3 проектов"},
                        Case{AppLanguage::russian, 3, "3 сцены", 21, 21, "21 проект"},
                        Case{AppLanguage::russian, 21, "21 сцена", 1, 2, "1 из 2 проектов"}}) {
    SCOPED_TRACE(c.heading);
    ASSERT_TRUE(installTranslator(c.language));
    QWidget window;
    auto* strip = new RYSceneStrip([](const RYEntry&) {}, &window);
    strip->resize(900, 220);
    window.resize(900, 220);
    window.show();
    ASSERT_TRUE(test::waitForFrame(window));
    strip->display(c.scenes, scenes(c.scenes), std::nullopt, false);
    auto* heading = strip->findChild<QLabel*>(QStringLiteral("sceneCount"));
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->isVisible());
    EXPECT_EQ(heading->text(), QString::fromUtf8(c.heading));
    EXPECT_EQ(projectCountText(c.shown, c.total), QString::fromUtf8(c.projects));
    keep(window, QStringLiteral("scene-count-%1.png").arg(c.scenes));
  }
}

// In Arabic the strip runs from the right; a tile picked far along it is scrolled into view.
TEST_F(CountsAndDirection, InArabicThePickedSceneTileIsScrolledIntoView) {
  ASSERT_TRUE(installTranslator(AppLanguage::arabic));
  ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
  QWidget window;
  auto* strip = new RYSceneStrip([](const RYEntry&) {}, &window);
  strip->resize(700, 260);
  window.resize(700, 260);
  window.show();
  ASSERT_TRUE(test::waitForFrame(window));
  const std::vector<RYEntry> entries = scenes(14);
  strip->display(14, entries, entries[0].id, false);
  QWidget* viewport = strip->scroller()->viewport();
  const auto inView = [&](int index) {
    RYSceneTile* tile = strip->tiles()[size_t(index)];
    const QRect shown(tile->mapTo(viewport, QPoint(0, 0)), tile->size());
    return viewport->rect().contains(shown);
  };
  ASSERT_TRUE(test::pollUntil([&] { return inView(0); }, 5s)) << "the first tile starts at the right, in view";
  EXPECT_GT(strip->tiles()[0]->mapTo(viewport, QPoint(0, 0)).x(), viewport->width() / 2);
  for (int picked : {10, 13, 4, 0}) {
    SCOPED_TRACE(picked);
    strip->display(14, entries, entries[size_t(picked)].id, false);
    EXPECT_TRUE(test::pollUntil([&] { return inView(picked); }, 5s)) << "the picked tile is out of view";
  }
  keep(window, QStringLiteral("scene-strip-arabic.png"));
}

// Where a character of `text` is drawn, right to left, in `font`.
qreal drawnAt(const QString& text, int index, const QFont& font) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setTextDirection(Qt::RightToLeft);
  layout.setTextOption(option);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  return layout.lineAt(0).cursorToX(index);
}

// The record card's line: "1080p" first, at the right, then the rate with its unit.
TEST_F(CountsAndDirection, InArabicTheRecordCardKeepsTheSizeBeforeTheRate) {
  ASSERT_TRUE(installTranslator(AppLanguage::arabic));
  const CardLook look = RecordCard::look(RecordCard::Reading{});
  const QString line = look.content.detail;
  const int size = int(line.indexOf(QStringLiteral("1080p"))), rate = int(line.indexOf(QStringLiteral("30")));
  ASSERT_GE(size, 0) << line.toStdString();
  ASSERT_GE(rate, 0) << line.toStdString();
  QFont font;
  font.setPixelSize(12);
  // Right to left, the first run of the sentence is the rightmost (read between
  // characters inside each run: at a run's edge the place is ambiguous).
  EXPECT_GT(drawnAt(line, size + 2, font), drawnAt(line, rate + 1, font)) << line.toStdString();
  EXPECT_LT(drawnAt(line, size + 1, font), drawnAt(line, size + 3, font)) << "\"1080p\" reads left to right";
}

}  // namespace
}  // namespace qv
