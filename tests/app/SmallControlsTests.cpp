/*
 * Draws the small controls into images and samples single pixels, sends them mouse and key events,
 * and reads back sizes, tooltips and accessibility state. Controls that edit something are given a
 * binding to a local variable, so a test checks the variable after a click, and for the switch
 * also the picture after the variable changes by itself. An AppearanceScope is set up before the
 * controls whose colours are read. No parent layout sizes the controls, so a test does that itself
 * before it reads geometry or pixels.
 */
#include "ControlPaint.h"

#include "app/controls/Badge.h"
#include "app/controls/ControlFont.h"
#include "app/controls/Hairline.h"
#include "app/controls/Palette.h"
#include "app/controls/SectionLabel.h"
#include "app/controls/Segmented.h"
#include "app/controls/SliderRow.h"
#include "app/controls/SwitchRow.h"
#include "app/controls/TrackSlider.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace qv {
namespace {

using test::onWindow;
using test::pixelNear;
using test::render;
using test::TableTranslator;


TEST(SectionLabel, ShowsTheUpperCasedTranslationOrKey) {
  EXPECT_EQ(SectionLabel(QStringLiteral("Output")).shownText(), QStringLiteral("OUTPUT"));
  // The translator is passed to nothing, yet the next label finds it while it is in scope. The
  // table holds "Salida", so the key must be looked up as given and the result upper-cased
  // afterwards; a search for "OUTPUT" would miss.
  TableTranslator spanish(std::map<QString, QString>{{QStringLiteral("Output"), QStringLiteral("Salida")}});
  EXPECT_EQ(SectionLabel(QStringLiteral("Output")).shownText(), QStringLiteral("SALIDA"));
}

TEST(SectionLabel, DrawsInTheTertiaryTextColour) {
  for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
    test::AppearanceScope scope(appearance);
    SectionLabel label(QStringLiteral("Scenes"));
    label.resize(label.sizeHint());
    const QImage image = render(label);
    // One matching pixel anywhere is enough, and the tolerance is wide because thin antialiased
    // strokes may not reach the full colour. The check against the primary colour is tighter, so a
    // blend that merely comes close does not fail it.
    EXPECT_TRUE(test::anyPixelNear(image, onWindow(Palette::textTertiary), 12));
    EXPECT_FALSE(test::anyPixelNear(image, onWindow(Palette::textPrimary), 4));
  }
}

TEST(Hairline, IsOnePointOfLineColourAcrossItsWidth) {
  for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
    test::AppearanceScope scope(appearance);
    Hairline hairline;
    hairline.resize(200, 40);
    // The resize asks for 40, so a height of 1 shows that the widget limits its own height.
    EXPECT_EQ(hairline.height(), 1);
    const QImage image = render(hairline);
    for (const int x : {0, 100, 199}) EXPECT_TRUE(pixelNear(image, {x, 0}, onWindow(Palette::line), 2));
  }
}

TEST(SwitchRow, FlipsItsBindingAndDrawsTheTrackInAccentWhenOn) {
  test::AppearanceScope scope(Appearance::dark);
  bool on = false;
  SwitchRow row(QStringLiteral("Mirror camera"), Binding<bool>::to(on));
  row.resize(220, 24);
  EXPECT_EQ(row.toolTip(), QString());  // no help, no tooltip

  const QRectF track = row.switchRect();
  const QPoint offSide(int(track.right()) - 4, int(track.center().y()));
  const QPoint onSide(int(track.left()) + 4, int(track.center().y()));
  // The knob sits at the side the switch points to; the track shows on the other.
  EXPECT_TRUE(pixelNear(render(row), offSide, onWindow(Palette::controlStrong)));

  // Qt keeps this interface and owns it, so it is not deleted here. The same pointer is read
  // before and after the click, which shows that the checked state follows the value and is not
  // fixed when the interface is made.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&row);
  EXPECT_FALSE(accessible->state().checked);
  QTest::mouseClick(&row, Qt::LeftButton, {}, track.center().toPoint());
  EXPECT_TRUE(on);
  EXPECT_TRUE(accessible->state().checked);
  EXPECT_TRUE(pixelNear(render(row), onSide, onWindow(Palette::accent)));

  // The title switches too: this click, well away from the track, turns the value from true back
  // to false, and Space then turns it on again.
  QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(10, 12));  // on the title
  EXPECT_FALSE(on);
  QTest::keyClick(&row, Qt::Key_Space);
  EXPECT_TRUE(on);
  on = false;  // the caller's value changes: the row shows it on its next paint
  EXPECT_TRUE(pixelNear(render(row), offSide, onWindow(Palette::controlStrong)));

  SwitchRow helped(QStringLiteral("Mirror camera"), Binding<bool>::to(on), QStringLiteral("Flip the camera"));
  EXPECT_EQ(helped.toolTip(), QStringLiteral("Flip the camera"));
}

