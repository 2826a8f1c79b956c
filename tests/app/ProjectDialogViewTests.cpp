// The project sheet on a quiet real engine over project folders in a home of
// the test's own.
#include "StudioTestEngine.h"

#include "support/TestSupport.h"

#include "app/library/ProjectDialogView.h"
#include "platform/HomePath.h"
#include "platform/Paths.h"
#include "app/library/ProjectMenu.h"
#include "engine/ProjectControl.h"
#include "engine/StudioEngine.h"
#include "outputs/StreamState.h"
#include "platform/DateText.h"
#include "takes/Presets.h"
#include "takes/TakeFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <functional>

#include <utime.h>

#include <gtest/gtest.h>

namespace qv {
namespace {

// Adds helpers that put projects and presets on disk with chosen dates, and one that reads back
// the rows a sheet shows. The dates are set on the files afterwards, so that tests about age and
// order don't have to wait for time to pass.
class ProjectDialogTest : public test::StudioEngineHomeTest {
 protected:
  // A project folder with `takes` take folders and, when `saved`, its preset
  // file dated `saved`.
  static void makeProject(const QString& name, int takes, std::optional<QDateTime> saved) {
    const QString folder = projectFolder(name);
    for (int i = 1; i <= takes; ++i) QDir().mkpath(folder + QStringLiteral("/Take %1").arg(i));
    // Needed for a project with no takes, where the loop above makes nothing. mkpath succeeds on a
    // folder that already exists, so it does no harm after the loop.
    QDir().mkpath(folder);
    // Without a date no preset file is written, which is how a test gets a project with no saved
    // scenes.
    if (!saved) return;
    QFile file(folder + u'/' + kProjectPresetFile);
    // A failed assertion returns from this helper only. The calling test goes on, marked as
    // failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{}");
    // Closed before the date is set, because data written out by a later close would stamp the
    // file with the present time again.
    file.close();
    const time_t when = saved->toSecsSinceEpoch();
    const utimbuf times{when, when};
    ASSERT_EQ(utime(QFile::encodeName(file.fileName()).constData(), &times), 0);
  }
  // A saved preset `age` seconds old.
  static QString makePreset(const QString& name, int age) {
    const auto saved = savePreset(StudioSettings{}, name);
    const QString* path = std::get_if<QString>(&saved);
    // Assertions that stop a test work only in functions returning void, so a failure is reported
    // as an empty path and the caller has to check for it.
    if (!path) return {};
    // A larger age gives an earlier date, so 600 is older than 60.
    const time_t when = time(nullptr) - age;
    const utimbuf times{when, when};
    utime(QFile::encodeName(*path).constData(), &times);
    return *path;
  }
  static QStringList rows(ProjectDialogView& sheet) {
    QStringList out;
    // The search hides rows and doesn't remove them, so count() still includes them and hidden
    // ones are skipped here.
    for (int i = 0; i < sheet.projectList()->count(); ++i)
      if (!sheet.projectList()->item(i)->isHidden()) out << sheet.projectList()->item(i)->text();
    return out;
  }
};

TEST_F(ProjectDialogTest, OneReturnInTheNameFieldCreatesOneProject) {
  // The name is already taken on disk, so creating a project called Alpha has to move on to "Alpha
  // 2".
  QDir().mkpath(projectFolder(QStringLiteral("Alpha")));
  ProjectDialogView sheet(engine().projects(), engine().status(), [&e = engine()] { return e.isBusy(); }, ProjectDialog::new_);
  sheet.show();
  sheet.nameField()->setFocus();
  sheet.nameField()->setText(QStringLiteral("Alpha"));
  QTest::keyClick(sheet.nameField(), Qt::Key_Return);
  EXPECT_EQ(engine().projects().projectName(), QStringLiteral("Alpha 2"));
  EXPECT_TRUE(QFileInfo::exists(projectFolder(QStringLiteral("Alpha 2")) + u'/' + kProjectPresetFile));
  // If both the field and a default button acted on the same key press, the second creation would
  // find "Alpha 2" taken and make this folder.
  EXPECT_FALSE(QFileInfo::exists(projectFolder(QStringLiteral("Alpha 3"))));
  EXPECT_FALSE(sheet.isVisible());
  // Its hover help names where this desktop keeps the takes.
  EXPECT_EQ(sheet.nameField()->toolTip(),
            QStringLiteral("Takes are saved in a folder with this name in %1").arg(tildeHomePath(projectsFolder())));
  EXPECT_FALSE(sheet.nameField()->toolTip().contains(QStringLiteral("Movies")));
}

TEST_F(ProjectDialogTest, TheOpenListKnowsTheCurrentProjectByItsFolderAndRowsOpen) {
  // A slash can't be part of a folder name, so this project lives in the folder "a-b". The list
  // shows folder names, and comparing those with "a/b" would leave the current project open to
  // choice.
  engine().projects().setProjectName(QStringLiteral("a/b"));
  for (const char* name : {"a-b", "Demo Day", "my demo", "Other"}) QDir().mkpath(projectFolder(QString::fromUtf8(name)));
  ProjectDialogView sheet(engine().projects(), engine().status(), [&e = engine()] { return e.isBusy(); }, ProjectDialog::open);
  EXPECT_EQ(sheet.confirmButton(), nullptr) << "rows open; there is no primary button";
  QListWidget* list = sheet.projectList();
  // A map makes the comparison independent of the order of the rows, which this test doesn't
  // check.
  std::map<QString, bool> enabled;
  for (int i = 0; i < list->count(); ++i) enabled[list->item(i)->text()] = list->item(i)->flags() & Qt::ItemIsEnabled;
  EXPECT_EQ(enabled, (std::map<QString, bool>{{"a-b", false}, {"Demo Day", true}, {"my demo", true}, {"Other", true}}));

  // The spaces around the word and the capital in "Demo Day" must not matter.
  sheet.searchField()->setText(QStringLiteral(" demo "));
  QStringList shown;
  for (int i = 0; i < list->count(); ++i)
    if (!list->item(i)->isHidden()) shown << list->item(i)->text();
  shown.sort();
  EXPECT_EQ(shown, (QStringList{"Demo Day", "my demo"}));

  // The disabled row does nothing; another opens its project.
  const auto row = [&](const char* name) { return list->findItems(QString::fromUtf8(name), Qt::MatchExactly).front(); };
  // The signal is emitted directly, so the disabled flag, which would stop a real click, plays no
  // part. The sheet's own handler has to refuse the current project.
  emit list->itemActivated(row("a-b"));
  EXPECT_EQ(engine().projects().projectName(), QStringLiteral("a/b"));
  emit list->itemActivated(row("Other"));
  EXPECT_EQ(engine().projects().projectName(), QStringLiteral("Other"));
}

TEST_F(ProjectDialogTest, TheNameFieldStartsFromTheDialogAndTheCurrentProject) {
  engine().projects().setProjectName(QStringLiteral("Demo"));
  struct Row {
    ProjectDialog dialog;
    QString name;
  };
  // A new project starts blank, a copy gets " copy" added, and a rename starts from the present
  // name. The expected name also decides the button: for the blank one it must be disabled.
  for (const Row& row : std::vector<Row>{{ProjectDialog::new_, ""},
                                         {ProjectDialog::saveAs, "Demo copy"},
                                         {ProjectDialog::rename, "Demo"}}) {
    SCOPED_TRACE(std::string(rawValue(row.dialog)));
    EXPECT_EQ(ProjectDialogView::prefilledName(row.dialog, QStringLiteral("Demo")), row.name);
    ProjectDialogView sheet(engine().projects(), engine().status(), [&e = engine()] { return e.isBusy(); }, row.dialog);
    sheet.show();
    EXPECT_EQ(sheet.nameField()->text(), row.name);
    EXPECT_EQ(sheet.confirmButton()->isEnabled(), !row.name.isEmpty()) << "a blank name can't be confirmed";
  }
  // The open sheet asks for no name, so its prefilled name is empty even with a current project.
  EXPECT_EQ(ProjectDialogView::prefilledName(ProjectDialog::open, QStringLiteral("Demo")), QString());
}

TEST_F(ProjectDialogTest, ReturnOnSpacesOnlyMakesAnUntitledProjectAndLeavesARenameUndone) {
  engine().projects().setProjectName(QStringLiteral("Demo"));
  // Puts the project on disk, so that the last check can tell that its folder was left in place.
  engine().projects().saveProject();
  struct Row {
    ProjectDialog dialog;
    QString project;  // the current project afterwards
  };
  // The rows run on one engine and build on each other. The new project takes "Untitled", the copy
  // finds that taken and becomes "Untitled 2", and the blank rename then leaves "Untitled 2" as it
  // is. Changing their order changes the expected names.
  for (const Row& row : std::vector<Row>{{ProjectDialog::new_, "Untitled"},
                                         {ProjectDialog::saveAs, "Untitled 2"},
                                         {ProjectDialog::rename, "Untitled 2"}}) {
    SCOPED_TRACE(std::string(rawValue(row.dialog)));
    ProjectDialogView sheet(engine().projects(), engine().status(), [&e = engine()] { return e.isBusy(); }, row.dialog);
    sheet.show();
    sheet.nameField()->setFocus();
    sheet.nameField()->setText(QStringLiteral("   "));
    EXPECT_FALSE(sheet.confirmButton()->isEnabled());
    // The confirm button is disabled, but Return in the field is a separate way in and still goes
    // through, so the blank name does reach the engine.
    QTest::keyClick(sheet.nameField(), Qt::Key_Return);
    EXPECT_FALSE(sheet.isVisible()) << "the sheet closes whatever the engine did";
    EXPECT_EQ(engine().projects().projectName(), row.project);
    EXPECT_TRUE(QFileInfo::exists(projectFolder(row.project) + u'/' + kProjectPresetFile));
  }
  EXPECT_FALSE(QFileInfo::exists(projectFolder(QStringLiteral("Untitled 3")))) << "each Return made one project";
  EXPECT_TRUE(QFileInfo(projectFolder(QStringLiteral("Demo"))).isDir());
}

TEST_F(ProjectDialogTest, ANewProjectStartsFromTheRadioAndThePresetStillListed) {
  // Ten minutes and one minute old, far enough apart that the order doesn't hang on two files
  // being saved within the same second.
  const QString older = makePreset(QStringLiteral("Older"), 600);
  const QString newer = makePreset(QStringLiteral("Newer"), 60);
  ASSERT_FALSE(older.isEmpty());
  ASSERT_FALSE(newer.isEmpty());
  const std::vector<SavedPreset> presets = listPresets();
  ASSERT_EQ(presets.size(), 2u);
  // The presets come newest first. The table below relies on this where no preset has been picked.
  ASSERT_EQ(presets.front().url, newer);
  using Kind = ProjectStart::Kind;
  // The start is the number of the radio button: 0 for this stage, 1 for a blank setup, 2 for a
  // preset.
  struct Row {
    const char* what;
    int start;
    std::optional<QString> picked;
    std::vector<SavedPreset> listed;
    Kind kind;
    QString preset;
  };
  // A pick counts only with start 2, so the blank row ignores the one it carries. With no pick the
  // first listed preset is used. A pick that is no longer listed falls back to this stage and not
  // to the newest preset, so that nobody gets a preset they didn't choose.
  const std::vector<Row> table = {
      {"this stage", 0, std::nullopt, presets, Kind::current, ""},
      {"a fresh setup", 1, older, presets, Kind::blank, ""},
      {"the newest until one is picked", 2, std::nullopt, presets, Kind::preset, newer},
      {"the picked one", 2, older, presets, Kind::preset, older},
      {"a pick that vanished", 2, QStringLiteral("/gone.qvPreset"), presets, Kind::current, ""},
      {"no preset at all", 2, std::nullopt, {}, Kind::current, ""},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.what);
    const ProjectStart start = ProjectDialogView::startFor(row.start, row.picked, row.listed);
    EXPECT_EQ(start.kind, row.kind);
    // The preset is optional, and an empty string stands for none in the table.
    EXPECT_EQ(start.preset ? start.preset->url : QString(), row.preset);
  }

