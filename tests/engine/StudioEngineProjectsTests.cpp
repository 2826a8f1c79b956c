// The engine's projects and presets on real folders in a private home: unique
// project names, opening, creating and saving under a new name, renaming with
// its conflict sentence, refusals while busy, loading presets with the
// autosave before a load, the machine's own values surviving every load, and
// saving, renaming and trashing preset files.

#include "EngineFixture.h"
#include "PrivateHome.h"

#include "engine/EngineRenderSide.h"
#include "engine/ProjectControl.h"
#include "platform/Paths.h"
#include "platform/Trash.h"
#include "platform/UserDefaults.h"
#include "takes/Presets.h"
#include "takes/TakeFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qv::test {
namespace {

// Parent folders are made first, so a test can write into a project or preset folder that doesn't
// exist yet. An existing file is truncated, and a short write counts as failure. The file is
// closed on return, so a read straight after sees the bytes.
bool writeBytes(const QString& path, const QByteArray& bytes) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that can't be opened gives nullopt, while an empty file gives an empty array. Comparing
// with std::optional(bytes) therefore fails for a missing file instead of passing as empty.
std::optional<QByteArray> readBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

// Only works out the path and creates nothing. Names that sanitise alike share one file: "a:b" and
// "a/b" both lead into the folder "a-b".
QString projectFileOf(const QString& name) { return QDir(projectFolder(name)).filePath(kProjectPresetFile); }

// Names in stage order, so comparing two lists checks the number and order of the scenes but not
// their ids or contents.
QStringList sceneNames(const StudioSettings& s) {
  QStringList names;
  for (const auto& scene : s.scenes) names.append(scene.name);
  return names;
}

// Settings with two named scenes of their own, the second active on a camera-only
// stage with one overlay; no scene carries sources.
StudioSettings talkSettings() {
  StudioSettings s;
  StudioScene intro;
  intro.name = QStringLiteral("Intro");
  intro.base = StageScene::screenOnly;
  StudioScene close;
  close.name = QStringLiteral("Close-up");
  close.base = StageScene::cameraOnly;
  // The size sits in the scene's own parameters, not in the settings' top-level field. When
  // settings().cameraSize reads 0.37 after a load, the active scene has been applied to the stage.
  close.params.cameraSize = 0.37;
  close.overlays.push_back(StageOverlay(QStringLiteral("Hello"), OverlayKind::text));
  s.scenes = {intro, close};
  // The list above holds copies of the two scenes, and a copy keeps its id, so the id of the local
  // variable still finds the scene in s.scenes.
  s.activeSceneID = close.id;
  s.presenterName = QStringLiteral("Ada");
  return s;
}

// This machine's devices, stream destination and shortcuts, all set.
void setMachineValues(StudioSettings& s) {
  // None of these values appears in the foreign preset built further down, so a value taken over
  // from a file can't pass for one that was kept. Setting them twice gives the same result, which
  // the blank project test relies on.
  s.captureKind = CaptureKind::window;
  s.displayID = 7;
  s.windowID = 42;
  s.deviceScreenID = QStringLiteral("phone-1");
  s.cameraID = QStringLiteral("cam-here");
  s.microphoneID = QStringLiteral("mic-here");
  // Keyed by the same id as cameraID above, so the choice belongs to the selected camera.
  s.cameraFormatChoices[QStringLiteral("cam-here")].shape = QStringLiteral("4:3");
  s.streamURL = QStringLiteral("rtmp://here.example/live");
  s.streamPlatform = StreamPlatform::twitch;
  s.streamServers[QStringLiteral("custom")] = QStringLiteral("rtmp://here.example/app");
  s.focusOnShortcut = QStringLiteral("on-air");
  s.focusOffShortcut = QStringLiteral("off-air");
}

// Holds one engine at a time on a private home inside the test's own folder. A test first writes
// the files it needs, then calls engineOn(), and acts through the engine's projects(). The helpers
// that use engine_ need engineOn() to have run.
class EngineProjectsTest : public EngineTest {
 protected:
  // The base set-up comes first because the home is placed under dir_. The two assertions stop a
  // test before its body if projects or presets would land outside that folder, so the user's own
  // files are never touched.
  void SetUp() override {
    EngineTest::SetUp();
    home_ = std::make_unique<PrivateHome>(dir_.filePath(QStringLiteral("home")));
    ASSERT_TRUE(projectsFolder().startsWith(dir_.path()));
    ASSERT_TRUE(presetsFolder().startsWith(dir_.path()));
  }
  // The engine goes while the private home is still in place, so anything it reads or writes on
  // its way out stays there. The home goes next, and the base last, as it provides dir_.
  void TearDown() override {
    engine_.reset();
    home_.reset();
    EngineTest::TearDown();
  }

  // An engine on project `project` whose pending work has run and whose message
  // (a capture start without a screen) is cleared.
  StudioEngine& engineOn(const QString& project) {
    // The name goes into the defaults before the engine is made, since that is where a new engine
    // takes its project from. A second call builds the new engine before the assignment destroys
    // the old one, and references returned earlier are then dangling.
    UserDefaults::standard().setString(ProjectControl::projectNameKey, project);
    engine_ = makeEngine();
    settle();
    return *engine_;
  }

  // Draining comes first because the queued work may itself set a message. Cleared the other way
  // round, that message would be left for the test to trip over.
  void settle() {
    drainMainThread();
    engine_->setErrorMessage(std::nullopt);
  }

  // Goes through setSettings() on a copy, as any change of settings does, and then settles, so
  // that what the new devices set off doesn't leave a message behind.
  void commitMachineValues() {
    StudioSettings s = engine_->settings();
    setMachineValues(s);
    engine_->setSettings(s);
    settle();
  }

  // Returns void because ASSERT_TRUE needs that. A failure leaves only this helper: the test is
  // marked failed but its body goes on.
  static void makeFolder(const QString& path) { ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString(); }