enum class Shape { wide, tall, square };

QString shapeLabel(const Shape& s) {
  switch (s) {
    case Shape::wide: return QStringLiteral("Wide");
    case Shape::tall: return QStringLiteral("Tall");
    case Shape::square: return QStringLiteral("Square format");
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new shape lacks a label.
  return {};
}

using ShapeChooser = Segmented<Shape>;

TEST(Segmented, SelectsWhatThePressedSegmentStandsFor) {
  Shape chosen = Shape::tall;
  // A selection outside the options: an option type with one value not offered.
  ShapeChooser chooser({Shape::wide, Shape::square}, Binding<Shape>::to(chosen), shapeLabel);
  chooser.resize(300, chooser.sizeHint().height());
  chooser.show();
  EXPECT_EQ(chooser.selectedIndex(), -1);

  QTest::mouseClick(chooser.segment(1), Qt::LeftButton, {}, QPoint(2, 2));  // the padded corner still hits
  EXPECT_EQ(chosen, Shape::square);
  EXPECT_EQ(chooser.selectedIndex(), 1);
  // Pressing the selected segment again must not clear it as a toggle button would. Without a
  // position QTest clicks the centre of the widget.
  QTest::mouseClick(chooser.segment(1), Qt::LeftButton);
  EXPECT_EQ(chosen, Shape::square);
  QTest::mouseClick(chooser.segment(0), Qt::LeftButton);
  EXPECT_EQ(chosen, Shape::wide);
}

TEST(Segmented, WideSegmentsShareTheTrackAndMonoOnesKeepTheirTextWidth) {
  Shape chosen = Shape::wide;
  const std::vector<Shape> options{Shape::wide, Shape::tall, Shape::square};
  ShapeChooser shared(options, Binding<Shape>::to(chosen), shapeLabel, false, 28);
  // Wide enough for every label in an equal share: the track is shared equally.
  shared.resize(420, shared.sizeHint().height());
  shared.show();
  EXPECT_EQ(shared.height(), 34);  // 28 + 3 above and below
  for (int i = 0; i < 3; ++i) {
    // Of 420 points, 6 go to the 3-point margins at both ends and 4 to the two gaps between three
    // segments, which leaves 410 / 3, about 136.7 each. The tolerance allows for whole-point
    // widths.
    EXPECT_NEAR(shared.segment(i)->width(), (420 - 6 - 4) / 3.0, 1.0) << i;
    EXPECT_EQ(shared.segment(i)->height(), 28) << i;
  }
  // Narrower, "Square format" would be cut short in a third: each segment
  // takes its text's width and an equal part of the rest, filling the track.
  shared.resize(306, shared.sizeHint().height());
  // An equal share would now be 296 / 3, about 98.7 points. The long label must get clearly more
  // than the others while the three still add up to 296.
  EXPECT_GT(shared.segment(2)->width(), shared.segment(0)->width() + 10);
  EXPECT_GT(shared.segment(2)->width(), shared.segment(1)->width() + 10);
  EXPECT_NEAR(shared.segment(0)->width() + shared.segment(1)->width() + shared.segment(2)->width(), 306 - 6 - 4, 2.0);

  ShapeChooser mono(options, Binding<Shape>::to(chosen), shapeLabel, true, 22);
  mono.resize(mono.sizeHint());
  mono.show();
  EXPECT_LT(mono.segment(0)->width(), mono.segment(2)->width());  // "Wide" is narrower than "Square format"
  // This font has to match the one the mono segments draw with, or the measured width says nothing
  // about them. The 20 added below is the room beside the text, both sides together.
  const QFontMetricsF metrics(ControlFont{11.5, QFont::Normal, true}.font());
  EXPECT_NEAR(mono.segment(2)->width(), metrics.horizontalAdvance(QStringLiteral("Square format")) + 20, 1.0);
}

TEST(Segmented, TooltipsAreTheHelpOrElseTheLabel) {
  Shape chosen = Shape::wide;
  ShapeChooser plain({Shape::wide, Shape::tall}, Binding<Shape>::to(chosen), shapeLabel);
  EXPECT_EQ(plain.segment(1)->toolTip(), QStringLiteral("Tall"));
  // The height of 26 is spelled out only because the help function comes after it in the argument
  // list.
  ShapeChooser helped({Shape::wide, Shape::tall}, Binding<Shape>::to(chosen), shapeLabel, false, 26,
                      [](const Shape& s) { return s == Shape::wide ? QStringLiteral("16:9") : QStringLiteral("9:16"); });
  EXPECT_EQ(helped.segment(1)->toolTip(), QStringLiteral("9:16"));
}

TEST(Segmented, DrawsTheSelectedChipOnTheSunkenTrackAndMarksItForAccessibility) {
  for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
    test::AppearanceScope scope(appearance);
    Shape chosen = Shape::tall;
    ShapeChooser chooser({Shape::wide, Shape::tall}, Binding<Shape>::to(chosen), shapeLabel);
    chooser.resize(200, chooser.sizeHint().height());
    const QImage image = render(chooser);
    const int midY = chooser.height() / 2;
    // x = 1 lies in the margin before the first segment. The next two samples are 3 points inside
    // a segment, ahead of its label, so they show what is behind the text.
    EXPECT_TRUE(pixelNear(image, {1, midY}, onWindow(Palette::sunken)));  // track
    EXPECT_TRUE(pixelNear(image, {chooser.segment(0)->x() + 3, midY}, onWindow(Palette::sunken)));
    EXPECT_TRUE(pixelNear(image, {chooser.segment(1)->x() + 3, midY}, onWindow(Palette::segmentSelected)));

    EXPECT_FALSE(QAccessible::queryAccessibleInterface(chooser.segment(0))->state().selected);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(chooser.segment(1))->state().selected);
  }
}

