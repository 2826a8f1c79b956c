/*
 * Checks a scene row widget against a live engine: its description, hot key, tooltip, painting,
 * context menu and accessibility data. A row is given its scene as a value together with its
 * number and place flags, so most tests show scenes that the engine's settings don't hold. The
 * test that triggers menu items installs scenes first, because those items change the engine's
 * document and the result is read back from its settings. Painting is checked either by probing
 * pixels of a rendered image or by recording the texts sent to a paint engine.
 */
#include "ControlPaint.h"
#include "SceneListFixture.h"

#include "app/controls/Palette.h"
#include "app/scenes/SceneListRow.h"
#include "capture/FileCamera.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPaintEngine>
#include <QTextItem>
#include <QTest>
#include <gtest/gtest.h>

namespace qv {
namespace {

using test::SceneListTest;

class SceneListRowTest : public SceneListTest {
 protected:
  // A row for `scene` at `number`, counting its rename requests.
  std::unique_ptr<SceneListRow> row(const StudioScene& scene, int number = 1, bool on = false) {
    // The last three flags are canDelete, isFirst and isLast, so this builds a deletable row from
    // the middle of a list. The callback captures the fixture, so a row must not outlive its test.
    auto made = std::make_unique<SceneListRow>(engine_->document(), engine_->sources(), SceneListRow::Fields{scene, number, on, true, false, false},
                                               [this] { ++renames_; });
    // Pixel tests probe fixed points that depend on this size; at 52 high, y = 26 is the middle of
    // the row.
    made->resize(320, 52);
    return made;
  }

