/*
 * Drives the scene list panel against a live engine: the tests press its buttons, rows and menu
 * entries, answer the alert that opens, then read back the rows, the scene names, the engine's
 * error message and the files in the presets folder. Changes run both ways, so some tests edit the
 * engine's document and look at the panel, others use the panel and look at the engine. A preset
 * has to be on disk before its submenu entry can be chosen, and a load passes through a
 * confirmation before it touches the stage.
 */
#include "SceneListFixture.h"

#include "app/scenes/SceneListRow.h"
#include "app/inspector/InspectorView.h"
#include "app/scenes/ScenesSection.h"
#include "app/scenes/SymbolButton.h"
#include "takes/Presets.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace qv {
namespace {

// Serves as menu title, as file name through presetFile and as part of the expected alert text, so
// all of these must stay the same wording.
const QString autosave = QStringLiteral("Autosave before last load");

// Gives each test a fresh panel bound to the inherited engine.
class ScenesSectionTest : public test::SceneListTest {
 protected:
  // The base class goes first because the panel is built from engine_, which is dereferenced here.
  void SetUp() override {
    SceneListTest::SetUp();
    section_ = std::make_unique<ScenesSection>(engine_->document(), engine_->sources(), engine_->projects(), liveSideOf(*engine_));
    section_->resize(280, 400);
    section_->show();
  }
  void TearDown() override {
    // The panel works on the engine's document, sources and projects, so it is destroyed before
    // the base class tears down.
    section_.reset();
    SceneListTest::TearDown();
  }

  // Compares the raw action text, so a title with "&" has to be asked for in its doubled form. A
  // missing title records a failure and gives null; choose and chooseToLoad trigger the result at
  // once, so they need a title that exists.
  static QAction* item(QMenu* menu, const QString& title) {
    for (QAction* a : menu->actions()) {
      if (a->text() == title) return a;
    }
    ADD_FAILURE() << "no item " << title.toStdString();
    return nullptr;
  }
  // Triggers the entry without popping up the menu. The handler runs before this returns, so a
  // test can read openAlert on its next line.
  void choose(const QString& title) { item(section_->presetsMenu(), title)->trigger(); }
  // Opens the load confirmation of the named preset, as the submenu does.
  void chooseToLoad(const QString& name) {
    // The menu is never really shown here, so the signal is emitted by hand. It makes the submenu
    // list the folder again, which matters for files a test wrote there directly rather than
    // through the panel.
    emit section_->presetsMenu()->aboutToShow();
    item(section_->loadPresetMenu(), name)->trigger();
  }
  QStringList loadMenuTitles() const {
    QStringList titles;
    for (QAction* a : section_->loadPresetMenu()->actions()) titles.append(a->text());
    return titles;
  }
  // Goes through the menu and the alert as a user would, so the name is cleaned on the way: "../x"
  // ends up as "..-x".
  void savePreset(const QString& name) {
    choose(QString::fromUtf8("Save Scenes as Preset…"));
    confirm(section_->openAlert(), name);
  }
  // Hidden is needed because a name like "..-x.qvPreset" starts with a dot and would otherwise be
  // left out. System adds entries such as FIFOs, and sorting by name lets tests compare whole
  // lists.
  static QStringList presetFiles() {
    return QDir(presetsFolder()).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
  }
  // What the window system sends for a double-click: a click, then the second
  // press as a double-click, then its release.
  static void doubleClick(QWidget* row) {
    const QPoint at(150, 26);
    QTest::mouseClick(row, Qt::LeftButton, {}, at);
    QTest::mouseDClick(row, Qt::LeftButton, {}, at);
    QTest::mouseRelease(row, Qt::LeftButton, {}, at);
  }
  // Reads the names from the row widgets rather than from the document, so a row that was not
  // updated shows as a mismatch.
  QStringList rowNames() const {
    QStringList names;
    for (const SceneListRow* row : section_->rows()) names.append(row->fields().scene.name);
    return names;
  }