TEST(Badge, DrawsItsDotOnlyWhenAskedAndStays24High) {
  test::AppearanceScope scope(Appearance::light);
  for (const bool dot : {true, false}) {
    Badge badge(QStringLiteral("ON AIR"), Palette::red, Palette::onRed, dot);
    badge.resize(badge.sizeHint());
    EXPECT_EQ(badge.height(), 24);
    const QImage image = render(badge);
    EXPECT_TRUE(pixelNear(image, {3, 12}, onWindow(Palette::red)));
    // The dot starts 9 points in and is 7 wide, so its middle column is 9 + 3, and 12 is half the
    // height. Without a dot the same pixel must be plain red, so no stroke of the text may cross
    // it either.
    const QPoint dotCentre(9 + 3, 12);
    EXPECT_TRUE(pixelNear(image, dotCentre, onWindow(dot ? Palette::onRed : Palette::red))) << dot;
  }
  Badge withDot(QStringLiteral("LIVE"), Palette::red, Palette::onRed, true);
  Badge without(QStringLiteral("LIVE"), Palette::red, Palette::onRed, false);
  EXPECT_EQ(withDot.sizeHint().width() - without.sizeHint().width(), 13);  // 7-point dot and 6-point gap
}

TEST(SliderRow, LaysOutTitleSliderAndValueAndWritesItsBinding) {
  test::AppearanceScope scope(Appearance::dark);
  double value = 0.5;
  SliderRow row(QStringLiteral("Blur"), Binding<double>::to(value), {0, 1},
                [](double v) { return QString::number(std::lround(v * 100)) + QLatin1Char('%'); });
  row.resize(300, 22);
  EXPECT_EQ(row.toolTip(), QString());
  EXPECT_EQ(row.titleRect().width(), 76);
  EXPECT_EQ(row.valueRect().width(), 40);
  // From the left: title 0 to 76, a gap of 8, slider 84 to 252, a gap of 8, value 260 to 300. The
  // slider gets the 168 points that the fixed columns leave.
  EXPECT_EQ(row.sliderRect().left(), 76 + 8);
  EXPECT_EQ(row.sliderRect().right(), 300 - 40 - 8);

  const QImage image = render(row);
  const int midY = 11;
  // At 0.5 the knob is near x = 168, so the samples at 96 and 240 are clear of it, one in the
  // filled part and one in the empty part.
  EXPECT_TRUE(pixelNear(image, {int(row.sliderRect().left()) + 12, midY}, onWindow(Palette::accent), 12));
  EXPECT_TRUE(pixelNear(image, {int(row.sliderRect().right()) - 12, midY}, onWindow(Palette::controlStrong), 12));

  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&row);
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Blur"));
  EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("50%"));

  QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(int(row.sliderRect().left()), midY));
  QTest::mouseRelease(&row, Qt::LeftButton, {}, QPoint(int(row.sliderRect().left()), midY));
  EXPECT_EQ(value, 0.0);
  QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(int(row.sliderRect().right()), midY));
  EXPECT_EQ(value, 1.0);
  EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("100%"));
  QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(10, midY));  // the title is not the slider
  EXPECT_EQ(value, 1.0);
}