  int renames_ = 0;
};

// A menu item by its title.
QAction* item(QMenu& menu, const QString& title) {
  // Titles must match exactly, including the single ellipsis character in "Rename…"; the first
  // match wins.
  for (QAction* a : menu.actions()) {
    if (a->text() == title) return a;
  }
  ADD_FAILURE() << "no item " << title.toStdString();
  return nullptr;
}

TEST_F(SceneListRowTest, DescribesLayoutShiftAndSourcesJoinedByDots) {
  // The discovery callback reads cameras_ when it is called, so the camera has to be in place
  // before the refresh.
  cameras_ = {std::make_shared<FileCamera>(QStringLiteral("file:desk"), QStringLiteral("Desk cam"), QString())};
  engine_->sources().refresh();
  // Wait until the engine lists the camera: the "Desk cam" case gives only the ID "file:desk", and
  // the row has to find the name through the sources.
  ASSERT_TRUE(test::pollUntil([this] { return !engine_->sources().cameras().empty(); }));

  auto withSources = [](StudioScene s, CaptureKind kind, std::optional<Rect> area, std::optional<QString> camera) {
    SceneSources sources;
    sources.captureKind = kind;
    sources.area = area;
    sources.cameraID = std::move(camera);
    sources.displayID = 987654;  // no such display
    s.sources = sources;
    return s;
  };
  // Either shift alone has to yield "moved": case B shifts only the screen, C and E only the
  // camera.
  auto shifted = [](StudioScene s, Point camera, Point screen) {
    s.params.cameraShift = camera;
    s.params.screenShift = screen;
    return s;
  };
  const QString cam = QStringLiteral("file:desk");
  // The parts keep a fixed order: layout, "moved", capture source, camera. Case E has all but the
  // camera, so its text ends with the area's size.
  const struct {
    StudioScene scene;
    QString text;
  } cases[] = {
      {scene("A"), QString::fromUtf8("Screen + camera")},
      {shifted(scene("B", StageScene::sideBySide), {}, {0, 0.1}), QString::fromUtf8("Side by side · moved")},
      {shifted(scene("C", StageScene::cameraOnly), {-0.2, 0}, {}), QString::fromUtf8("Camera only · moved")},
      {withSources(scene("D", StageScene::screenOnly), CaptureKind::device, std::nullopt, cam),
       QString::fromUtf8("Screen only · iPhone · Desk cam")},
      {withSources(shifted(scene("E"), {0, 0.05}, {}), CaptureKind::area, Rect{0, 0, 640, 360}, std::nullopt),
       QString::fromUtf8("Screen + camera · moved · Area 640×360")},
      // Sources that no longer resolve leave only the layout.
      {withSources(scene("F", StageScene::away), CaptureKind::display, std::nullopt, QStringLiteral("file:gone")),
       QString::fromUtf8("Away card")},
  };
  for (const auto& c : cases) EXPECT_EQ(row(c.scene)->description(), c.text) << c.scene.name.toStdString();
}

TEST_F(SceneListRowTest, ShowsTheHotKeyOnRowsOneToNineOnlyAndNamesItInTheHelp) {
  struct Case {
    SceneHotkeyModifier modifier;
    int number;
    QString hotkey;
    QString help;
  };
  // The expected texts use Qt's key names, in which Ctrl means Command and Meta means Control on
  // macOS. Numbers 9 and 10 are the two sides of the limit, and 12 shows that a two-digit number
  // doesn't borrow the key of one of its digits.
  const Case cases[] = {
      {SceneHotkeyModifier::control, 2, QStringLiteral("Meta+2"),
       QStringLiteral("Switch to Intro (Meta+2). Double-click to rename, right-click for more")},
      {SceneHotkeyModifier::controlShift, 9, QStringLiteral("Meta+Shift+9"),
       QStringLiteral("Switch to Intro (Meta+Shift+9). Double-click to rename, right-click for more")},
      {SceneHotkeyModifier::optionCommand, 1, QStringLiteral("Ctrl+Alt+1"),
       QStringLiteral("Switch to Intro (Ctrl+Alt+1). Double-click to rename, right-click for more")},
      {SceneHotkeyModifier::controlShift, 10, QString(),
       QStringLiteral("Switch to Intro. Double-click to rename, right-click for more")},
      {SceneHotkeyModifier::control, 12, QString(),
       QStringLiteral("Switch to Intro. Double-click to rename, right-click for more")},
  };
  for (const Case& c : cases) {
    // The modifier comes from the engine's settings and not from the row's fields, so it is set
    // before the row is built.
    StudioSettings settings = engine_->settings();
    settings.sceneHotkeys = c.modifier;
    engine_->setSettings(settings);
    auto shown = row(scene(QStringLiteral("Intro")), c.number);
    EXPECT_EQ(shown->hotkeyText(), c.hotkey) << c.number;
    EXPECT_EQ(shown->toolTip(), c.help) << c.number;
  }
}

// The texts a painter hands the paint engine.
struct TextEngine : QPaintEngine {
  // Claiming all features keeps QPainter from emulating what an engine lacks, so text arrives as
  // text items.
  TextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  // QPainter only becomes active when begin() succeeds.
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState&) override {}
  // Pure virtual in QPaintEngine, so it needs a body even though pixmaps don't matter here.
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
  QStringList texts;
};

TEST_F(SceneListRowTest, TheSceneNameKeepsTheSidebarsWidthBesideTheWordyHotKey) {
  auto made = row(scene(QStringLiteral("Screen + camera")), 1);
  made->resize(212, 52);  // the sidebar's 236 points less its padding
  test::RecordingDevice<TextEngine> device(made->size());
  made->render(&device);
  const QStringList texts = device.engine().texts;
  // The list has to contain the whole name as one entry; a name shortened to make room for the hot
  // key would arrive as a different text and fail.
  EXPECT_TRUE(texts.contains(QStringLiteral("Screen + camera"))) << texts.join(" | ").toStdString();
  EXPECT_TRUE(texts.contains(made->hotkeyText())) << texts.join(" | ").toStdString();
}

TEST_F(SceneListRowTest, DrawsTheHotKeyInTertiaryTextAndTheActiveRowOnTheControlFill) {
  test::AppearanceScope scope(Appearance::dark);
  // Row 3 is active and has a hot key; row 10 is neither active nor numbered low enough for one,
  // so this pair covers both the fill and the key.
  auto on = row(scene(QStringLiteral("Intro")), 3, true);
  auto off = row(scene(QStringLiteral("Intro")), 10, false);
  const QImage onImage = test::render(*on);
  const QImage offImage = test::render(*off);
  // Right of the text column, left of the hot key: only the background shows.
  EXPECT_TRUE(test::pixelNear(onImage, {200, 26}, test::onWindow(Palette::control)));
  EXPECT_TRUE(test::pixelNear(offImage, {200, 26}, test::windowColour()));
  // The hot key on its own line under the description; row 10 has none.
  const QImage onKey = onImage.copy(79, 42, 120, 8);
  const QImage offKey = offImage.copy(79, 42, 120, 8);
  // Smoothed glyph edges blend with the fill, so one pixel near the full text colour is enough.
  EXPECT_TRUE(test::anyPixelNear(onKey, test::over(Palette::textTertiary.resolve(Appearance::dark),
                                                   test::onWindow(Palette::control)), 12));
  // The wider tolerance makes this check stricter, since even a faint trace of text would count as
  // a match.
  EXPECT_FALSE(test::anyPixelNear(offKey, test::onWindow(Palette::textTertiary), 24));
}

TEST_F(SceneListRowTest, ContextMenuEnablesMovesAndDeleteByPlace) {
  struct Case {
    bool canDelete, isFirst, isLast;
    bool up, down, del;
    QString deleteHelp;
  };
  // In order: the only scene, then the first, a middle and the last of several.
  const Case cases[] = {
      {false, true, true, false, false, false, QStringLiteral("You need at least one scene")},
      {true, true, false, false, true, true, QStringLiteral("Delete this scene")},
      {true, false, false, true, true, true, QStringLiteral("Delete this scene")},
      {true, false, true, true, false, true, QStringLiteral("Delete this scene")},
  };
  for (const Case& c : cases) {
    SceneListRow shown(engine_->document(), engine_->sources(), {scene(QStringLiteral("A")), 1, false, c.canDelete, c.isFirst, c.isLast}, {});
    // The test owns the menu. Declared after the row, it is destroyed before it.
    std::unique_ptr<QMenu> menu(shown.makeContextMenu());
    QStringList titles;
    // Separators become "-", so the comparison covers the grouping as well as the titles.
    for (QAction* a : menu->actions()) titles.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(titles, (QStringList{QString::fromUtf8("Rename…"), QStringLiteral("Duplicate"), QStringLiteral("-"),
                                   QStringLiteral("Move Up"), QStringLiteral("Move Down"), QStringLiteral("-"),
                                   QStringLiteral("Delete")}));
    EXPECT_TRUE(item(*menu, QString::fromUtf8("Rename…"))->isEnabled());
    EXPECT_TRUE(item(*menu, QStringLiteral("Duplicate"))->isEnabled());
    EXPECT_EQ(item(*menu, QStringLiteral("Move Up"))->isEnabled(), c.up);
    EXPECT_EQ(item(*menu, QStringLiteral("Move Down"))->isEnabled(), c.down);
    EXPECT_EQ(item(*menu, QStringLiteral("Delete"))->isEnabled(), c.del);
    EXPECT_EQ(item(*menu, QStringLiteral("Delete"))->toolTip(), c.deleteHelp);
  }
}

TEST_F(SceneListRowTest, ContextMenuItemsActOnTheScene) {
  useScenes(QStringList{"A", "B", "C", "D", "E"}, 2);
  // Reads the scenes anew on each call, so an index refers to the order left by the previous
  // action. The flags describe a deletable middle row whatever the index, which keeps moves and
  // delete enabled.
  const auto rowOf = [this](int index) {
    const auto& scenes = engine_->settings().scenes;
    return std::make_unique<SceneListRow>(engine_->document(), engine_->sources(),
                                          SceneListRow::Fields{scenes[index], index + 1, false, true, false, false},
                                          [this] { ++renames_; });
  };
  const auto run = [&](int index, const QString& title) {
    auto shown = rowOf(index);
    std::unique_ptr<QMenu> menu(shown->makeContextMenu());
    item(*menu, title)->trigger();
  };

  run(1, QStringLiteral("Move Down"));
  EXPECT_EQ(sceneNames(), (QStringList{"A", "C", "B", "D", "E"}));
  // B now sits at index 2. Moving it up also returns the active C to index 2, ready for the delete
  // that follows.
  run(2, QStringLiteral("Move Up"));
  EXPECT_EQ(sceneNames(), (QStringList{"A", "B", "C", "D", "E"}));
  // Deleting the active third of five puts the one that was fourth on stage.
  run(2, QStringLiteral("Delete"));
  EXPECT_EQ(sceneNames(), (QStringList{"A", "B", "D", "E"}));
  EXPECT_EQ(activeName(), QStringLiteral("D"));
  // Deleting the active last one puts the new last one on stage.
  engine_->document().activateScene(engine_->settings().scenes[3].id);
  // E is at index 3 of A, B, D, E. Removing it leaves nothing at that index, so D, now last, takes
  // over.
  run(3, QStringLiteral("Delete"));
  EXPECT_EQ(activeName(), QStringLiteral("D"));
  // The copy goes directly after its source and takes the stage, although D was active and not A.
  run(0, QStringLiteral("Duplicate"));
  EXPECT_EQ(sceneNames(), (QStringList{"A", "A copy", "B", "D"}));
  EXPECT_EQ(activeName(), QStringLiteral("A copy"));
  run(0, QString::fromUtf8("Rename…"));
  // Every row made here shares the counter, so a count of 1 also shows that moving, deleting and
  // duplicating asked for no rename.
  EXPECT_EQ(renames_, 1);
}

TEST_F(SceneListRowTest, TellsAssistiveTechnologyItsNumberNameAndSelection) {
  for (const bool on : {true, false}) {
    auto shown = row(scene(QStringLiteral("Intro")), 4, on);
    // Qt caches the interface and owns it, so it isn't deleted here.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown.get());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Scene 4: Intro"));
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(bool(accessible->state().selected), on);
  }
}

TEST_F(SceneListRowTest, GivesTheSameThumbnailToScenesOfOneKind) {
  StudioScene plain = scene(QStringLiteral("A"), StageScene::sideBySide);
  StudioScene styled = plain;
  // Only the camera's style differs from here on; the base layout stays the same, and that alone
  // may decide the thumbnail.
  styled.params.cameraShape = CameraShape::rounded;
  styled.params.cameraSize = plain.params.cameraSize * 1.5;
  // The 34-point-high thumbnail is centred in the 52-point row: (52 − 34) / 2 = 9.
  const QRect thumbnail(9, 9, 60, 34);
  EXPECT_EQ(test::render(*row(plain)).copy(thumbnail), test::render(*row(styled)).copy(thumbnail));
  // A different layout must differ in the same rectangle; otherwise the equality above could come
  // from comparing an empty area.
  EXPECT_NE(test::render(*row(plain)).copy(thumbnail),
            test::render(*row(scene(QStringLiteral("A"), StageScene::screenOnly))).copy(thumbnail));
}

}  // namespace
}  // namespace qv
