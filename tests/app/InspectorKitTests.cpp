// The inspector's kit as the forms use it: sections that share one stored open
// state per untranslated title, the corner picker, the timer field's clamping and
// the colour well's conversion.
#include "ControlPaint.h"
#include "app/controls/ClickStylePicker.h"
#include "app/controls/ColorWell.h"
#include "app/controls/CornerPicker.h"
#include "app/controls/InlineRow.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/Palette.h"
#include "app/controls/TimerUnitField.h"
#include "platform/UserDefaults.h"

#include <QColorDialog>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace qv {
namespace {

// Each test gets a new fixture object, so it starts with an empty directory and no stored section
// states. The temporary directory goes away with the fixture.
class InspectorKit : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps gtest from running the test body, so no test stores settings
    // unless its directory exists.
    ASSERT_TRUE(dir_.isValid());
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
  }
  QTemporaryDir dir_;
};

TEST_F(InspectorKit, SectionsWithOneTitleFallBackApartThenShareTheStoredState) {
  // The overlay panel's "Every scene" starts open, the screen panel's closed.
  InspectorSection overlays(QStringLiteral("Every scene"), true, new QLabel(QStringLiteral("a")));
  // The same title gives the same key, "inspector.open.Every scene". Until a value is stored
  // there, each section shows its own second argument, which is why the two start apart.
  InspectorSection screen(QStringLiteral("Every scene"), false, new QLabel(QStringLiteral("b")));
  overlays.show();
  screen.show();
  EXPECT_TRUE(overlays.isOpen());
  EXPECT_TRUE(overlays.content()->isVisible());
  EXPECT_FALSE(screen.isOpen());
  EXPECT_FALSE(screen.content()->isVisible());
  // Showing a section must not store its fallback. If it did, the first section shown would decide
  // the state of the other.
  EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("inspector.open.Every scene")));

  // The click lands 4 pixels from the right edge, away from the title, so the whole width of the
  // header has to react.
  QTest::mouseClick(screen.header(), Qt::LeftButton, {}, QPoint(screen.header()->width() - 4, 10));  // the empty end
  // The click stores the opposite of what the clicked section showed: closed becomes true. The
  // other one was open by fallback and now stays open by the stored value.
  EXPECT_EQ(UserDefaults::standard().boolValue(QStringLiteral("inspector.open.Every scene")), true);
  EXPECT_TRUE(screen.isOpen());
  EXPECT_TRUE(overlays.isOpen());
  // The shared value goes from true to false, and the section that was not clicked has to close
  // too. A section that read the value only when built would stay open here.
  QTest::mouseClick(overlays.header(), Qt::LeftButton);
  EXPECT_FALSE(overlays.isOpen());
  EXPECT_FALSE(screen.isOpen());
  EXPECT_FALSE(screen.content()->isVisible());
  EXPECT_EQ(screen.header()->accessibleName(), QStringLiteral("Every scene, collapsed"));
  EXPECT_EQ(screen.header()->toolTip(), QStringLiteral("Expand this section"));
  QTest::mouseClick(overlays.header(), Qt::LeftButton);
  EXPECT_EQ(overlays.header()->accessibleName(), QStringLiteral("Every scene, expanded"));
  EXPECT_EQ(overlays.header()->toolTip(), QStringLiteral("Collapse this section"));
  // An open section is its header, its content and 15 more pixels. A change to the section's
  // spacing has to be repeated in this sum.
  EXPECT_EQ(overlays.height(), InspectorSection::headerHeight + overlays.content()->height() + 14 + 1);
}

