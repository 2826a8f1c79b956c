// The editor page over the real model and a quiet real engine, with take
// folders in a private projects root: what opens when the tab comes on screen
// or a take is announced, the empty states, the alert and the export sheet.
#include "EditorViewsFixture.h"

#include "app/editorui/EditorInspector.h"
#include "app/editorui/EditorStage.h"
#include "app/editorui/EditorTimeline.h"
#include "app/editorui/EditorView.h"
#include "app/editorui/TakesList.h"
#include "app/editorui/TransportBar.h"
#include "engine/ProjectControl.h"
#include "support/LibraryTakes.h"
#include "support/TestSupport.h"
#include "takes/TakeEvent.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace qv {
namespace {

// Puts the editor page in a two-page stack, so that switching pages stands in for its tab coming
// on screen and leaving it. Set-up writes two takes for the project Demo, a minute apart and 6 and
// 8 seconds long. Each test then drives the page or the model behind it and compares the page's
// widgets with the model's take list and open take. The page is made on first request, so a test
// that renames the project or titles a take does that before it chooses the tab.
class EditorViewTest : public test::EditorViewsTest {
 protected:
  void SetUp() override {
    // The base set-up comes first: it makes the private home and the engine that the lines below
    // use.
    EditorViewsTest::SetUp();
    engine().projects().setProjectName(QStringLiteral("Demo"));
    // A fixed UTC time keeps the order of the takes the same on every machine: Take 1 is from
    // 09:00 and Take 2 from 09:01.
    const QDateTime day(QDate(2026, 3, 4), QTime(9, 0), Qt::UTC);
    older_ = test::makeLibraryTake(QStringLiteral("Demo"), QStringLiteral("Take 1"), day, 6);
    newer_ = test::makeLibraryTake(QStringLiteral("Demo"), QStringLiteral("Take 2"), day.addSecs(60), 8);
    // A fatal failure during set-up skips the test body, so no test runs on half a library.
    ASSERT_FALSE(older_.isEmpty());
    ASSERT_FALSE(newer_.isEmpty());
    tabs_.resize(1384, 800);
  }
  // The view as the window's edit tab, the studio page in front of it.
  EditorView& view() {
    if (!view_) {
      // The stack shows the first page added to it, so the plain widget goes in before the editor
      // and the editor starts off screen. The stack owns both.
      other_ = new QWidget(&tabs_);
      view_ = new EditorView(engine(), model(), &tabs_);
      tabs_.addWidget(other_);
      tabs_.addWidget(view_);
      tabs_.show();
    }
    return *view_;
  }
  // The comma makes the page before view_ is read; the other way round, a first call would hand
  // the stack a null widget.
  void chooseEditTab() { view(), tabs_.setCurrentWidget(view_); }
  // Needs an earlier call of view(), since other_ is null until then.
  void leaveEditTab() { tabs_.setCurrentWidget(other_); }
  std::optional<QString> openFolder() { return model().take() ? std::optional(model().take()->folder) : std::nullopt; }
  TakeSummary summaryOf(const QString& folder) {
    // Searches only the list the model holds now, so a folder made since the last reload is not
    // found. That counts as a failure without ending the test, and the caller goes on with an
    // empty summary.
    for (const TakeSummary& t : model().takes())
      if (t.folder == folder) return t;
    ADD_FAILURE() << "not listed: " << folder.toStdString();
    return {};
  }