  std::unique_ptr<ScenesSection> section_;
};

// The second argument of useScenes is the index of the active scene: with 1, only the middle row
// is on, while the numbers shown run from 1 to 3.
TEST_F(ScenesSectionTest, BuildsOneRowPerSceneAndKeepsEachRowWithItsScene) {
  useScenes(QStringList{"A", "B", "C"}, 1);
  ASSERT_EQ(section_->rows().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& f = section_->rows()[i]->fields();
    EXPECT_EQ(f.number, int(i) + 1);
    EXPECT_EQ(f.on, i == 1);
    EXPECT_TRUE(f.canDelete);
    EXPECT_EQ(f.isFirst, i == 0);
    EXPECT_EQ(f.isLast, i == 2);
  }
  // The pointer is kept across the move and the rename. Finding the same widget at index 2
  // afterwards proves that rows are moved and updated, not rebuilt.
  SceneListRow* b = section_->rows()[1];
  const QUuid id = b->fields().scene.id;
  engine_->document().moveScene(id, +1);
  EXPECT_EQ(rowNames(), (QStringList{"A", "C", "B"}));
  EXPECT_EQ(section_->rows()[2], b);
  EXPECT_EQ(b->fields().number, 3);
  EXPECT_TRUE(b->fields().isLast);
  engine_->document().renameScene(id, QStringLiteral("Demo"));
  EXPECT_EQ(section_->rows()[2], b);
  EXPECT_EQ(b->accessibleName(), QStringLiteral("Scene 3: Demo"));

  // The order is now A, C, Demo. Deleting the front row twice removes A and then C, and the one
  // scene left can no longer be deleted.
  engine_->document().deleteScene(section_->rows()[0]->fields().scene.id);
  engine_->document().deleteScene(section_->rows()[0]->fields().scene.id);
  ASSERT_EQ(section_->rows().size(), 1u);
  EXPECT_FALSE(section_->rows()[0]->fields().canDelete);
}

// With three scenes the next number is 4, and the new scene lands at index 1, right behind the
// active "Scene 1", and becomes active itself.
TEST_F(ScenesSectionTest, AddButtonNumbersTheNewSceneFromTheCountAndPutsItAfterTheActiveOne) {
  EXPECT_EQ(section_->addButton()->toolTip(), QStringLiteral("New scene, starting as a copy of the one on stage"));
  EXPECT_EQ(section_->addButton()->accessibleName(), QStringLiteral("New scene"));
  useScenes(QStringList{"Scene 1", "Scene 2", "Scene 3"}, 0);
  section_->addButton()->click();
  EXPECT_EQ(rowNames(), (QStringList{"Scene 1", "Scene 4", "Scene 2", "Scene 3"}));
  EXPECT_EQ(activeName(), QStringLiteral("Scene 4"));
  // Two scenes would give "Scene 3", but that name is taken, so the number moves on to 4.
  useScenes(QStringList{"Scene 3", "Intro"}, 1);
  section_->addButton()->click();
  EXPECT_EQ(rowNames(), (QStringList{"Scene 3", "Intro", "Scene 4"}));
}

TEST_F(ScenesSectionTest, DoubleClickSwitchesToTheSceneThenAsksForItsNewName) {
  useScenes(QStringList{"A", "B"}, 0);
  // The first click of the pair switches the scene and the second press opens the alert, so both
  // effects are checked after one call.
  doubleClick(section_->rows()[1]);
  EXPECT_EQ(activeName(), QStringLiteral("B"));
  SceneAlert* alert = section_->openAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title(), QStringLiteral("Rename scene"));
  EXPECT_EQ(alert->message(), QString());
  ASSERT_NE(alert->field(), nullptr);
  EXPECT_EQ(alert->field()->text(), QStringLiteral("B"));
  EXPECT_EQ(alert->field()->placeholderText(), QStringLiteral("Name"));
  EXPECT_EQ(alert->field()->toolTip(), QStringLiteral("New name for the scene"));
  EXPECT_EQ(alert->confirmButton()->text(), QStringLiteral("Rename"));