  // Declared before the engine, so that even plain member destruction, which runs in reverse
  // order, takes the engine down first.
  std::unique_ptr<PrivateHome> home_;
  std::unique_ptr<StudioEngine> engine_;
};

// ---- names -------------------------------------------------------------------------

TEST_F(EngineProjectsTest, UniqueNamesCountOnFromTwoPastAnythingAtTheFolderPath) {
  StudioEngine& engine = engineOn(QStringLiteral("Current"));
  const QString root = projectsFolder();
  struct Row {
    const char* name;
    // These are names as they stand on disk, whereas name and expected are as typed. "a/b" meets
    // the folder "a-b" and comes back as "a/b 2", with its slash kept.
    QStringList present;  // entries made in the projects root first
    const char* expected;
  };
  // The number is the first free one from 2, not one past the highest: with "Talk" and "Talk 3"
  // present the answer is "Talk 2". Trimming comes before the check for an empty name, so " \n\t"
  // becomes "Untitled" and then counts on like any other name.
  const Row rows[] = {
      {"  Talk ", {}, "Talk"},
      {"Talk", {"Talk"}, "Talk 2"},
      {"Talk", {"Talk", "Talk 2"}, "Talk 3"},
      {"Talk", {"Talk", "Talk 3"}, "Talk 2"},
      {"", {}, "Untitled"},
      {" \n\t", {"Untitled"}, "Untitled 2"},
      {"a/b", {"a-b"}, "a/b 2"},
      {"Demo:", {"Demo-"}, "Demo: 2"},
  };
  for (const Row& row : rows) {
    // Each row starts without a projects root, or the folders of the row before would take names
    // too. Rows with nothing present leave the root missing, which covers the very first project
    // as well.
    QDir(root).removeRecursively();
    for (const QString& entry : row.present) makeFolder(QDir(root).filePath(entry));
    EXPECT_EQ(engine.projects().uniqueProjectName(QString::fromUtf8(row.name)), QString::fromUtf8(row.expected))
        << "name '" << row.name << "' with " << row.present.join(u',').toStdString();
  }

  // A plain file and a dangling link take a name as a folder does.
  QDir(root).removeRecursively();
  // The root was just removed, and writeBytes() makes it again on the way to the file.
  ASSERT_TRUE(writeBytes(QDir(root).filePath(QStringLiteral("Notes")), "x"));
  EXPECT_EQ(engine.projects().uniqueProjectName(QStringLiteral("Notes")), QStringLiteral("Notes 2"));
  // The link's target is never created. QFileInfo::exists() follows links and says false for such
  // an entry, so a check by that call alone would hand out "Gone" although the path is occupied.
  ASSERT_TRUE(QFile::link(QDir(root).filePath(QStringLiteral("nowhere")), QDir(root).filePath(QStringLiteral("Gone"))));
  EXPECT_EQ(engine.projects().uniqueProjectName(QStringLiteral("Gone")), QStringLiteral("Gone 2"));
}

// Checks the raw strings in both directions, then that the engine holds the dialog it was given
// until it is set to nothing.
TEST_F(EngineProjectsTest, ProjectDialogsGoByTheirRawValues) {
  const std::pair<ProjectDialog, const char*> rows[] = {{ProjectDialog::new_, "new"},
                                                        {ProjectDialog::open, "open"},
                                                        {ProjectDialog::saveAs, "saveAs"},
                                                        {ProjectDialog::rename, "rename"}};
  for (const auto& [dialog, raw] : rows) {
    EXPECT_EQ(rawValue(dialog), raw);
    EXPECT_EQ(enumFromRaw<ProjectDialog>(raw), dialog);
  }
  // Near misses have to give no value: the match is exact in case and spacing, and the empty
  // string stands for no dialog.
  for (const char* other : {"New", "save as", "", "delete"}) EXPECT_FALSE(enumFromRaw<ProjectDialog>(other)) << other;

  StudioEngine& engine = engineOn(QStringLiteral("Dialogs"));
  engine.projects().setProjectDialog(ProjectDialog::rename);
  EXPECT_EQ(engine.projects().projectDialog(), std::optional(ProjectDialog::rename));
  engine.projects().setProjectDialog(std::nullopt);
  EXPECT_FALSE(engine.projects().projectDialog());
}

// ---- open, new, save as ------------------------------------------------------------

TEST_F(EngineProjectsTest, OpeningAProjectSavesTheCurrentOneAndLoadsTheOthersFile) {
  // Kept in a variable so that the active scene's id can be compared after the load. A second
  // talkSettings() would be a different object with scenes made anew.
  const StudioSettings talk = talkSettings();
  ASSERT_TRUE(writeBytes(projectFileOf(QStringLiteral("Talk")), talk.presetData(false)));
  // Made for the take number expected below. Three entries count as takes, so the next number is 3
  // + 1 = 4. Going by the highest number would give 8, and leaving out "Take notes" would give 3.
  for (const char* entry : {"Take 1", "Take 7", "Take notes"}) makeFolder(QDir(projectFolder(QStringLiteral("Talk"))).filePath(entry));

  StudioEngine& engine = engineOn(QStringLiteral("Before"));
  // Set before the project is opened, so that the camera and shortcut checked below are known to
  // have come through the load and not from the file.
  commitMachineValues();
  const QStringList before = sceneNames(engine.settings());
  const int projects = engine.projects().projectsVersion();
  const int presets = engine.projects().presetsVersion();

  engine.projects().openProject(QStringLiteral("Talk"));
  // The old project was written as it was.
  const auto saved = readBytes(projectFileOf(QStringLiteral("Before")));
  ASSERT_TRUE(saved);
  // The old project's file is checked by loading it into fresh settings, which shows that it is
  // readable as well as present.
  StudioSettings old;
  ASSERT_TRUE(old.applyPreset(*saved));
  EXPECT_EQ(sceneNames(old), before);

  EXPECT_EQ(engine.projects().projectName(), QStringLiteral("Talk"));
  EXPECT_EQ(UserDefaults::standard().string(ProjectControl::projectNameKey), std::optional(QStringLiteral("Talk")));
  EXPECT_EQ(engine.projects().takeNumber(), 4);
  EXPECT_EQ(sceneNames(engine.settings()), (QStringList{"Intro", "Close-up"}));
  EXPECT_EQ(engine.settings().activeSceneID, talk.activeSceneID);
  EXPECT_EQ(engine.layout(), StageScene::cameraOnly);
  EXPECT_EQ(engine.settings().presenterName, QStringLiteral("Ada"));
  EXPECT_EQ(engine.settings().cameraID, std::optional(QStringLiteral("cam-here")));
  EXPECT_EQ(engine.settings().focusOnShortcut, QStringLiteral("on-air"));
  EXPECT_TRUE(engine.projects().projectSavedAt());
  EXPECT_EQ(engine.projects().projectsVersion(), projects + 2);  // the save, then the switch
  // A project's file is loaded as a preset is, so it raises the presets count too. A load that
  // fails doesn't, as the damaged project below shows.
  EXPECT_EQ(engine.projects().presetsVersion(), presets + 1);
  // A project's own load keeps no autosave.
  EXPECT_FALSE(presetExists(ProjectControl::autosavePresetName));
  EXPECT_FALSE(engine.errorMessage());
}

// The two cases differ in how far opening gets. The current name returns before anything is saved,
// while a project without a file goes through the save and the switch and merely has nothing to
// load.
TEST_F(EngineProjectsTest, OpeningTheCurrentNameDoesNothingAndAProjectWithoutAFileKeepsTheStage) {
  StudioEngine& engine = engineOn(QStringLiteral("Here"));
  const int projects = engine.projects().projectsVersion();

  engine.projects().openProject(QStringLiteral("Here"));
  EXPECT_EQ(engine.projects().projectsVersion(), projects);
  // No folder means that the current project wasn't saved on the way either.
  EXPECT_FALSE(QFileInfo::exists(projectFolder(QStringLiteral("Here"))));

  const StudioSettings stage = engine.settings();
  engine.projects().openProject(QStringLiteral("Empty"));
  EXPECT_EQ(engine.projects().projectName(), QStringLiteral("Empty"));
  EXPECT_EQ(engine.settings(), stage);
  EXPECT_EQ(engine.projects().takeNumber(), 1);
  // One for saving "Here" and one for the switch, the same two steps as when there is a file to
  // load.
  EXPECT_EQ(engine.projects().projectsVersion(), projects + 2);
  EXPECT_FALSE(engine.errorMessage());
  // Opening creates no folder for the opened project.
  EXPECT_FALSE(QFileInfo::exists(projectFolder(QStringLiteral("Empty"))));
  EXPECT_TRUE(QFileInfo::exists(projectFileOf(QStringLiteral("Here"))));
}

// The switch stands although the load fails: the engine is on "Broken" while the stage is still
// the former project's. The message names the project, since the file inside has the same name in
// every project.
TEST_F(EngineProjectsTest, ADamagedProjectFileIsReportedUnderTheProjectsName) {
  ASSERT_TRUE(writeBytes(projectFileOf(QStringLiteral("Broken")), "not json at all"));
  StudioEngine& engine = engineOn(QStringLiteral("Fine"));
  const StudioSettings stage = engine.settings();
  const int presets = engine.projects().presetsVersion();

  engine.projects().openProject(QStringLiteral("Broken"));
  EXPECT_EQ(engine.projects().projectName(), QStringLiteral("Broken"));
  EXPECT_EQ(engine.errorMessage(), std::optional(QString::fromUtf8("“Broken” isn't a Quorvane preset.")));
  EXPECT_EQ(engine.settings(), stage);
  EXPECT_EQ(engine.projects().presetsVersion(), presets);
}

// Saving under a new name writes the stage to the old project, switches, and writes it again to
// the new one. That accounts for two counts and two files with equal bytes.
TEST_F(EngineProjectsTest, NewProjectFromTheCurrentStageSavesTwiceUnderAUniqueName) {
  makeFolder(projectFolder(QStringLiteral("Talk")));
  // Two takes put the old project at take 3. The new folder has none, so its number must start
  // again at 1 and not carry on from there.
  for (const char* entry : {"Take 1", "Take 2"}) makeFolder(QDir(projectFolder(QStringLiteral("Old"))).filePath(entry));
  StudioEngine& engine = engineOn(QStringLiteral("Old"));
  ASSERT_EQ(engine.projects().takeNumber(), 3);
  const StudioSettings stage = engine.settings();
  const int projects = engine.projects().projectsVersion();

  // Trimmed to "Talk" first; that folder exists, so the project becomes "Talk 2".
  engine.projects().saveProjectAs(QStringLiteral(" Talk "));
  EXPECT_EQ(engine.projects().projectName(), QStringLiteral("Talk 2"));
  EXPECT_EQ(engine.projects().takeNumber(), 1);
  EXPECT_EQ(engine.settings(), stage);
  EXPECT_EQ(engine.projects().projectsVersion(), projects + 2);
  const auto oldFile = readBytes(projectFileOf(QStringLiteral("Old")));
  const auto newFile = readBytes(projectFileOf(QStringLiteral("Talk 2")));
  ASSERT_TRUE(oldFile && newFile);
  EXPECT_EQ(*oldFile, *newFile);
  EXPECT_EQ(*newFile, stage.presetData(false));
  // The old project keeps its takes; the new one has none.
  EXPECT_EQ(takeCount(QStringLiteral("Old")), 2);
  EXPECT_EQ(takeCount(QStringLiteral("Talk 2")), 0);
}

TEST_F(EngineProjectsTest, ABlankProjectHasTheBuiltInScenesAndKeepsThisMachinesValues) {
  StudioEngine& engine = engineOn(QStringLiteral("Busy stage"));
  commitMachineValues();
  // The stage is made unlike the built-in one in scenes, presenter name and selection, so that
  // each reset by the blank start can be seen.
  StudioSettings s = engine.settings();
  s.scenes = talkSettings().scenes;
  s.activeSceneID = s.scenes[1].id;
  s.presenterName = QStringLiteral("Ada");
  engine.setSettings(s);
  // The overlay is a real one, in the active scene. It disappears with that scene, so a selection
  // left standing would point at nothing.
  engine.document().setSelectedOverlayID(s.scenes[1].overlays.front().id);
  settle();

  engine.projects().newProject(QStringLiteral("Fresh"), ProjectStart::blank());
  // Fresh settings filled with the default scenes serve as the reference, so the test doesn't have
  // to repeat the built-in names.
  StudioSettings builtIn;
  builtIn.ensureScenes();
  EXPECT_EQ(engine.projects().projectName(), QStringLiteral("Fresh"));
  EXPECT_EQ(sceneNames(engine.settings()), sceneNames(builtIn));
  EXPECT_EQ(engine.settings().presenterName, QString());
  EXPECT_FALSE(engine.document().selectedOverlayID());
  // Writes the machine values over a copy of the result. The copy stays equal only if every one of
  // them was there already, so one comparison covers the whole set.
  StudioSettings expected = engine.settings();
  setMachineValues(expected);
  EXPECT_EQ(engine.settings(), expected) << "a machine value was lost";
  const auto file = readBytes(projectFileOf(QStringLiteral("Fresh")));
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, engine.settings().presetData(false));
  // The stage before was kept in its own project, not as an autosave preset.
  EXPECT_TRUE(QFileInfo::exists(projectFileOf(QStringLiteral("Busy stage"))));
  EXPECT_FALSE(presetExists(ProjectControl::autosavePresetName));
}