  QString older_, newer_;
  QStackedWidget tabs_;
  QWidget* other_ = nullptr;
  EditorView* view_ = nullptr;
};

TEST_F(EditorViewTest, ChoosingTheTabListsTheTakesAndOpensTheNewestHighlighted) {
  chooseEditTab();
  // The test never loads the list itself; the page did it on being shown.
  ASSERT_EQ(model().takes().size(), 2u);
  EXPECT_EQ(openFolder(), std::optional(newer_));
  const QList<QAbstractButton*> rows = view().takesList()->rows();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0]->text(), QStringLiteral("Take 2"));
  EXPECT_EQ(rows[0]->toolTip(), QStringLiteral("Open Take 2 in the editor"));
  EXPECT_TRUE(view().takesList()->hint()->isHidden());
  ASSERT_NE(view().stage(), nullptr);
  ASSERT_NE(view().inspector(), nullptr);
  EXPECT_EQ(view().inspector()->tab(), EditorInspectorTab::selection);
  // The timeline spans the page's whole width at the bottom.
  ASSERT_NE(view().timeline(), nullptr);
  // Geometry is only final once pending events are handled and the layout has run, so both are
  // forced before the band is measured.
  QCoreApplication::processEvents();
  view().layout()->activate();
  EXPECT_TRUE(view().timeline()->isVisible());
  EXPECT_EQ(view().timeline()->height(), EditorTimeline::bandHeight);
  EXPECT_EQ(view().timeline()->geometry(), QRect(0, view().height() - EditorTimeline::bandHeight, view().width(),
                                                 EditorTimeline::bandHeight));
  EXPECT_EQ(view().transportBar()->timeText().total, QStringLiteral(" / 00:00:08"));

  // A click on the other row opens it; coming back to the tab keeps it open.
  rows[1]->click();
  // The newest take is in row 0, so row 1 is Take 1.
  EXPECT_EQ(openFolder(), std::optional(older_));
  leaveEditTab();
  chooseEditTab();
  EXPECT_EQ(openFolder(), std::optional(older_));
}

TEST_F(EditorViewTest, ATitledTakeIsNamedByItsTitle) {
  // The title is written before the page first reads the list; the older take then sits in row 1
  // under its new name.
  setTakeTitle(QStringLiteral("Launch"), older_);
  chooseEditTab();
  const QList<QAbstractButton*> rows = view().takesList()->rows();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[1]->text(), QStringLiteral("Launch"));
  EXPECT_EQ(rows[1]->toolTip(), QStringLiteral("Open Launch in the editor"));
}

TEST_F(EditorViewTest, AnAnnouncedTakeOpensAndNoneKeepsTheOpenOne) {
  chooseEditTab();
  model().open(summaryOf(older_));
  const QString third = test::makeLibraryTake(QStringLiteral("Demo"), QStringLiteral("Take 3"),
                                              QDateTime::currentDateTimeUtc(), 3);
  // This reload only serves to get the summary of the third take, which summaryOf can find nowhere
  // else.
  model().reloadTakes(QStringLiteral("Demo"));
  const TakeSummary announced = summaryOf(third);
  model().reloadTakes(QStringLiteral("Other"));  // the view reads the list again itself
  view().followLastTake(announced);
  EXPECT_EQ(openFolder(), std::optional(third));
  // The list was last loaded for Other, so finding three takes shows that the announcement made
  // the page read Demo again.
  EXPECT_EQ(model().takes().size(), 3u);
  view().followLastTake(std::nullopt);
  EXPECT_EQ(openFolder(), std::optional(third));
  EXPECT_EQ(model().takes().size(), 3u);
}

TEST_F(EditorViewTest, AnEditJustBeforeANewTakeLandsInTheOldTakesEdit) {
  chooseEditTab();
  ASSERT_EQ(openFolder(), std::optional(newer_));
  model().edit([](EditDocument& d) { d.micVolume = 0.4; });
  // The pause is short, so the edit may or may not be on disk when the next take opens; it has to
  // end up there either way.
  QTest::qWait(100);
  view().followLastTake(summaryOf(older_));
  EXPECT_EQ(openFolder(), std::optional(older_));
  // Read from the folder, because by now the model holds the other take.
  const std::optional<EditDocument> saved = test::savedEdit(newer_);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->micVolume, 0.4);
}

TEST_F(EditorViewTest, AProjectWithoutTakesShowsTheHintsAndNoInspector) {
  engine().projects().setProjectName(QStringLiteral("Empty"));
  chooseEditTab();
  EXPECT_TRUE(model().takes().empty());
  EXPECT_FALSE(view().takesList()->hint()->isHidden());
  EXPECT_EQ(view().takesList()->hint()->text(), QStringLiteral("Record a take in Studio first."));
  EXPECT_TRUE(view().emptyState()->isVisible());
  QStringList texts;
  for (QLabel* label : view().emptyState()->findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains(QStringLiteral("Pick a take to edit")));
  // Without a take these parts do not exist at all, so callers get null instead of a hidden
  // widget.
  EXPECT_EQ(view().stage(), nullptr);
  EXPECT_EQ(view().inspector(), nullptr);
  EXPECT_EQ(view().timeline(), nullptr);
}