  // A blank name keeps the old one; spaces around a name are dropped.
  confirm(alert, QStringLiteral("   "));
  // A blank name still closes the alert; it is not held open for another try.
  EXPECT_EQ(section_->openAlert(), nullptr);
  EXPECT_EQ(sceneNames(), (QStringList{"A", "B"}));
  doubleClick(section_->rows()[1]);
  confirm(section_->openAlert(), QStringLiteral("  Talk  "));
  EXPECT_EQ(sceneNames(), (QStringList{"A", "Talk"}));

  // Cancel and Escape change nothing and close the alert.
  doubleClick(section_->rows()[0]);
  section_->openAlert()->field()->setText(QStringLiteral("Other"));
  section_->openAlert()->cancelButton()->click();
  doubleClick(section_->rows()[0]);
  QTest::keyClick(section_->openAlert(), Qt::Key_Escape);
  // No event loop runs in this test, so pending deferred deletions are carried out by hand before
  // asking whether an alert is left.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(section_->openAlert(), nullptr);
  EXPECT_EQ(sceneNames(), (QStringList{"A", "Talk"}));
}

TEST_F(ScenesSectionTest, PresetsMenuHoldsSaveLoadAndManage) {
  QStringList titles;
  // A separator is written as "-" so that its place in the menu is checked too.
  for (QAction* a : section_->presetsMenu()->actions()) titles.append(a->isSeparator() ? "-" : a->text());
  // The last entry reads this way because no settings opener was given; with one, it becomes
  // "Manage Presets…".
  EXPECT_EQ(titles, (QStringList{QString::fromUtf8("Save Scenes as Preset…"), QStringLiteral("Load Preset"), "-",
                                 QStringLiteral("Show Presets Folder")}));
  SymbolButton* button = section_->presetsButton();
  EXPECT_EQ(button->toolTip(), QStringLiteral("Presets: save all your scenes and settings, or load a saved set"));
  EXPECT_EQ(button->accessibleName(), QStringLiteral("Presets"));
  // The click has to return while the menu is still open, otherwise the visibility check below
  // would not be reached.
  button->click();
  EXPECT_TRUE(section_->presetsMenu()->isVisible());
  section_->presetsMenu()->hide();
}

TEST_F(ScenesSectionTest, SavesPresetsInsideThePresetsFolderOnlyUnderANonBlankName) {
  EXPECT_FALSE(section_->loadPresetMenu()->menuAction()->isEnabled());
  choose(QString::fromUtf8("Save Scenes as Preset…"));
  SceneAlert* alert = section_->openAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title(), QStringLiteral("Save preset"));
  EXPECT_EQ(alert->message(),
            QStringLiteral("Saves every scene with its layout, overlays, screen and camera, plus the look settings."));
  EXPECT_EQ(alert->field()->placeholderText(), QStringLiteral("Preset name"));
  // Spaces and a tab count as blank: no file is written and the submenu stays disabled, as it is
  // whenever there is nothing to load.
  confirm(alert, QStringLiteral("  \t "));
  EXPECT_EQ(presetFiles(), QStringList());
  EXPECT_FALSE(section_->loadPresetMenu()->menuAction()->isEnabled());

  // The slash becomes a hyphen, so the name can't lead out of the folder.
  savePreset(QStringLiteral("../x"));
  EXPECT_EQ(presetFiles(), QStringList{QStringLiteral("..-x.qvPreset")});
  // Used as a path, "../x" would have landed here, one level above the presets folder.
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(presetsFolder()).absolutePath() + QStringLiteral("/x.qvPreset")));
  // The engine's version bump redraws the submenu without opening the menu.
  EXPECT_TRUE(section_->loadPresetMenu()->menuAction()->isEnabled());
  EXPECT_EQ(loadMenuTitles(), QStringList{QStringLiteral("..-x")});

  // A second opening starts empty again, whatever was typed before.
  choose(QString::fromUtf8("Save Scenes as Preset…"));
  section_->openAlert()->field()->setText(QStringLiteral("half typed"));
  section_->openAlert()->cancelButton()->click();
  choose(QString::fromUtf8("Save Scenes as Preset…"));
  EXPECT_EQ(section_->openAlert()->field()->text(), QString());
}