TEST_F(EngineProjectsTest, ANewProjectFromAPresetTakesItsScenesAndAnUnreadableOneKeepsTheStage) {
  StudioEngine& engine = engineOn(QStringLiteral("Start"));
  // The free function returns a variant: the path of the file on success, something else on
  // failure. Hence the check before std::get, which throws on the wrong alternative.
  const auto path = savePreset(talkSettings(), QStringLiteral("Talk look"));
  ASSERT_TRUE(std::holds_alternative<QString>(path));
  const SavedPreset preset = readPreset(std::get<QString>(path));

  engine.projects().newProject(QStringLiteral("From preset"), ProjectStart::fromPreset(preset));
  EXPECT_EQ(sceneNames(engine.settings()), (QStringList{"Intro", "Close-up"}));
  EXPECT_EQ(engine.layout(), StageScene::cameraOnly);
  ASSERT_TRUE(QFileInfo::exists(projectFileOf(QStringLiteral("From preset"))));

  const StudioSettings stage = engine.settings();
  // A copy of a readable preset whose path leads to no file, as when the file goes away after the
  // list was read.
  SavedPreset missing = preset;
  missing.url = QDir(presetsFolder()).filePath(QStringLiteral("Gone.qvPreset"));
  // Creation isn't called off by the preset. The project gets its name and its file, the file
  // holds the stage as it was, and no message appears.
  engine.projects().newProject(QStringLiteral("From nothing"), ProjectStart::fromPreset(missing));
  EXPECT_EQ(engine.projects().projectName(), QStringLiteral("From nothing"));
  EXPECT_EQ(engine.settings(), stage);
  EXPECT_FALSE(engine.errorMessage());
  const auto file = readBytes(projectFileOf(QStringLiteral("From nothing")));
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, stage.presetData(false));
}

