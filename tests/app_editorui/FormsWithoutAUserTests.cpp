// The editor inspector's forms write only for a user: with each tab showing,
// document changes from elsewhere (undo, redo, timeline edits) and the
// playhead's ticks add no undo step and leave a focused caption field's cursor
// where it was; and the sections remember being closed across runs.
#include "EditorFormsFixture.h"

#include "app/controls/InspectorSection.h"
#include "app/editorui/CaptionsInspector.h"
#include "app/editorui/CleanupInspector.h"
#include "app/editorui/LookInspector.h"
#include "app/editorui/SelectionInspector.h"
#include "platform/UserDefaults.h"
#include "editor/EditorTransport.h"

#include <QPlainTextEdit>

#include <memory>

namespace qv {
namespace {

// Looks for writes that no user asked for by running one fixed series of edits, undos, redos and
// seeks against two models. One model has no form on it and gives the expected undo and redo
// depths; the other has an inspector form showing, and must end with the same depths and the same
// content. Both start from document(), so any difference comes from the form. The last test is
// separate: it closes sections, then reads the saved state back through a new defaults store.
class FormsWithoutAUserTest : public test::EditorFormsTest {
 protected:
  static std::vector<InspectorSection*> sectionsOf(QWidget& form) {
    std::vector<InspectorSection*> found;
    // Asks for plain widgets and sorts them by C++ type, so the search does not depend on the
    // section class having a Qt meta-object of its own.
    for (QWidget* w : form.findChildren<QWidget*>())
      if (auto* s = dynamic_cast<InspectorSection*>(w)) found.push_back(s);
    return found;
  }
  static EditDocument document() {
    EditDocument doc = test::documentWithScenes(30, {{0, StageScene::screenAndCamera}, {15, StageScene::sideBySide}});
    ZoomBlock zoom;
    zoom.start = 2;
    zoom.end = 5;
    doc.zooms = {zoom};
    doc.captions = {CaptionLine{QUuid::createUuid(), 1, 2, QStringLiteral("Hello there"), std::nullopt}};
    // This locale is not among the caption picker's fixed languages, so a form that wrote back a
    // listed one would change the settings.
    doc.settings.captionLocale = QStringLiteral("de_DE");
    return doc;
  }
  // 20 timeline edits, 15 undos, 15 redos and 90 playhead ticks between them.
  static void changesFromElsewhere(EditorModel& m) {
    for (int i = 0; i < 20; ++i) {
      // The start moves from 2.1 to 4.0 and so stays before the zoom's end at 5.
      m.edit([i](EditDocument& d) { d.zooms[0].start = 2 + 0.1 * (i + 1); });
      m.transport().seek(0.1 * i);
      m.transport().seek(0.1 * i + 0.05);
    }
    // Fewer undos than edits, and then as many redos, so the series ends where the edits left it,
    // with the start at 4.0.
    for (int i = 0; i < 15; ++i) {
      m.undo();
      m.transport().seek(10 + 0.1 * i);
    }
    for (int i = 0; i < 15; ++i) {
      m.redo();
      m.transport().seek(20 + 0.1 * i);
    }
    for (int i = 0; i < 20; ++i) m.transport().seek(25 + 0.1 * i);
  }
};

TEST_F(FormsWithoutAUserTest, ChangesFromElsewhereAddNoStepOnAnyTab) {
  // The same changes on a model no form watches give the yardstick.
  EditorModel alone;
  // One run is enough for all the cases below, since each of them starts from an equal document.
  alone.open(test::writeTakeWithEdit(dir_.filePath(QStringLiteral("Alone")), document()));
  ASSERT_TRUE(alone.doc());
  changesFromElsewhere(alone);
  const std::function<QWidget*(EditorModel&)> tabs[] = {
      [](EditorModel& m) { return new SelectionInspector(m); },
      [](EditorModel& m) { return new LookInspector(m); },
      [](EditorModel& m) { return new CleanupInspector(m); },
      [](EditorModel& m) { return new CaptionsInspector(m); },
  };
  // The first tab comes up with three kinds of selection, because its form depends on what is
  // selected; the others need only one.
  for (const auto& [tab, selected] : {std::pair{0, EditorSelection::Kind::caption}, {0, EditorSelection::Kind::scene},
                                      {0, EditorSelection::Kind::zoom}, {1, EditorSelection::Kind::scene},
                                      {2, EditorSelection::Kind::scene}, {3, EditorSelection::Kind::scene}}) {
    SCOPED_TRACE(testing::Message() << "tab " << tab << " pick " << int(selected));
    openTake(document());
    const EditDocument& d = *model().doc();
    // Ids are made anew for each document, so the selection has to be read from the one just
    // opened. The scene used is the second, from 15 seconds, which the seeks later jump into.
    const QUuid id = selected == EditorSelection::Kind::caption ? d.captions[0].id
                     : selected == EditorSelection::Kind::zoom  ? d.zooms[0].id
                                                                : d.scenes[1].id;
    model().setSelection(EditorSelection{selected, id});
    std::unique_ptr<QWidget> form(tabs[tab](model()));
    present(*form);
    QPlainTextEdit* field = form->findChild<QPlainTextEdit*>();
    // Not every form has a caption field; the cursor checks are skipped for those without one.
    if (field) {
      field->setFocus();
      QTextCursor cursor = field->textCursor();
      // Position 5 is just after "Hello", neither the start nor the end, so a cursor reset to
      // either would be noticed.
      cursor.setPosition(5);
      field->setTextCursor(cursor);
    }
    changesFromElsewhere(model());
    EXPECT_EQ(model().undoDepth(), alone.undoDepth());
    EXPECT_EQ(model().redoDepth(), alone.redoDepth());
    EditDocument mine = *model().doc(), theirs = *alone.doc();
    // The two zooms were made separately and may differ in id; copying it leaves only the real
    // content to compare.
    mine.zooms[0].id = theirs.zooms[0].id;
    EXPECT_EQ(mine.zooms, theirs.zooms);
    EXPECT_EQ(mine.settings, theirs.settings);
    EXPECT_EQ(mine.captions.front().text, theirs.captions.front().text);
    if (field) {
      // The same pointer means the field was updated in place; a rebuilt one would have lost its
      // cursor and focus.
      EXPECT_EQ(form->findChild<QPlainTextEdit*>(), field) << "the field stayed the same";
      EXPECT_EQ(field->textCursor().position(), 5);
      // Focus needs an active window, which some test platforms do not give, so it is checked only
      // where there is one.
      EXPECT_TRUE(field->hasFocus() || !QApplication::focusWindow());
    }
  }
}

TEST_F(FormsWithoutAUserTest, ClosedSectionsStayClosedInTheNextRun) {
  const QString file = dir_.filePath(QStringLiteral("defaults.conf"));
  {
    LookInspector look(model());
    CleanupInspector cleanup(model());
    look.section(QStringLiteral("Look"))->header()->click();
    for (InspectorSection* s : sectionsOf(cleanup))
      if (s->title() == QStringLiteral("Volume")) s->header()->click();
    // Written out before the store is replaced, or the new one could read a file without the
    // closed sections.
    UserDefaults::standard().sync();
  }
  UserDefaults::setStandardPath(file);  // a new store reading the same file
  LookInspector look(model());
  CleanupInspector cleanup(model());
  EXPECT_FALSE(look.section(QStringLiteral("Look"))->isOpen());
  // A section nobody touched is still open, so it is the click that is remembered.
  EXPECT_TRUE(look.section(QStringLiteral("Cursor"))->isOpen());
  std::map<QString, bool> open;
  for (InspectorSection* s : sectionsOf(cleanup)) open[s->title()] = s->isOpen();
  // Comparing whole maps also checks that the form has these two sections and no others.
  EXPECT_EQ(open, (std::map<QString, bool>{{QStringLiteral("Clean up"), true}, {QStringLiteral("Volume"), false}}));
}

}  // namespace
}  // namespace qv