TEST_F(ScenesSectionTest, LoadingAfterConfirmationKeepsTheStageAsTheAutosaveFirst) {
  useScenes(QStringList{"A", "B"});
  savePreset(QStringLiteral("Talk"));
  // A stage unlike the preset makes it visible whether a load replaced anything.
  useScenes(QStringList{"X"});

  chooseToLoad(QStringLiteral("Talk"));
  SceneAlert* alert = section_->openAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title(), QString::fromUtf8("Load “Talk”?"));
  EXPECT_EQ(alert->message(), QString::fromUtf8("Your scenes and look will be replaced. What you have now is saved as "
                                                "“Autosave before last load”."));
  EXPECT_EQ(alert->field(), nullptr);
  alert->cancelButton()->click();
  EXPECT_EQ(sceneNames(), QStringList{"X"});
  // Only "Talk" is there after Cancel: the autosave is written on confirmation, not when the alert
  // opens.
  EXPECT_EQ(presetFiles(), QStringList{"Talk.qvPreset"});

  chooseToLoad(QStringLiteral("Talk"));
  confirm(section_->openAlert());
  EXPECT_EQ(sceneNames(), (QStringList{"A", "B"}));
  // The autosave holds X, the stage as it was just before the load, and not the scenes that were
  // loaded.
  EXPECT_EQ(readPreset(presetFile(autosave)).sceneNames, QStringList{"X"});
  EXPECT_TRUE(loadMenuTitles().contains(autosave));

  // Loading the autosave itself doesn't overwrite it first: twice gives the same stage.
  for (int i = 0; i < 2; ++i) {
    // On the first pass the stage is A, B and the autosave holds X. Saving the stage first would
    // overwrite X with A, B before it was read; the second pass would catch a swap between the
    // two.
    chooseToLoad(autosave);
    confirm(section_->openAlert());
    EXPECT_EQ(sceneNames(), QStringList{"X"});
    EXPECT_EQ(readPreset(presetFile(autosave)).sceneNames, QStringList{"X"});
  }
  EXPECT_FALSE(engine_->errorMessage().has_value());
}