  // On the sheet: the picker shows the newest, and appears only for a preset start.
  ProjectDialogView sheet(engine().projects(), engine().status(), [&e = engine()] { return e.isBusy(); }, ProjectDialog::new_);
  sheet.show();
  EXPECT_FALSE(sheet.presetPicker()->isVisible());
  // Button 2 is the preset start, the same number as in the table above.
  sheet.startChoice()->button(2)->click();
  ASSERT_TRUE(sheet.presetPicker()->isVisible());
  // The entry carries the preset's path as its data and shows its name as text. The path is what a
  // pick is matched by.
  EXPECT_EQ(sheet.presetPicker()->currentData().toString(), newer);
  EXPECT_EQ(sheet.presetPicker()->currentText(), QStringLiteral("Newer"));
  EXPECT_TRUE(sheet.hints().isEmpty());
}

TEST_F(ProjectDialogTest, WithoutPresetsTheChoiceSaysSoAndCreateStartsFromThisStage) {
  ProjectDialogView sheet(engine().projects(), engine().status(), [&e = engine()] { return e.isBusy(); }, ProjectDialog::new_);
  sheet.show();
  sheet.startChoice()->button(2)->click();
  EXPECT_FALSE(sheet.presetPicker()->isVisible());
  EXPECT_EQ(sheet.hints(), QStringList{"No saved presets yet \u2014 save one from the Scenes list first."});
  sheet.nameField()->setText(QStringLiteral("Fresh"));
  ASSERT_TRUE(sheet.confirmButton()->isEnabled());
  // The preset start is still selected, but with no preset listed it falls back to this stage.
  // Only a blank name holds the button back, so the project is made all the same.
  sheet.confirmButton()->click();
  EXPECT_EQ(engine().projects().projectName(), QStringLiteral("Fresh"));
}

TEST_F(ProjectDialogTest, WhileBusyTheSheetsSayWhyAndNoRowOpens) {
  // A machine whose virtual camera is set up and answering.
  camera_.moduleLoaded = camera_.labelledDevice = camera_.daemonAnswers = true;
  const QString current = engine().projects().projectName();
  // One project besides the current one, so that the open sheet has exactly one row to enable when
  // idle and none when busy.
  makeProject(QStringLiteral("Other"), 0, std::nullopt);
  struct Row {
    const char* what;
    // What makes the engine busy, and what ends it again. Both run while the sheets are open.
    std::function<void()> enter, leave;
  };
  const std::vector<Row> busy = {
      {"streaming, connecting", [&] { engine().streamStateChanged(StreamState::connecting()); },
       [&] { engine().streamStateChanged(StreamState::idle()); }},
      {"streaming, live", [&] { engine().streamStateChanged(StreamState::live()); },
       [&] { engine().streamStateChanged(StreamState::idle()); }},
      {"virtual camera on", [&] { engine().setVirtualCameraOn(true); }, [&] { engine().setVirtualCameraOn(false); }},
  };
  const QString first = QStringLiteral("Stop recording, streaming and the virtual camera first.");
  const QString toSwitch = QStringLiteral("Stop recording, streaming and the virtual camera to switch projects.");
  const auto enabledRows = [](ProjectDialogView& sheet) {
    int n = 0;
    // The cast turns the flag into 0 or 1. Without it each enabled row would add the flag's own
    // value, 32.
    for (int i = 0; i < sheet.projectList()->count(); ++i) n += bool(sheet.projectList()->item(i)->flags() & Qt::ItemIsEnabled);
    return n;
  };
  for (const Row& row : busy) {
    SCOPED_TRACE(row.what);
    const auto busyNow = [&e = engine()] { return e.isBusy(); };
    // The four sheets are built while the engine is idle and stay open through the change, so the
    // checks below show that an open sheet updates itself and not just that a new one starts out
    // right.
    ProjectDialogView fresh(engine().projects(), engine().status(), busyNow, ProjectDialog::new_),
        copy(engine().projects(), engine().status(), busyNow, ProjectDialog::saveAs),
        rename(engine().projects(), engine().status(), busyNow, ProjectDialog::rename),
        open(engine().projects(), engine().status(), busyNow, ProjectDialog::open);
    for (ProjectDialogView* sheet : {&fresh, &copy, &rename, &open}) sheet->show();
    EXPECT_TRUE(fresh.hints().isEmpty());
    EXPECT_EQ(enabledRows(open), 1) << "idle: every row but the current one opens";

    row.enter();
    // The busy state may arrive a little after the call, so it is waited for. The hints are read
    // only once it holds.
    ASSERT_TRUE(test::pollUntil([&] { return engine().isBusy(); }));
    EXPECT_EQ(fresh.hints(), QStringList{first});
    EXPECT_EQ(copy.hints(), QStringList{first});
    EXPECT_TRUE(rename.hints().isEmpty()) << "renaming waits only for a take";
    EXPECT_EQ(open.hints(), QStringList{toSwitch});
    EXPECT_EQ(enabledRows(open), 0);
    // The name makes the button available even while busy. The sheet leaves the refusal to the
    // engine, which the missing folder shows after the click below.
    fresh.nameField()->setText(QStringLiteral("Busy"));
    EXPECT_TRUE(fresh.confirmButton()->isEnabled()) << "the engine decides";
    // The menu: no other project opens; renaming stays.
    ProjectMenu menu({engine().projects(), engine().takes(), engine().status(), [&e = engine()] { return e.isBusy(); }});
    // The items are made by this call, so the actions can only be read after it, and they reflect
    // the busy state of this moment.
    menu.buildItems();
    // Starts as false, so a menu without a rename item fails the check as well.
    bool renameEnabled = false;
    for (QAction* a : menu.menu()->actions())
      if (a->text() == QStringLiteral("Rename…")) renameEnabled = a->isEnabled();
    const bool recentEnabled = menu.menu()->findChild<QMenu*>(QStringLiteral("openRecent"))->isEnabled();
    EXPECT_FALSE(recentEnabled);
    EXPECT_TRUE(renameEnabled);
    fresh.confirmButton()->click();
    EXPECT_FALSE(QFileInfo::exists(projectFolder(QStringLiteral("Busy")))) << "refused while busy";
    rename.nameField()->setText(QStringLiteral("Renamed"));
    // Unlike the other sheets this one takes effect while streaming or with the virtual camera on.
    rename.confirmButton()->click();
    EXPECT_EQ(engine().projects().projectName(), QStringLiteral("Renamed"));
    // Puts the old name back, so that the next round starts from the same project and can use
    // "Renamed" again.
    engine().projects().renameProject(current);

    row.leave();
    // The same sheets must clear their hints and enable the other project's row again without
    // being reopened.
    ASSERT_TRUE(test::pollUntil([&] { return !engine().isBusy(); }));
    EXPECT_TRUE(copy.hints().isEmpty());
    EXPECT_TRUE(open.hints().isEmpty());
    EXPECT_EQ(enabledRows(open), 1);
  }
}

TEST_F(ProjectDialogTest, RowsShowTheirTakesAndWhenTheirScenesWereSaved) {
  // A fixed moment in local time. The expected text comes from the same formatting function as the
  // date itself, so it doesn't depend on the locale of the machine.
  const QDateTime saved(QDate(2026, 3, 4), QTime(9, 5), Qt::LocalTime);
  makeProject(QStringLiteral("Three"), 3, saved);
  makeProject(QStringLiteral("One"), 1, saved);
  makeProject(QStringLiteral("Bare"), 0, std::nullopt);
  const QString date = abbreviatedDateTimeText(saved);
  // An empty text would let a row that shows no date at all match what is expected below.
  ASSERT_FALSE(date.isEmpty());
  struct Row {
    const char* name;
    QString detail;
  };
  // One take is written in the singular and zero in the plural. "Nowhere" has no folder, and it
  // reads just like "Bare", whose folder is empty: asking about a missing project is no error.
  for (const Row& row : std::vector<Row>{
           {"Three", QStringLiteral("3 takes \u00B7 saved ") + date},
           {"One", QStringLiteral("1 take \u00B7 saved ") + date},
           {"Bare", QStringLiteral("0 takes \u00B7 no saved scenes \u2014 opens with the current ones")},
           {"Nowhere", QStringLiteral("0 takes \u00B7 no saved scenes \u2014 opens with the current ones")}}) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ProjectDialogView::projectDetail(QString::fromUtf8(row.name)), row.detail);
  }
  ProjectDialogView sheet(engine().projects(), engine().status(), [&e = engine()] { return e.isBusy(); }, ProjectDialog::open);
  sheet.show();
  QListWidget* list = sheet.projectList();
  // Stops the test unless the three folders made above are listed, since the loop below would pass
  // without checking anything on an empty list.
  ASSERT_EQ(rows(sheet).size(), 3);
  for (int i = 0; i < list->count(); ++i) {
    // The takes and the date sit in a widget laid over the row, while the item's own text stays
    // the bare project name that searching and opening use.
    QWidget* row = list->itemWidget(list->item(i));
    ASSERT_NE(row, nullptr);
    auto* detail = row->findChild<QLabel*>(QStringLiteral("projectDetail"));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->text(), ProjectDialogView::projectDetail(list->item(i)->text()));
    EXPECT_EQ(list->item(i)->toolTip(),
              QStringLiteral("Save the current project and open \u201C%1\u201D").arg(list->item(i)->text()));
  }
  // No name contains this, so every row is hidden and the hint takes their place.
  sheet.searchField()->setText(QStringLiteral("zzz"));
  EXPECT_TRUE(rows(sheet).isEmpty());
  EXPECT_EQ(sheet.hints(), QStringList{"No projects found."});
}

TEST_F(ProjectDialogTest, TheSearchTrimsAndIgnoresLetterCase) {
  const QStringList names{"Demo Day", "my demo", "Other", "DEMOS"};
  struct Row {
    const char* search;
    QStringList found;
  };
  // The matches keep the order of the names given. A search of spaces alone is trimmed to nothing
  // and finds everything, like an empty one. "demo day" is looked for as one piece of text and not
  // word by word, so "my demo" is not found.
  for (const Row& row : std::vector<Row>{{" demo ", {"Demo Day", "my demo", "DEMOS"}},
                                         {"", names},
                                         {"   ", names},
                                         {"demo day", {"Demo Day"}},
                                         {"x", {}}}) {
    SCOPED_TRACE(row.search);
    EXPECT_EQ(ProjectDialogView::matchingProjects(names, QString::fromUtf8(row.search)), row.found);
  }
}

}  // namespace
}  // namespace qv