// The busy state is set up three ways, and each time the three calls that would switch projects
// must leave the name, the settings, the count and the disk as they were.
TEST_F(EngineProjectsTest, OpeningAndCreatingAreRefusedWhileTheCameraIsOnOrAStreamIsActive) {
  // The project to open has to exist with a good file, or its failing to open could be put down to
  // the missing file instead of the refusal.
  ASSERT_TRUE(writeBytes(projectFileOf(QStringLiteral("Other")), talkSettings().presetData(false)));
  struct Row {
    const char* what;
    std::function<void(StudioEngine&)> makeBusy;
  };
  const Row rows[] = {
      {"virtual camera", [](StudioEngine& e) { e.setVirtualCameraOn(true); }},
      {"stream connecting", [](StudioEngine& e) { e.streamStateChanged(StreamState::connecting()); }},
      {"stream live", [](StudioEngine& e) { e.streamStateChanged(StreamState::live()); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Every row uses the same project name, so its folder is cleared first. Its absence at the end
    // then shows that this row's calls saved nothing.
    QDir(projectFolder(QStringLiteral("Mine"))).removeRecursively();
    StudioEngine& engine = engineOn(QStringLiteral("Mine"));
    row.makeBusy(engine);
    drainMainThread();
    // Taken once the busy state is in place and its queued work has run, so that only the three
    // calls below can make a difference.
    const StudioSettings stage = engine.settings();
    const int projects = engine.projects().projectsVersion();

    engine.projects().openProject(QStringLiteral("Other"));
    engine.projects().newProject(QStringLiteral("New"), ProjectStart::current());
    engine.projects().saveProjectAs(QStringLiteral("Copy"));
    EXPECT_EQ(engine.projects().projectName(), QStringLiteral("Mine"));
    EXPECT_EQ(engine.settings(), stage);
    EXPECT_EQ(engine.projects().projectsVersion(), projects);
    // Not even the current project is saved.
    EXPECT_FALSE(QFileInfo::exists(projectFolder(QStringLiteral("Mine"))));
    for (const char* name : {"New", "Copy"}) EXPECT_FALSE(QFileInfo::exists(projectFolder(name))) << name;
  }
}

// ---- rename ------------------------------------------------------------------------

TEST_F(EngineProjectsTest, RenamingMovesTheFolderWithItsTakesAndWritesTheProjectFileThere) {
  StudioEngine& engine = engineOn(QStringLiteral("Demo"));
  // Also creates the project's folder. It holds a take but no project file, so the file found
  // after the renaming must have been written then and not just moved along.
  ASSERT_TRUE(writeBytes(QDir(projectFolder(QStringLiteral("Demo"))).filePath(QStringLiteral("Take 1/take.json")), "{}"));
  const int projects = engine.projects().projectsVersion();

  engine.projects().renameProject(QStringLiteral("  Keynote \n"));
  EXPECT_EQ(engine.projects().projectName(), QStringLiteral("Keynote"));
  EXPECT_EQ(UserDefaults::standard().string(ProjectControl::projectNameKey), std::optional(QStringLiteral("Keynote")));
  EXPECT_FALSE(QFileInfo::exists(projectFolder(QStringLiteral("Demo"))));
  EXPECT_EQ(readBytes(QDir(projectFolder(QStringLiteral("Keynote"))).filePath(QStringLiteral("Take 1/take.json"))),
            std::optional(QByteArray("{}")));
  EXPECT_EQ(readBytes(projectFileOf(QStringLiteral("Keynote"))), std::optional(engine.settings().presetData(false)));
  // The move and the save at the new place count as one change together, unlike opening, which
  // counts two.
  EXPECT_EQ(engine.projects().projectsVersion(), projects + 1);
  EXPECT_FALSE(engine.errorMessage());

  // A project that has no folder yet gets one at the save.
  engine.projects().renameProject(QStringLiteral("Keynote"));  // its own name: nothing
  EXPECT_EQ(engine.projects().projectsVersion(), projects + 1);
  // Opening makes no folder, so the renaming that follows has nothing to move and only the save
  // puts a folder on disk, under the new name.
  engine.projects().openProject(QStringLiteral("Unsaved"));
  engine.projects().renameProject(QStringLiteral("Saved"));
  EXPECT_EQ(engine.projects().projectName(), QStringLiteral("Saved"));
  EXPECT_TRUE(QFileInfo::exists(projectFileOf(QStringLiteral("Saved"))));
  EXPECT_FALSE(QFileInfo::exists(projectFolder(QStringLiteral("Unsaved"))));
}

TEST_F(EngineProjectsTest, RenamingOntoAnExistingEntrySaysSoInItsOwnWordsAndChangesNothing) {
  StudioEngine& engine = engineOn(QStringLiteral("Demo"));
  engine.projects().saveProject();
  // The folder that both "Demo:" and "Demo/" sanitise to. It differs from the project's own
  // folder, so the conflict is with another entry.
  makeFolder(projectFolder(QStringLiteral("Demo-")));
  const QByteArray file = readBytes(projectFileOf(QStringLiteral("Demo"))).value_or(QByteArray());
  const int projects = engine.projects().projectsVersion();

  struct Row {
    const char* name;
    const char* message;  // nothing: no message at all
  };
  // The message quotes the trimmed name as typed, not the folder name "Demo-". The last two rows
  // trim to the current name and to nothing, and both are passed over in silence.
  const Row rows[] = {
      {"Demo:", "There's already a project called “Demo:”."},
      {"  Demo/ ", "There's already a project called “Demo/”."},
      {"  Demo  ", nullptr},
      {" \n ", nullptr},
  };
  for (const Row& row : rows) {
    // Cleared for each row, or the message of an earlier row would still be there for the rows
    // that expect none.
    engine.setErrorMessage(std::nullopt);
    engine.projects().renameProject(QString::fromUtf8(row.name));
    if (row.message) EXPECT_EQ(engine.errorMessage(), std::optional(QString::fromUtf8(row.message))) << row.name;
    else EXPECT_FALSE(engine.errorMessage()) << row.name;
    EXPECT_EQ(engine.projects().projectName(), QStringLiteral("Demo"));
    EXPECT_EQ(readBytes(projectFileOf(QStringLiteral("Demo"))), std::optional(file));
    // Still empty, so no project file was written into the folder that was in the way.
    EXPECT_TRUE(QDir(projectFolder(QStringLiteral("Demo-"))).isEmpty());
    EXPECT_EQ(engine.projects().projectsVersion(), projects);
  }

  // A name that sanitises to the project's own folder is taken too.
  engine.projects().openProject(QStringLiteral("a:b"));
  engine.projects().saveProject();
  engine.setErrorMessage(std::nullopt);
  // Both names lead to "a-b", the folder this project already has. The text differs from the
  // current name, so it isn't passed over as unchanged, and the folder counts as taken.
  engine.projects().renameProject(QStringLiteral("a/b"));
  EXPECT_EQ(engine.errorMessage(), std::optional(QString::fromUtf8("There's already a project called “a/b”.")));
  EXPECT_EQ(engine.projects().projectName(), QStringLiteral("a:b"));
}

TEST_F(EngineProjectsTest, AMoveTheFileSystemRefusesKeepsTheOldNameAndFolder) {
  StudioEngine& engine = engineOn(QStringLiteral("Short"));
  engine.projects().saveProject();
  // Longer than any file name may be.
  const QString tooLong(300, u'n');
  engine.projects().renameProject(tooLong);
  ASSERT_TRUE(engine.errorMessage());
  // Only the opening words are fixed; the reason after them depends on the system. The size check
  // below makes sure that some reason follows.
  EXPECT_TRUE(engine.errorMessage()->startsWith(QStringLiteral("Couldn't rename the project: ")))
      << engine.errorMessage()->toStdString();
  EXPECT_GT(engine.errorMessage()->size(), QStringLiteral("Couldn't rename the project: ").size());
  EXPECT_EQ(engine.projects().projectName(), QStringLiteral("Short"));
  EXPECT_TRUE(QFileInfo::exists(projectFileOf(QStringLiteral("Short"))));
}

// Renaming isn't held back by the states that refuse opening and creating: the virtual camera and
// a live stream are both on here, and the folder still moves.
TEST_F(EngineProjectsTest, RenamingWorksWhileTheCameraIsOnOrTheStreamIsLive) {
  StudioEngine& engine = engineOn(QStringLiteral("Live"));
  engine.projects().saveProject();
  engine.setVirtualCameraOn(true);
  engine.streamStateChanged(StreamState::live());
  drainMainThread();
  engine.projects().renameProject(QStringLiteral("Live show"));
  EXPECT_EQ(engine.projects().projectName(), QStringLiteral("Live show"));
  EXPECT_TRUE(QFileInfo::exists(projectFileOf(QStringLiteral("Live show"))));
  EXPECT_FALSE(QFileInfo::exists(projectFolder(QStringLiteral("Live"))));
}

// ---- presets -----------------------------------------------------------------------

TEST_F(EngineProjectsTest, LoadingAPresetShowsItsActiveSceneAtOnceAndCountsEvenWhenNothingChanged) {
  StudioEngine& engine = engineOn(QStringLiteral("Stage"));
  const StudioSettings talk = talkSettings();
  // An id that belongs to no overlay is enough, as the selection is stored as given. The load has
  // to clear it.
  engine.document().setSelectedOverlayID(QUuid::createUuid());
  const int presets = engine.projects().presetsVersion();

  engine.projects().loadPreset(talk.presetData(false), QStringLiteral("Talk"), false);
  EXPECT_EQ(engine.layout(), StageScene::cameraOnly);
  EXPECT_FALSE(engine.document().selectedOverlayID());
  EXPECT_EQ(engine.projects().presetsVersion(), presets + 1);
  // The value comes from the active scene's parameters in the preset and shows that they were
  // copied to the stage's own settings.
  EXPECT_EQ(engine.settings().cameraSize, 0.37);
  // The render side already shows the scene's parameters and overlays.
  EXPECT_EQ(engine.renderLayoutState().rParams, engine.settings().layoutParams());
  EXPECT_EQ(engine.renderLayoutState().rScene, StageScene::cameraOnly);
  // Read without a tick in between, so the overlays and the fade must have been set by the load
  // itself.
  const OverlayStage shown = engine.renderOverlayState();
  EXPECT_EQ(shown.rOverlays, talk.scenes[1].overlays);
  ASSERT_TRUE(shown.rOverlayFade);
  // The stage had no overlays before, so the first fade starts from none.
  EXPECT_TRUE(shown.rOverlayFade->old.empty());
  EXPECT_GE(shown.rOverlayFade->duration, 0.2);

  // The same preset again: equal scenes, still a fade and a count.
  clock_.advance(5);
  engine.document().setSelectedOverlayID(talk.scenes[1].overlays.front().id);
  engine.projects().loadPreset(talk.presetData(false), QStringLiteral("Talk"), false);
  EXPECT_FALSE(engine.document().selectedOverlayID());
  EXPECT_EQ(engine.projects().presetsVersion(), presets + 2);
  const OverlayStage again = engine.renderOverlayState();
  ASSERT_TRUE(again.rOverlayFade);
  // The fade goes from the overlays to the same overlays, which shows that the load starts one
  // without comparing the scenes.
  EXPECT_EQ(again.rOverlayFade->old, talk.scenes[1].overlays);
  // The clock counts nanoseconds and the fade seconds, hence the division. The start is the moment
  // of the second load.
  EXPECT_DOUBLE_EQ(again.rOverlayFade->start, double(clock_.nanos.load()) / 1e9);
  EXPECT_FALSE(engine.errorMessage());
}

// Takes a copy of the settings, the layout, the selection, the render side and the counts before
// the loads, then compares after each bad input.
TEST_F(EngineProjectsTest, AFailedLoadChangesNothing) {
  StudioEngine& engine = engineOn(QStringLiteral("Stage"));
  const QUuid selected = QUuid::createUuid();
  engine.document().setSelectedOverlayID(selected);
  const StudioSettings stage = engine.settings();
  const StageScene layout = engine.layout();
  const LayoutTransitions renderLayout = engine.renderLayoutState();
  const OverlayStage renderOverlays = engine.renderOverlayState();
  const int presets = engine.projects().presetsVersion();
  const int projects = engine.projects().projectsVersion();

  // The array and the string are valid JSON, so parsing alone isn't the test: the top level must
  // be an object. An empty object, by contrast, is accepted, as the machine values test shows.
  for (const QByteArray& bytes : {QByteArray("not json"), QByteArray("[1, 2]"), QByteArray(""), QByteArray("\"text\"")}) {
    engine.setErrorMessage(std::nullopt);
    engine.projects().loadPreset(bytes, QStringLiteral("Odd file"), false);
    EXPECT_EQ(engine.errorMessage(), std::optional(QString::fromUtf8("“Odd file” isn't a Quorvane preset.")))
        << bytes.toStdString();
    EXPECT_EQ(engine.settings(), stage);
    EXPECT_EQ(engine.layout(), layout);
    EXPECT_EQ(engine.document().selectedOverlayID(), std::optional(selected));
    EXPECT_EQ(engine.renderLayoutState().rParams, renderLayout.rParams);
    EXPECT_EQ(engine.renderOverlayState().rOverlays, renderOverlays.rOverlays);
    EXPECT_EQ(engine.renderOverlayState().rOverlayFade.has_value(), renderOverlays.rOverlayFade.has_value());
    EXPECT_EQ(engine.projects().presetsVersion(), presets);
    EXPECT_EQ(engine.projects().projectsVersion(), projects);
    EXPECT_FALSE(engine.projects().autosavePending());
  }
  EXPECT_FALSE(presetExists(ProjectControl::autosavePresetName));
}

// The stage goes through three states told apart by the presenter: the initial one, Ada's and
// Grace's. Whose stage the autosave file holds shows when it was written.
TEST_F(EngineProjectsTest, TheAutosaveBeforeALoadKeepsTheStageAndIsNeverOverwrittenByItsOwnLoad) {
  StudioEngine& engine = engineOn(QStringLiteral("Stage"));
  const QString autosave = presetFile(ProjectControl::autosavePresetName);
  const QByteArray before = engine.settings().presetData(false);

  // Without the flag nothing is kept.
  engine.projects().loadPreset(talkSettings().presetData(false), QStringLiteral("Talk"), false);
  EXPECT_FALSE(QFileInfo::exists(autosave));

  const QByteArray talkStage = engine.settings().presetData(false);
  StudioSettings other = talkSettings();
  other.presenterName = QStringLiteral("Grace");
  // With the flag set, the stage is written before it is replaced, so the file holds Ada's stage
  // and not the one being loaded.
  engine.projects().loadPreset(other.presetData(false), QStringLiteral("Other"), true);
  EXPECT_EQ(readBytes(autosave), std::optional(talkStage));
  EXPECT_EQ(engine.settings().presenterName, QStringLiteral("Grace"));

  // Loading the autosave itself brings the kept stage back and leaves the file alone.
  const QByteArray kept = *readBytes(autosave);
  // The flag is set here too, yet the autosave's own name must turn the saving off. Otherwise
  // Grace's stage would replace the very file that is being restored.
  engine.projects().loadPreset(kept, ProjectControl::autosavePresetName, true);
  EXPECT_EQ(readBytes(autosave), std::optional(kept));
  EXPECT_EQ(engine.settings().presenterName, QStringLiteral("Ada"));
  EXPECT_NE(kept, before);

  // A bad file still keeps the stage first; the load then fails.
  engine.projects().loadPreset("{broken", QStringLiteral("Broken"), true);
  EXPECT_EQ(readBytes(autosave), std::optional(engine.settings().presetData(false)));
  EXPECT_TRUE(engine.errorMessage());
}

// Each preset is loaded on top of the one before on the same engine, and the machine's values are
// compared with the copy taken at the start, so a loss in one row can't hide in the next.
TEST_F(EngineProjectsTest, ThisMachinesValuesSurviveEveryPresetLoad) {
  StudioEngine& engine = engineOn(QStringLiteral("Machine"));
  commitMachineValues();
  const StudioSettings mine = engine.settings();

  // Another machine's values, written whole into the file (a hand-made or foreign preset).
  StudioSettings foreign = talkSettings();
  foreign.captureKind = CaptureKind::area;
  foreign.displayID = 99;
  foreign.windowID = 98;
  foreign.deviceScreenID = QStringLiteral("their-phone");
  foreign.cameraID = QStringLiteral("their-cam");
  foreign.microphoneID = QStringLiteral("their-mic");
  foreign.cameraFormatChoices[QStringLiteral("their-cam")].longSide = 640;
  foreign.streamURL = QStringLiteral("rtmp://there.example/live");
  foreign.streamPlatform = StreamPlatform::facebook;
  foreign.streamServers[QStringLiteral("custom")] = QStringLiteral("rtmp://there.example/app");
  foreign.focusOnShortcut = QStringLiteral("their-on");
  foreign.focusOffShortcut = QStringLiteral("their-off");
  // Dumps the settings whole instead of going through presetData(). The check after it makes sure
  // the foreign camera really is in the bytes, or that row would prove nothing.
  const QByteArray foreignWhole = QByteArray::fromStdString(foreign.toJson().dump());
  ASSERT_TRUE(foreignWhole.contains("their-cam"));

  StudioSettings withoutScenes = talkSettings();
  // Both go together, so that no active id is left pointing at a scene that isn't there. The load
  // must then supply scenes itself, as the rows expect the list not to be empty.
  withoutScenes.scenes.clear();
  withoutScenes.activeSceneID.reset();

  struct Row {
    const char* what;
    QByteArray bytes;
  };
  const Row rows[] = {
      {"a preset file", talkSettings().presetData(false)},
      {"scenes stripped of sources", talkSettings().presetData(true)},
      {"a foreign file carrying its machine's values", foreignWhole},
      {"no scenes at all", withoutScenes.presetData(false)},
      {"an empty object", "{}"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    engine.projects().loadPreset(row.bytes, QString::fromUtf8(row.what), false);
    ASSERT_FALSE(engine.errorMessage()) << engine.errorMessage()->toStdString();
    const StudioSettings& s = engine.settings();
    EXPECT_EQ(s.captureKind, mine.captureKind);
    EXPECT_EQ(s.displayID, mine.displayID);
    EXPECT_EQ(s.windowID, mine.windowID);
    EXPECT_EQ(s.deviceScreenID, mine.deviceScreenID);
    EXPECT_EQ(s.cameraID, mine.cameraID);
    EXPECT_EQ(s.microphoneID, mine.microphoneID);
    EXPECT_EQ(s.cameraFormatChoices, mine.cameraFormatChoices);
    EXPECT_EQ(s.streamURL, mine.streamURL);
    EXPECT_EQ(s.streamPlatform, mine.streamPlatform);
    EXPECT_EQ(s.streamServers, mine.streamServers);
    EXPECT_EQ(s.focusOnShortcut, mine.focusOnShortcut);
    EXPECT_EQ(s.focusOffShortcut, mine.focusOffShortcut);
    EXPECT_FALSE(s.scenes.empty());
    settle();
  }

  // A scene with sources of its own brings its screen and camera; the stream
  // destination, camera formats and shortcuts still stay.
  StudioSettings sourced = talkSettings();
  SceneSources sources;
  sources.captureKind = CaptureKind::display;
  sources.displayID = 3;
  sources.cameraID = QStringLiteral("scene-cam");
  // Set on the second scene because it is the active one, and the active scene's sources are what
  // the stage takes over.
  sourced.scenes[1].sources = sources;
  engine.projects().loadPreset(sourced.presetData(false), QStringLiteral("Sourced"), false);
  const StudioSettings& s = engine.settings();
  EXPECT_EQ(s.captureKind, CaptureKind::display);
  EXPECT_EQ(s.displayID, std::optional<uint32_t>(3));
  EXPECT_EQ(s.cameraID, std::optional(QStringLiteral("scene-cam")));
  // The scene's sources name a screen and a camera but no microphone, so the machine's own stays.
  EXPECT_EQ(s.microphoneID, mine.microphoneID);
  EXPECT_EQ(s.cameraFormatChoices, mine.cameraFormatChoices);
  EXPECT_EQ(s.streamPlatform, mine.streamPlatform);
  EXPECT_EQ(s.streamServers, mine.streamServers);
  EXPECT_EQ(s.streamURL, mine.streamURL);
  EXPECT_EQ(s.focusOnShortcut, mine.focusOnShortcut);
  EXPECT_EQ(s.focusOffShortcut, mine.focusOffShortcut);
}

TEST_F(EngineProjectsTest, SavingAPresetWritesTheTrimmedNameAndAFailureIsReported) {
  StudioEngine& engine = engineOn(QStringLiteral("Stage"));
  commitMachineValues();
  const int presets = engine.projects().presetsVersion();

  // A name that trims to nothing is dropped before any disk work: not even the presets folder is
  // made.
  engine.projects().savePreset(QStringLiteral(" \n"));
  EXPECT_EQ(engine.projects().presetsVersion(), presets);
  EXPECT_FALSE(QFileInfo::exists(presetsFolder()));

  engine.projects().savePreset(QStringLiteral("  Keynote look  "));
  EXPECT_EQ(engine.projects().presetsVersion(), presets + 1);
  const auto bytes = readBytes(QDir(presetsFolder()).filePath(QStringLiteral("Keynote look.qvPreset")));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, engine.settings().presetData(false));

  // A file where the presets folder should be.
  ASSERT_TRUE(QDir(presetsFolder()).removeRecursively());
  // With a plain file at that path the folder can't be made, which forces the save to fail without
  // relying on permissions.
  ASSERT_TRUE(writeBytes(presetsFolder(), "in the way"));
  engine.projects().savePreset(QStringLiteral("Keynote look"));
  ASSERT_TRUE(engine.errorMessage());
  EXPECT_TRUE(engine.errorMessage()->startsWith(QStringLiteral("Couldn't save the preset: ")))
      << engine.errorMessage()->toStdString();
  EXPECT_EQ(engine.projects().presetsVersion(), presets + 1);
}

// A blank name, a taken name and a free name are tried in turn on the same file, and only the last
// may move it and raise the count.
TEST_F(EngineProjectsTest, RenamingAPresetMovesItsFileAndNeverReplacesAnother) {
  StudioEngine& engine = engineOn(QStringLiteral("Stage"));
  engine.projects().savePreset(QStringLiteral("First"));
  engine.projects().savePreset(QStringLiteral("Second"));
  const QString first = presetFile(QStringLiteral("First"));
  const QString second = presetFile(QStringLiteral("Second"));
  // Both presets were saved from the same stage and could hold equal bytes. Giving the second its
  // own makes an overwrite visible.
  ASSERT_TRUE(writeBytes(second, "second's own bytes"));
  const QByteArray firstBytes = readBytes(first).value_or(QByteArray());
  int presets = engine.projects().presetsVersion();

  engine.projects().renamePreset(first, QStringLiteral("  "));
  EXPECT_EQ(engine.projects().presetsVersion(), presets);
  EXPECT_TRUE(QFileInfo::exists(first));

  // A plain POSIX rename silently replaces an existing target, so the refusal has to be
  // deliberate. Both files must keep their bytes.
  engine.projects().renamePreset(first, QStringLiteral("Second"));
  ASSERT_TRUE(engine.errorMessage());
  EXPECT_TRUE(engine.errorMessage()->startsWith(QStringLiteral("Couldn't rename the preset: ")))
      << engine.errorMessage()->toStdString();
  EXPECT_EQ(readBytes(first), std::optional(firstBytes));
  EXPECT_EQ(readBytes(second), std::optional(QByteArray("second's own bytes")));
  EXPECT_EQ(engine.projects().presetsVersion(), presets);

  engine.projects().renamePreset(first, QStringLiteral(" Third "));
  EXPECT_EQ(engine.projects().presetsVersion(), presets + 1);
  EXPECT_FALSE(QFileInfo::exists(first));
  EXPECT_EQ(readBytes(presetFile(QStringLiteral("Third"))), std::optional(firstBytes));
}

TEST_F(EngineProjectsTest, DeletingAPresetTrashesItAndCountsAtOnceEvenWhenNothingMoved) {
  StudioEngine& engine = engineOn(QStringLiteral("Stage"));
  engine.projects().savePreset(QStringLiteral("Old look"));
  const QString path = presetFile(QStringLiteral("Old look"));
  // Read before the deletion, to show that the file in the trash is the preset itself and not
  // merely one of the same name.
  const QByteArray bytes = readBytes(path).value_or(QByteArray());
  const int presets = engine.projects().presetsVersion();

  engine.projects().deletePreset(path);
  EXPECT_EQ(engine.projects().presetsVersion(), presets + 1);
  EXPECT_FALSE(QFileInfo::exists(path));
  // The freedesktop trash layout keeps the trashed files themselves in a "files" folder.
  EXPECT_EQ(readBytes(QDir(homeTrashFolder()).filePath(QStringLiteral("files/Old look.qvPreset"))),
            std::optional(bytes));
  EXPECT_TRUE(listPresets().empty());

  // The count still goes up, so a list that shows a preset already gone from disk is read again.
  // The missing file raises no message.
  engine.projects().deletePreset(path);  // already gone
  EXPECT_EQ(engine.projects().presetsVersion(), presets + 2);
  EXPECT_FALSE(engine.errorMessage());
}

}  // namespace
}  // namespace qv::test
