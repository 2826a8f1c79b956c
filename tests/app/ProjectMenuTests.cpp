// The title bar's project menu on a quiet real engine over project folders in a
// home of the test's own.
#include "StudioTestEngine.h"

#include "app/library/ProjectMenu.h"
#include "engine/ProjectControl.h"
#include "platform/Paths.h"
#include "takes/TakeFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include <gtest/gtest.h>

#include <utime.h>

namespace qv {
namespace {

class ProjectMenuTest : public test::StudioEngineHomeTest {
 protected:
  // A project folder with its preset file saved `age` seconds ago.
  static void makeProject(const QString& name, int age) {
    const QString folder = projectFolder(name);
    QDir().mkpath(folder);
    const QString preset = folder + u'/' + kProjectPresetFile;
    QFile file(preset);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{}");
    file.close();
    // The age goes into the preset file's modification time. It is set after close(), because a
    // later write would move the time back to now. An age of 60 makes the project look a minute
    // old.
    const time_t when = time(nullptr) - age;
    const utimbuf times{when, when};
    // A failed ASSERT returns from this helper only, so the calling test records the failure and
    // runs on.
    ASSERT_EQ(utime(QFile::encodeName(preset).constData(), &times), 0);
  }
  static QMenu* recentMenu(ProjectMenu& menu) { return menu.menu()->findChild<QMenu*>(QStringLiteral("openRecent")); }
  static QStringList titles(QMenu* menu) {
    QStringList out;
    // A separator has no text and comes out as an empty string, which is why the expected menu
    // below holds two "" entries.
    for (QAction* a : menu->actions()) out << a->text();
    return out;
  }
};

TEST_F(ProjectMenuTest, RecentProjectsLeaveOutTheCurrentOneByItsFolder) {
  struct Row {
    const char* what;
    QStringList names;
    QString current;
    QStringList recent;
  };
  QStringList fifteen;
  for (int i = 1; i <= 15; ++i) fifteen << QStringLiteral("P%1").arg(i);
  // In the last row P3 is current: mid(0, 2) gives P1 and P2, mid(3, 10) gives P4 to P13, twelve
  // in all. P14 and P15 fall past the limit.
  const std::vector<Row> rows = {
      {"only the current one", {"Demo"}, "Demo", {}},
      {"none", {}, "Demo", {}},
      {"a slash lives in a dash folder", {"a-b", "Other"}, "a/b", {"Other"}},
      {"letter case differs", {"demo", "Demo"}, "Demo", {"demo"}},
      {"first twelve in order", fifteen, "P3", fifteen.mid(0, 2) + fifteen.mid(3, 10)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(ProjectMenu::recentProjects(row.names, row.current), row.recent);
  }
}

TEST_F(ProjectMenuTest, OpenRecentListsTheTwelveNewestOtherProjects) {
  // The busy check holds the engine by reference, so the engine has to outlive the menu.
  ProjectMenu menu({engine().projects(), engine().takes(), engine().status(), [&e = engine()] { return e.isBusy(); }});
  const QString current = engine().projects().projectName();
  EXPECT_FALSE(recentMenu(menu)->isEnabled()) << "no other project yet";
  // With age 0 the current project is the newest of all and would head the list if it weren't left
  // out.
  makeProject(current, 0);
  // Ages run from 60 to 900 seconds, so a higher number means an older project and Other 13 to
  // Other 15 are the ones dropped.
  for (int i = 1; i <= 15; ++i) makeProject(QStringLiteral("Other %1").arg(i), i * 60);
  // The menu was constructed before these folders existed; building its items again picks them up.
  menu.buildItems();
  QStringList newest;
  for (int i = 1; i <= 12; ++i) newest << QStringLiteral("Other %1").arg(i);
  EXPECT_TRUE(recentMenu(menu)->isEnabled());
  EXPECT_EQ(titles(recentMenu(menu)), newest);
  EXPECT_EQ(titles(menu.menu()), (QStringList{"New Project…", "Open Recent", "Open Project…", "", "Save Project",
                                              "Save Project As…", "Rename…", "", "Show in Folder"}));
  recentMenu(menu)->actions().at(1)->trigger();
  EXPECT_EQ(engine().projects().projectName(), QStringLiteral("Other 2"));
}

TEST_F(ProjectMenuTest, ShowInFolderCreatesAMissingProjectFolder) {
  ProjectMenu menu({engine().projects(), engine().takes(), engine().status(), [&e = engine()] { return e.isBusy(); }});
  engine().projects().setProjectName(QStringLiteral("Road/Trip"));
  const QString folder = QDir(projectsFolder()).filePath(QStringLiteral("Road-Trip"));
  // Setting the name makes no folder by itself, so the one found afterwards comes from
  // revealProjectFolder().
  ASSERT_FALSE(QFileInfo::exists(folder));
  menu.revealProjectFolder();
  EXPECT_TRUE(QFileInfo(folder).isDir());
  // The help keeps the name as typed, slash included, while the folder on disk has the dash.
  EXPECT_TRUE(menu.helpText().startsWith(QStringLiteral("Project \u201CRoad/Trip\u201D: its scenes")));
  EXPECT_TRUE(menu.helpText().endsWith(QStringLiteral(" Click for New, Open, Save As and more")));
}

}  // namespace
}  // namespace qv
