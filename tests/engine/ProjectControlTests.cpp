// The project control on its own wiring, no engine: a real stage document and
// real folders in a private home. What the busy and take tests refuse, where
// failures and announcements go, and that the autosave writes the document's
// settings once after the delay.

#include "EngineFixture.h"
#include "PrivateHome.h"

#include "engine/ProjectControl.h"
#include "model/StageDocument.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "takes/Presets.h"
#include "takes/TakeFolders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace qv::test {
namespace {

class ProjectControlTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    home_ = std::make_unique<PrivateHome>(dir_.filePath(QStringLiteral("home")));
    ASSERT_TRUE(projectsFolder().startsWith(dir_.path()));
  }
  void TearDown() override {
    control_.reset();
    home_.reset();
    EngineTest::TearDown();
  }

  ProjectControl& make(const QString& project) {
    UserDefaults::standard().setString(ProjectControl::projectNameKey, project);
    EngineAccess access;
    access.settings = [this]() -> const StudioSettings& { return document_.settings(); };
    access.changed = [this] { ++changes_; };
    access.showError = [this](const QString& message) { errors_.append(message); };
    control_ = std::make_unique<ProjectControl>(
        std::move(access),
        ProjectControl::Wiring{&document_, [this] { return busy_; }, [this] { return takeInProgress_; }});
    return *control_;
  }

  static QString projectFileOf(const QString& name) {
    return QDir(projectFolder(name)).filePath(kProjectPresetFile);
  }

  StageDocument document_{[] {
    StudioSettings s;
    s.ensureScenes();
    return s;
  }()};
  bool busy_ = false;
  bool takeInProgress_ = false;
  int changes_ = 0;
  QStringList errors_;
  std::unique_ptr<PrivateHome> home_;
  std::unique_ptr<ProjectControl> control_;
};

TEST_F(ProjectControlTest, ReadsTheProjectNameAndNextTakeFromWhatIsStored) {
  for (const char* take : {"Take 1", "Take 2"})
    ASSERT_TRUE(QDir().mkpath(QDir(projectFolder(QStringLiteral("Talk"))).filePath(QString::fromUtf8(take))));
  ProjectControl& control = make(QStringLiteral("Talk"));
  EXPECT_EQ(control.projectName(), QStringLiteral("Talk"));
  EXPECT_EQ(control.takeNumber(), 3);
  EXPECT_EQ(control.projectsVersion(), 0);
  EXPECT_EQ(changes_, 0);
}

// Each switching call, with what refuses it: while refused nothing is saved,
// nothing announced and the project stays.
TEST_F(ProjectControlTest, TheWiringsBusyAndTakeTestsRefuseSwitching) {
  struct Case {
    const char* what;
    bool busy;
    bool takeInProgress;
    std::function<void(ProjectControl&)> call;
  };
  const std::vector<Case> cases = {
      {"open while busy", true, false, [](ProjectControl& c) { c.openProject(QStringLiteral("Other")); }},
      {"new while busy", true, false,
       [](ProjectControl& c) { c.newProject(QStringLiteral("Other"), ProjectStart::blank()); }},
      {"save as while busy", true, false, [](ProjectControl& c) { c.saveProjectAs(QStringLiteral("Other")); }},
      {"rename during a take", false, true, [](ProjectControl& c) { c.renameProject(QStringLiteral("Other")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProjectControl& control = make(QStringLiteral("Here"));
    busy_ = c.busy;
    takeInProgress_ = c.takeInProgress;
    changes_ = 0;
    c.call(control);
    EXPECT_EQ(control.projectName(), QStringLiteral("Here"));
    EXPECT_EQ(changes_, 0);
    EXPECT_FALSE(QFile::exists(projectFileOf(QStringLiteral("Here"))));
    EXPECT_FALSE(QFile::exists(projectFolder(QStringLiteral("Other"))));
  }
}

// Renaming is refused only by a take: a busy stage (a virtual camera, a stream)
// still lets the folder move, and the new name is stored.
TEST_F(ProjectControlTest, RenameMovesTheFolderWhileBusyWithoutATake) {
  ProjectControl& control = make(QStringLiteral("Here"));
  control.saveProject();
  busy_ = true;
  control.renameProject(QStringLiteral("  There "));
  EXPECT_EQ(control.projectName(), QStringLiteral("There"));
  EXPECT_TRUE(QFile::exists(projectFileOf(QStringLiteral("There"))));
  EXPECT_FALSE(QFile::exists(projectFolder(QStringLiteral("Here"))));
  EXPECT_EQ(UserDefaults::standard().string(ProjectControl::projectNameKey), std::optional(QStringLiteral("There")));
  EXPECT_TRUE(errors_.isEmpty());
}

// Failures go to the wiring's error message and announce nothing else.
TEST_F(ProjectControlTest, FailuresGoToTheErrorMessage) {
  ProjectControl& control = make(QStringLiteral("Here"));
  ASSERT_TRUE(QDir().mkpath(projectFolder(QStringLiteral("Taken"))));
  control.renameProject(QStringLiteral("Taken"));
  control.loadPreset(QByteArrayLiteral("not json"), QStringLiteral("Junk"), false);
  ASSERT_EQ(errors_.size(), 2);
  EXPECT_TRUE(errors_[0].contains(QStringLiteral("Taken")));
  EXPECT_TRUE(errors_[1].contains(QStringLiteral("Junk")));
  EXPECT_EQ(control.projectName(), QStringLiteral("Here"));
  EXPECT_EQ(control.presetsVersion(), 0);
  EXPECT_EQ(changes_, 0);
}

// A preset loads onto the wired document; the stage kept first is the document's.
TEST_F(ProjectControlTest, PresetsLoadOntoTheWiredDocument) {
  StudioSettings other;
  StudioScene scene;
  scene.name = QStringLiteral("Only");
  other.scenes = {scene};
  other.activeSceneID = scene.id;
  ProjectControl& control = make(QStringLiteral("Here"));
  const StudioSettings before = document_.settings();
  control.loadPreset(other.presetData(true), QStringLiteral("Other"), true);
  ASSERT_EQ(document_.settings().scenes.size(), 1u);
  EXPECT_EQ(document_.settings().scenes[0].name, QStringLiteral("Only"));
  EXPECT_EQ(control.presetsVersion(), 1);
  EXPECT_EQ(changes_, 1);
  const auto kept = readPresetFile(presetFile(ProjectControl::autosavePresetName));
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(*kept, before.presetData(false));
}

// A burst of schedules saves once, not before the full delay, with the
// document's settings as they are when it fires.
TEST_F(ProjectControlTest, TheAutosaveWritesTheDocumentOnceAfterTheDelay) {
  ProjectControl& control = make(QStringLiteral("Here"));
  QElapsedTimer sinceLast;
  for (int i = 0; i < 3; ++i) control.scheduleAutosave();
  sinceLast.start();
  EXPECT_TRUE(control.autosavePending());
  StudioSettings edited = document_.settings();
  edited.presenterName = QStringLiteral("Ada");
  document_.commit(QStringLiteral("Edit"), edited);
  ASSERT_TRUE(waitFor([&] { return !control.autosavePending(); }, std::chrono::seconds(10)));
  EXPECT_GE(sinceLast.elapsed(), qint64(ProjectControl::autosaveDelaySeconds * 1000));
  EXPECT_EQ(control.projectsVersion(), 1);
  EXPECT_TRUE(control.projectSavedAt().has_value());
  QFile file(projectFileOf(QStringLiteral("Here")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), document_.settings().presetData(false));
}

}  // namespace
}  // namespace qv::test
