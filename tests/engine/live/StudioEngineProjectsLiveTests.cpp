// Projects around a real take on a real X server and sound server: the project
// can't be renamed, opened or replaced while the take records, nor renamed
// while it is being finished (its files still go to the folder it started in);
// switching projects during the finish leaves the take where it began.

#include "RunningEngineTest.h"

#include "engine/ProjectControl.h"
#include "takes/TakeFiles.h"
#include "takes/TakeFolders.h"

#include <QDir>
#include <QFileInfo>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

class EngineProjectsLiveTest : public RunningEngineTest {
 protected:
  // Starts a take and lets it run briefly; the take's folder.
  QString recordingIn(StudioEngine& engine) {
    engine.startRecording();
    EXPECT_TRUE(engine.isRecording()) << engine.errorMessage().value_or(QString()).toStdString();
    if (!engine.liveFrames().recorder()) return {};
    const QString folder = engine.liveFrames().recorder()->folder();
    EXPECT_TRUE(waitFor([&] { return engine.recordElapsed() > 0.2; }));
    return folder;
  }
};

TEST_F(EngineProjectsLiveTest, NoRenameWhileATakeRecordsOrIsBeingFinished) {
  StudioEngine& engine = runningEngine(QStringLiteral("Demo"));
  ASSERT_TRUE(engine.sourcesRunning());
  engine.projects().saveProject();
  const QString take = recordingIn(engine);
  ASSERT_EQ(take, QDir(projectFolder(QStringLiteral("Demo"))).filePath(QStringLiteral("Take 1")));

  const auto stillDemo = [&](const char* when) {
    EXPECT_EQ(engine.projects().projectName(), QStringLiteral("Demo")) << when;
    EXPECT_TRUE(QFileInfo(projectFolder(QStringLiteral("Demo"))).isDir()) << when;
    EXPECT_FALSE(QFileInfo::exists(projectFolder(QStringLiteral("Keynote")))) << when;
  };

  engine.projects().renameProject(QStringLiteral("Keynote"));
  stillDemo("recording");
  // Busy: no other project either, and no save of this one.
  const int projects = engine.projects().projectsVersion();
  engine.projects().openProject(QStringLiteral("Other"));
  engine.projects().newProject(QStringLiteral("New"), ProjectStart::blank());
  engine.projects().saveProjectAs(QStringLiteral("Copy"));
  stillDemo("recording, switching");
  EXPECT_EQ(engine.projects().projectsVersion(), projects);
  for (const char* name : {"Other", "New", "Copy"}) EXPECT_FALSE(QFileInfo::exists(projectFolder(name))) << name;

  engine.togglePause();
  ASSERT_TRUE(engine.isPaused());
  engine.projects().renameProject(QStringLiteral("Keynote"));
  stillDemo("paused");
  engine.togglePause();

  engine.stopRecording();
  ASSERT_TRUE(engine.takes().isFinishingTake());
  engine.projects().renameProject(QStringLiteral("Keynote"));
  stillDemo("finishing");
  EXPECT_FALSE(engine.errorMessage() && engine.errorMessage()->contains(QStringLiteral("rename")));

  ASSERT_TRUE(waitFor([&] { return !engine.takes().isFinishingTake(); }, 180s)) << "the take was never published";
  ASSERT_TRUE(engine.takes().lastTake());
  EXPECT_EQ(engine.takes().lastTake()->folder, take);
  EXPECT_TRUE(readTakeManifest(take)) << "the take's manifest is not where the take began";

  // Idle again: the folder moves with the finished take in it.
  engine.projects().renameProject(QStringLiteral("Keynote"));
  EXPECT_EQ(engine.projects().projectName(), QStringLiteral("Keynote"));
  EXPECT_FALSE(QFileInfo::exists(projectFolder(QStringLiteral("Demo"))));
  EXPECT_TRUE(readTakeManifest(QDir(projectFolder(QStringLiteral("Keynote"))).filePath(QStringLiteral("Take 1"))));
  EXPECT_EQ(engine.projects().takeNumber(), 2);
}

TEST_F(EngineProjectsLiveTest, SwitchingProjectsWhileATakeFinishesLeavesTheTakeWhereItBegan) {
  StudioEngine& engine = runningEngine(QStringLiteral("First"));
  ASSERT_TRUE(engine.sourcesRunning());
  const QString take = recordingIn(engine);
  ASSERT_FALSE(take.isEmpty());

  engine.stopRecording();
  ASSERT_TRUE(engine.takes().isFinishingTake());
  engine.projects().openProject(QStringLiteral("Second"));
  EXPECT_EQ(engine.projects().projectName(), QStringLiteral("Second"));
  EXPECT_EQ(engine.projects().takeNumber(), 1);

  ASSERT_TRUE(waitFor([&] { return !engine.takes().isFinishingTake(); }, 180s)) << "the take was never published";
  ASSERT_TRUE(engine.takes().lastTake());
  EXPECT_EQ(engine.takes().lastTake()->folder, take);
  EXPECT_TRUE(readTakeManifest(take));
  EXPECT_EQ(takeCount(QStringLiteral("First")), 1);
  // The number shown counts the project that is current now.
  EXPECT_EQ(engine.projects().takeNumber(), 1);
}

}  // namespace
}  // namespace qv::test