// A small catalogue is compiled and loaded at run time. The section then shows German texts while
// its stored state stays under the source title.
TEST_F(InspectorKit, AGermanTableChangesTheTitleButNotTheKey) {
  QFile ts(dir_.filePath(QStringLiteral("de.ts")));
  ASSERT_TRUE(ts.open(QIODevice::WriteOnly));
  // Qt looks a text up by context and source, so both have to match what the controls ask for. In
  // XML the ampersand is escaped; the source that is matched reads "Draw & laser".
  ts.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="de"><context><name>Quorvane</name>
<message><source>Draw &amp; laser</source><translation>Zeichnen &amp; Laser</translation></message>
<message><source>Expand this section</source><translation>Abschnitt aufklappen</translation></message>
</context></TS>
)");
  // lrelease runs as a separate process, so the buffered text has to be on disk before it starts.
  ts.close();
  const QString qm = dir_.filePath(QStringLiteral("de.qm"));
  // execute() waits for the tool and returns its exit code, or a negative number if it can't start
  // or crashes. The test therefore needs lrelease in Qt's binaries directory.
  ASSERT_EQ(QProcess::execute(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease"),
                              {ts.fileName(), QStringLiteral("-qm"), qm}),
            0);
  QTranslator german;
  ASSERT_TRUE(german.load(qm));
  QCoreApplication::installTranslator(&german);
  {
    // The section is built with the translator installed and destroyed at the end of this block,
    // before the translator is removed.
    InspectorSection section(QStringLiteral("Draw & laser"), false, new QLabel);
    section.show();
    EXPECT_EQ(section.header()->shownTitle(), QStringLiteral("Zeichnen & Laser"));
    EXPECT_EQ(section.header()->toolTip(), QStringLiteral("Abschnitt aufklappen"));
    // The accessible name speaks the shown title; this catalogue has no state words.
    EXPECT_EQ(section.header()->accessibleName(), QStringLiteral("Zeichnen & Laser, collapsed"));
    QTest::mouseClick(section.header(), Qt::LeftButton);
    EXPECT_EQ(UserDefaults::standard().boolValue(QStringLiteral("inspector.open.Draw & laser")), true);
  }
  QCoreApplication::removeTranslator(&german);
  // The fallback here is false, so an open section can only come from the value stored above.
  InspectorSection english(QStringLiteral("Draw & laser"), false, new QLabel);
  EXPECT_TRUE(english.isOpen());  // the state stored under German is the English one's
}

TEST_F(InspectorKit, TheCornerPickerWritesTheClickedCornerEvenWhenItIsChosen) {
  // The binding is a getter and a setter over this variable. Counting setter calls shows a write
  // that leaves the value unchanged, which comparing corners could not.
  CameraCorner corner = CameraCorner::bottomLeft;
  int writes = 0;
  CornerPicker picker({[&] { return corner; }, [&](const CameraCorner& c) {
                         corner = c;
                         ++writes;
                       }});
  picker.show();
  EXPECT_EQ(picker.size(), QSize(54, 34));
  struct Place {
    CameraCorner corner;
    QPoint at;  // the dot's place in the field
    const char* help;
  };
  // The order matters: the third row repeats the second and so clicks the corner that is already
  // chosen.
  const Place places[] = {
      {CameraCorner::topRight, {45, 10}, "Snap the camera bubble to the top right corner"},
      {CameraCorner::bottomLeft, {10, 25}, "Snap the camera bubble to the bottom left corner"},
      {CameraCorner::bottomLeft, {10, 25}, "Snap the camera bubble to the bottom left corner"},
      {CameraCorner::topLeft, {10, 10}, "Snap the camera bubble to the top left corner"},
      {CameraCorner::bottomRight, {45, 25}, "Snap the camera bubble to the bottom right corner"},
  };
  int expectedWrites = 0;
  for (const Place& p : places) {
    // Looking the child up by position checks where each dot sits and what it covers before it is
    // clicked.
    QWidget* hit = picker.childAt(p.at);
    ASSERT_EQ(hit, picker.dot(p.corner)) << p.help;
    QTest::mouseClick(hit, Qt::LeftButton);
    EXPECT_EQ(corner, p.corner);
    EXPECT_EQ(writes, ++expectedWrites);
    EXPECT_EQ(hit->toolTip(), QString::fromLatin1(p.help));
  }
  EXPECT_EQ(picker.dot(CameraCorner::topLeft)->accessibleName(), QStringLiteral("Top left"));
  const QImage shot = picker.grab().toImage();
  const QColor accent = Palette::accent.resolve(picker);
  // The last row chose the bottom right corner, so only that dot is expected in the accent colour.
  // Widget coordinates serve as image coordinates here, which holds at a device pixel ratio of 1.
  EXPECT_EQ(QColor(shot.pixel(picker.dot(CameraCorner::bottomRight)->geometry().center())).rgb(), accent.rgb());
  EXPECT_NE(QColor(shot.pixel(picker.dot(CameraCorner::topLeft)->geometry().center())).rgb(), accent.rgb());
}