TEST_F(ScenesSectionTest, ReportsPresetsThatCannotBeReadOrAreNoPresets) {
  enum class Make { removed, text, oversized, fifo };
  // The last column tells whether the stage was autosaved before the load failed. Only the text
  // file can be read at all, so only that load gets as far as the autosave before its content is
  // refused.
  const struct {
    QString name;
    Make make;
    QString message;
    bool autosaved;
  } cases[] = {
      {QStringLiteral("Gone"), Make::removed, QString::fromUtf8("Couldn't open the preset “Gone”."), false},
      {QStringLiteral("Junk"), Make::text, QString::fromUtf8("“Junk” isn't a Quorvane preset."), true},
      {QStringLiteral("Huge"), Make::oversized, QString::fromUtf8("Couldn't open the preset “Huge”."), false},
      {QStringLiteral("Pipe"), Make::fifo, QString::fromUtf8("Couldn't open the preset “Pipe”."), false},
  };
  useScenes(QStringList{"Live"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    // The autosave and the error message outlive a round, so both are cleared; otherwise one case
    // could pass on what the case before it left behind.
    QFile::remove(presetFile(autosave));
    engine_->setErrorMessage(std::nullopt);
    const QString path = presetFile(c.name);
    ASSERT_TRUE(QDir().mkpath(presetsFolder()));
    if (c.make == Make::fifo) {
      // Opening a FIFO for reading blocks while nobody writes to it, so the load has to turn it
      // down without waiting or the test would hang here.
      ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
      // The file object ends with this block, which closes it and gets its bytes to disk before
      // the preset is chosen.
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("not a settings document");
      // One byte past the limit, without writing 16 MiB.
      if (c.make == Make::oversized) {
        ASSERT_TRUE(file.resize(ScenesSection::presetReadLimit + 1));
      }
    }
    chooseToLoad(c.name);
    // The file must exist while the submenu is listed, or there would be no entry to choose.
    // Removing it now makes it vanish between the choice and the confirmation.
    if (c.make == Make::removed) {
      ASSERT_TRUE(QFile::remove(path));
    }
    confirm(section_->openAlert());

    EXPECT_EQ(engine_->errorMessage(), c.message);
    EXPECT_EQ(sceneNames(), QStringList{"Live"});
    EXPECT_EQ(QFileInfo::exists(presetFile(autosave)), c.autosaved);
    EXPECT_EQ(section_->openAlert(), nullptr);
    // The result is ignored because "Gone" has already been removed.
    QFile::remove(path);
  }
}

// The limit itself is still accepted; the "Huge" case above is one byte longer and is refused.
TEST_F(ScenesSectionTest, LoadsAPresetFileOfExactlyTheLimit) {
  useScenes(QStringList{"Edge 1", "Edge 2"});
  savePreset(QStringLiteral("Edge"));
  QFile file(presetFile(QStringLiteral("Edge")));
  // Append keeps the saved document and adds spaces behind it. Their number is the limit minus the
  // present size, so the total comes out exact.
  ASSERT_TRUE(file.open(QIODevice::Append));
  // Trailing white space keeps it a valid document.
  file.write(QByteArray(ScenesSection::presetReadLimit - file.size(), ' '));
  // Closing flushes the padding, so the size read next is the one on disk.
  file.close();
  ASSERT_EQ(QFileInfo(file).size(), ScenesSection::presetReadLimit);
  useScenes(QStringList{"Other"});

  chooseToLoad(QStringLiteral("Edge"));
  confirm(section_->openAlert());
  EXPECT_FALSE(engine_->errorMessage().has_value());
  EXPECT_EQ(sceneNames(), (QStringList{"Edge 1", "Edge 2"}));
}

TEST_F(ScenesSectionTest, WithoutASettingsWindowThePresetsFolderOpensElseThePresetsPage) {
  QList<QUrl> opened;
  // Collects the URL instead of opening a file manager.
  section_->setOpenFolder([&opened](const QUrl& url) { opened.append(url); });
  UserDefaults::standard().setString(ScenesSection::settingsPageKey, QStringLiteral("general"));
  choose(QStringLiteral("Show Presets Folder"));
  EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(presetsFolder())});
  // No preset was saved in this test, so this checks that the choice leaves a real folder to open.
  EXPECT_TRUE(QFileInfo(presetsFolder()).isDir());
  // Written through the constant and read through the literal, this pins the stored key's text.
  // The page is unchanged because opening the folder has no use for it.
  EXPECT_EQ(UserDefaults::standard().string(QStringLiteral("settings.page")), QStringLiteral("general"));

  UserDefaults::standard().setString(ScenesSection::settingsPageKey, QStringLiteral("streaming"));
  QStringList pagesSeen;
  // The page is read inside the callback, so the test fails if the panel opens the settings first
  // and stores "presets" afterwards.
  section_->setOpenSettings([&pagesSeen] {
    pagesSeen.append(UserDefaults::standard().string(QStringLiteral("settings.page")).value_or(QString()));
  });
  choose(QString::fromUtf8("Manage Presets…"));
  EXPECT_EQ(pagesSeen, QStringList{QStringLiteral("presets")});
}

// A menu reads a single "&" as a mnemonic: a preset named "Q&A" still shows its "&".
TEST_F(ScenesSectionTest, APresetNamedWithAnAmpersandShowsAsWritten) {
  useScenes(QStringList{"Intro"});
  savePreset(QStringLiteral("Q&A"));
  emit section_->presetsMenu()->aboutToShow();
  // Qt draws "&&" as one "&", so the doubled text is what makes the name appear as it was typed.
  EXPECT_EQ(loadMenuTitles(), QStringList{QStringLiteral("Q&&A")});
  EXPECT_TRUE(QKeySequence::mnemonic(loadMenuTitles().front()).isEmpty());
}

}  // namespace
}  // namespace qv