// A long take's event log is read in the background: meanwhile the middle
// says which take is opening, and the stage follows once it is read.
TEST_F(EditorViewTest, ALongTakeShowsItIsOpeningUntilItsLogIsRead) {
  chooseEditTab();
  ASSERT_TRUE(view().stage());
  std::vector<TakeEvent> events;
  // 40000 events at 30 a second run to about 1333 seconds, enough to make the log a long one.
  for (int i = 0; i < 40000; ++i) {
    TakeEvent e(i / 30.0, TakeEvent::Kind::cursor);
    e.x = e.y = 0.5;
    events.push_back(e);
  }
  QFile log(QDir(newer_).filePath(QStringLiteral("events.json")));
  ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
  log.write(encodeTakeEvents(events));
  log.close();
  // The tab has already opened this take once; an edit saved then must not stand in for the log.
  QFile::remove(QDir(newer_).filePath(QStringLiteral("edit.json")));

  model().open(summaryOf(newer_));
  // Looks the label up afresh at each call, so no pointer is kept across a change of page content.
  const auto title = [&] { return view().emptyState()->findChild<QLabel*>(QStringLiteral("editorEmptyTitle")); };
  ASSERT_TRUE(title());
  EXPECT_TRUE(view().emptyState()->isVisible());
  EXPECT_EQ(view().stage(), nullptr);
  EXPECT_EQ(title()->text(), QStringLiteral("Opening Take 2…"));
  EXPECT_TRUE(view().emptyState()->findChild<QLabel*>(QStringLiteral("editorEmptyNote"))->isHidden());
  // The wait ends when the stage appears; 20 seconds is just the limit.
  ASSERT_TRUE(test::pollUntil([&] { return view().stage() != nullptr; }, std::chrono::seconds(20)));
  EXPECT_EQ(openFolder(), newer_);
  EXPECT_EQ(title()->text(), QStringLiteral("Pick a take to edit")) << "the hint again for the next time";
}

TEST_F(EditorViewTest, AFailedOpenShowsTheEditorAlertAndOkClearsItForGood) {
  chooseEditTab();
  TakeSummary missing;
  missing.folder = dir_.filePath(QStringLiteral("gone"));
  missing.name = QStringLiteral("gone");
  model().open(missing);
  QMessageBox* alert = view().errorAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->windowTitle(), QStringLiteral("Editor"));
  EXPECT_TRUE(alert->text().startsWith(QStringLiteral("Couldn't open gone: ")));
  ASSERT_EQ(alert->buttons().size(), 1);
  EXPECT_EQ(alert->buttons().front()->text(), QStringLiteral("OK"));
  alert->buttons().front()->click();
  EXPECT_EQ(model().errorMessage(), std::nullopt);
  EXPECT_EQ(view().errorAlert(), nullptr);
  // Any later change to the model would bring the alert back if OK had closed the box but left the
  // message in place.
  model().edit([](EditDocument& d) { d.micVolume = 0.2; });
  EXPECT_EQ(view().errorAlert(), nullptr) << "it does not come back";
  EXPECT_EQ(openFolder(), std::optional(newer_)) << "the open take stays";
}

TEST_F(EditorViewTest, LeavingTheTabClosesTheExportSheetForGood) {
  chooseEditTab();
  view().transportBar()->exportButton()->click();
  ASSERT_TRUE(view().showExport());
  EXPECT_EQ(view().exportSheet()->summary()->text(), QStringLiteral("MP4 · 00:00:08 · saved to Demo/Exports"));
  leaveEditTab();
  // Leaving closes the sheet, and the return below must not reopen it.
  EXPECT_FALSE(view().showExport());
  chooseEditTab();
  EXPECT_FALSE(view().showExport());
}

}  // namespace
}  // namespace qv