TEST_F(InspectorKit, TheTimerFieldClampsWhatIsTypedAndIgnoresWhatIsNoNumber) {
  int64_t minutes = 30;
  TimerUnitField field(Binding<int64_t>::to(minutes), {1, 60}, QStringLiteral("min"));
  field.show();
  field.activateWindow();
  // A widget has keyboard focus only while its window is active, and the hasFocus() checks below
  // depend on it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
  struct Typed {
    const char* text;
    int64_t stored;
  };
  // The rows build on each other: "abc" must leave the 60 that "75" was clamped to. Twenty nines
  // don't fit in 64 bits, and 60 has to remain there as well. The last row leaves 1 for the
  // stepper checks.
  for (const Typed& t : {Typed{"0", 1}, Typed{"75", 60}, Typed{"abc", 60}, Typed{"99999999999999999999", 60},
                         Typed{"12", 12}, Typed{"-4", 1}}) {
    field.field()->setFocus();
    // Selecting first makes the keys replace the old text. Otherwise "12" typed after 60 would
    // read 6012 and be clamped to 60.
    field.field()->selectAll();
    QTest::keyClicks(field.field(), QString::fromLatin1(t.text));
    QTest::keyClick(field.field(), Qt::Key_Return);
    EXPECT_EQ(minutes, t.stored) << t.text;
    // Still in the field after Return: it shows what was stored.
    EXPECT_TRUE(field.field()->hasFocus());
    EXPECT_EQ(field.field()->text(), QString::number(t.stored)) << t.text;
  }
  // The stepper stops at the bounds.
  EXPECT_FALSE(field.downButton()->isEnabled());
  field.upButton()->click();
  EXPECT_EQ(minutes, 2);
  // The variable changes without the field's doing, so refresh() has to run before the buttons are
  // checked against the new value.
  minutes = 60;
  field.refresh();
  EXPECT_FALSE(field.upButton()->isEnabled());
  // Qt ignores click() on a disabled button, so the value stays at the upper bound.
  field.upButton()->click();
  EXPECT_EQ(minutes, 60);
}

// The dialog reports whole 8-bit colours, which both conversions read back exactly;
// where they part (127.6) is shown by the conversions themselves.
TEST_F(InspectorKit, TheColourWellWritesEveryReportedColour) {
  for (auto conversion : {ColorWell::Conversion::truncated, ColorWell::Conversion::rounded}) {
    uint32_t hex = 0xE5484D;
    ColorWell well(Binding<uint32_t>::to(hex), conversion);
    well.show();
    well.click();
    ASSERT_NE(well.dialog(), nullptr);
    EXPECT_FALSE(well.dialog()->testOption(QColorDialog::ShowAlphaChannel));
    // rgb() carries an alpha of 0xFF in its top byte; the mask leaves the three colour channels.
    EXPECT_EQ(well.dialog()->currentColor().rgb() & 0xFFFFFF, 0xE5484Du);
    // The colour must be stored as soon as the dialog reports it, without the dialog being
    // accepted. The second colour below shows that this goes on while it stays open.
    well.dialog()->setCurrentColor(QColor(0x7F, 0x80, 0x01));
    EXPECT_EQ(hex, 0x7F8001u);
    well.dialog()->setCurrentColor(QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(hex, 0x123456u);
    const QImage shot = well.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(well.rect().center())).rgb() & 0xFFFFFF, 0x123456u);
    well.dialog()->close();
  }
}

TEST_F(InspectorKit, TheClickStylePickerListsTheSixStylesAndWritesTheChosenOne) {
  ClickStyle style = ClickStyle::halo;
  ClickStylePicker picker(QStringLiteral("Click style"), Binding<ClickStyle>::to(style));
  picker.show();
  QStringList names;
  for (int i = 0; i < picker.count(); ++i) names << picker.itemText(i);
  EXPECT_EQ(names, (QStringList{"Ripple", "Pulse", "Halo", "Ring", "Touch", "None"}));
  EXPECT_EQ(picker.currentText(), QStringLiteral("Halo"));
  picker.setFocus();
  QTest::keyClick(&picker, Qt::Key_Down);  // a closed menu steps to the next style
  // Down moves one entry on in the list checked above, from Halo to Ring, and the step is written
  // through the binding.
  EXPECT_EQ(style, ClickStyle::ring);
  style = ClickStyle::none;
  picker.refresh();
  EXPECT_EQ(picker.currentText(), QStringLiteral("None"));
}

}  // namespace
}  // namespace qv