TEST(SliderRow, ShrinksALongTitleToAtMostEightyPercent) {
  double value = 0;
  const auto format = [](double v) { return QString::number(v); };
  SliderRow shortTitle(QStringLiteral("Blur"), Binding<double>::to(value), {0, 1}, format);
  EXPECT_EQ(shortTitle.titlePoints(), 12);
  SliderRow longTitle(QStringLiteral("Background blur strength"), Binding<double>::to(value), {0, 1}, format);
  // The floor is 12 * 0.8 = 9.6 points. The title column does not grow to help a long title: it is
  // still 76 wide in a row of 400.
  EXPECT_GE(longTitle.titlePoints(), 12 * 0.8);
  EXPECT_LT(longTitle.titlePoints(), 12);
  longTitle.resize(400, 22);
  EXPECT_EQ(longTitle.titleRect().width(), 76);
}

// A plain slider drawn as the program's own: a press or a drag puts the value
// under the pointer, and the knob's ring is in the tertiary ink in both appearances.
TEST(TrackSlider, PutsTheValueUnderThePointerAndRingsItsKnob) {
  for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
    test::AppearanceScope scope(appearance);
    TrackSlider slider;
    // A QSlider starts at 0, so this range already moves the value to 100. That change comes
    // before the connection below and is not counted in the list.
    slider.setRange(100, 600);
    slider.resize(140, 22);
    std::vector<int> told;
    QObject::connect(&slider, &QSlider::valueChanged, [&](int v) { told.push_back(v); });
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(139, 11));
    EXPECT_EQ(slider.value(), 600);
    QTest::mouseMove(&slider, QPoint(70, 11));
    EXPECT_NEAR(slider.value(), 350, 5);
    // The release arrives far from the last move, and its own position decides the final value.
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(0, 11));
    EXPECT_EQ(slider.value(), 100);
    EXPECT_FALSE(slider.isSliderDown());
    // The changes to 600, about 350 and 100 make three. This is an ASSERT because back() on an
    // empty vector is undefined.
    ASSERT_GE(told.size(), 3u);
    EXPECT_EQ(told.back(), 100);

    slider.setValue(350);
    const QImage image = render(slider);
    const QPointF knob = slider.pointFor(350);
    EXPECT_NEAR(knob.x(), 70, 1);
    // The ring is thin and blends into its surroundings, hence the tolerance of 40 against 8 for
    // the flat middle of the knob.
    EXPECT_TRUE(pixelNear(image, {int(knob.x()) - 5, 11}, onWindow(Palette::textTertiary), 40));
    EXPECT_TRUE(pixelNear(image, {int(knob.x()), 11}, onWindow(Palette::elevated), 8));
    EXPECT_TRUE(pixelNear(image, {20, 11}, onWindow(Palette::accent), 12));
    EXPECT_TRUE(pixelNear(image, {120, 11}, onWindow(Palette::controlStrong), 12));
  }
}

}  // namespace
}  // namespace qv
