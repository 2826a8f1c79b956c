/*
 * Paints output cards and level meters into images and compares chosen pixels with colours worked
 * out from the palette. The expected colours are blended by hand with over(), layer on layer from
 * the window colour upwards, so an appearance scope must be in place before colours are read and
 * the control is painted. Other tests send clicks, read geometry or query the accessibility
 * interface and need no picture.
 */
#include "ControlPaint.h"

#include "app/controls/LevelMeter.h"
#include "app/controls/OutputCard.h"
#include "app/controls/Palette.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace qv {
namespace {

using test::onWindow;
using test::over;
using test::pixelNear;
using test::render;

// Only the two flags vary. Texts and the red accent stay fixed, so a difference between two cards
// comes from active or disabled alone.
OutputCard::Content recordContent(bool active, bool disabled) {
  return {QStringLiteral("Record"), QStringLiteral("00:01:02"), QStringLiteral("1080p · 30 fps"),
          QStringLiteral("Ctrl+Shift+R"), active, Palette::red, Palette::redText, disabled};
}

const QColor knobColour(0, 200, 0);

// A solid knob, so the card's own pixels are told apart from it.
QWidget* solidKnob() {
  // The knob has no parent yet; each caller passes it straight to an OutputCard.
  auto* knob = new QWidget;
  QPalette palette = knob->palette();
  palette.setColor(QPalette::Window, knobColour);
  knob->setPalette(palette);
  knob->setBackgroundRole(QPalette::Window);
  // A child widget leaves its background to the parent unless auto-fill is on, so without this the
  // knob's colour would not reach the picture.
  knob->setAutoFillBackground(true);
  return knob;
}

TEST(OutputCard, FillBorderAndDimmingFollowActiveAndDisabled) {
  struct Case {
    bool active;
    bool disabled;
  };
  for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
    test::AppearanceScope scope(appearance);
    const QColor window = test::windowColour();
    const QColor accent = Palette::red.resolve(appearance);
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
      OutputCard card(recordContent(c.active, c.disabled), [] {}, solidKnob());
      // Asks for a height of 80 to show that the card holds on to its 60.
      card.resize(360, 80);
      EXPECT_EQ(card.height(), 60);
      const double opacity = c.disabled ? 0.5 : 1.0;
      QColor fill = c.active ? accent : Palette::surface.resolve(appearance);
      // An active card is tinted with 12% of the accent, and disabling halves the alpha that
      // results: with an opaque accent, active and disabled gives 0.12 x 0.5 = 0.06.
      fill.setAlphaF(fill.alphaF() * (c.active ? 0.12f : 1.0f) * float(opacity));
      QColor border = c.active ? accent : Palette::line.resolve(appearance);
      // Same scheme with a stronger share: 0.6 for an active border, 0.3 once it is disabled as
      // well.
      border.setAlphaF(border.alphaF() * (c.active ? 0.6f : 1.0f) * float(opacity));

      const QImage image = render(card);
      const QColor inside = over(fill, window);
      EXPECT_TRUE(pixelNear(image, {180, 4}, inside)) << c.active << c.disabled;
      // The one-point border covers the top row, over the half-covered edge of the fill.
      EXPECT_TRUE(pixelNear(image, {180, 0}, over(border, over(fill, window, 0.5)), 4)) << c.active << c.disabled;
      // The knob is dimmed with the card.
      EXPECT_TRUE(pixelNear(image, {30, 30}, over(knobColour, inside, opacity), 4)) << c.active << c.disabled;
    }
  }
}

TEST(OutputCard, TitleIsAccentSoftOnlyWhileActive) {
  test::AppearanceScope scope(Appearance::dark);
  for (const bool active : {false, true}) {
    OutputCard card(recordContent(active, false), [] {}, solidKnob());
    card.resize(360, 60);
    const QImage image = render(card);
    const QColor titleColour = (active ? Palette::redText : Palette::textPrimary).resolve(Appearance::dark);
    // The title's stems: look only in its area, left of the state word.
    const QImage titleArea = image.copy(62, 0, 40, 30);
    // Glyph edges blend into the background, so one pixel within the tolerance is enough.
    EXPECT_TRUE(test::anyPixelNear(titleArea, titleColour, 24)) << active;
  }
}

TEST(OutputCard, AClickAnywhereRunsTheActionOnceUnlessDisabled) {
  int runs = 0;
  OutputCard card(recordContent(false, false), [&] { ++runs; }, solidKnob());
  card.resize(400, 60);
  const QPoint places[] = {{5, 5}, {200, 30}, {395, 55}, {60, 30}};  // corners, the empty middle, by the knob
  for (const QPoint p : places) {
    // Counting from before each click keeps a miss at one place from failing the places after it.
    const int before = runs;
    QTest::mouseClick(&card, Qt::LeftButton, {}, p);
    EXPECT_EQ(runs, before + 1) << p.x() << "," << p.y();
  }

  card.setContent(recordContent(true, true));
  QTest::mouseClick(&card, Qt::LeftButton, {}, {200, 30});
  // Four places gave four runs, and the click on the disabled card must not add a fifth.
  EXPECT_EQ(runs, 4);
}

TEST(OutputCard, CutsALongDetailToOneLineAndStays60High) {
  OutputCard::Content content = recordContent(false, false);
  // This text fails to fit in two ways: it is too long for a card 300 wide, and it has a line
  // break.
  content.detail = QStringLiteral("Recording to a very long folder name that never fits on one line\nsecond line");
  OutputCard card(content, [] {}, solidKnob());
  card.resize(300, 100);
  EXPECT_EQ(card.height(), 60);
  // U+2026 is the ellipsis, which shows that the end was cut off.
  EXPECT_TRUE(card.shownDetail().endsWith(QChar(0x2026)));
  EXPECT_FALSE(card.shownDetail().contains(QLatin1Char('\n')));
  // A 40 high knob in a 60 high card leaves 10 above and 10 below, whatever the detail text does.
  EXPECT_EQ(card.knob()->geometry(), QRect(10, 10, 40, 40));
}

TEST(OutputCard, IsASelectedElementWhileActive) {
  OutputCard card(recordContent(false, false), [] {}, solidKnob());
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(&card)->state().selected);
  // The same card is switched over, so the selected state has to follow later content and not just
  // the constructor's.
  card.setContent(recordContent(true, false));
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(&card)->state().selected);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&card)->text(QAccessible::Name), QStringLiteral("Record"));
}

enum class Cell { dark, body, red };

// Segment i of n is lit when the level is above i / n. At 0.5, segment 5 (5/12 = 0.417) is lit,
// while segment 6 stands at exactly 0.5 and stays dark. At 0.84, segment 10 (0.833) is lit, and it
// is the first of the two red ones. NaN and infinity light nothing.
TEST(LevelMeter, LightsSegmentsStrictlyAboveTheirShare) {
  struct Case {
    float level;
    std::vector<Cell> cells;
  };
  using enum Cell;
  const Case cases[] = {
      {0.0f, {dark, dark, dark, dark, dark, dark, dark, dark, dark, dark, dark, dark}},
      {0.5f, {body, body, body, body, body, body, dark, dark, dark, dark, dark, dark}},
      {0.84f, {body, body, body, body, body, body, body, body, body, body, red, dark}},
      {1.0f, {body, body, body, body, body, body, body, body, body, body, red, red}},
      {std::numeric_limits<float>::quiet_NaN(), {dark, dark, dark, dark, dark, dark, dark, dark, dark, dark, dark, dark}},
      {std::numeric_limits<float>::infinity(), {dark, dark, dark, dark, dark, dark, dark, dark, dark, dark, dark, dark}},
  };
  for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
    test::AppearanceScope scope(appearance);
    for (const Case& c : cases) {
      LevelMeter meter(c.level, 12);
      // Twelve segments of 10 and eleven gaps of 2 make 142, so each segment has a whole width and
      // its centre is clear of its edges.
      meter.resize(12 * 10 + 11 * 2, 9);
      const QImage image = render(meter);
      for (int i = 0; i < 12; ++i) {
        const Cell expected = c.cells[size_t(i)];
        // The rule is checked twice, in isLit and in the painted pixel, so the two cannot drift
        // apart.
        EXPECT_EQ(LevelMeter::isLit(c.level, i, 12), expected != dark) << c.level << " segment " << i;
        const DynamicColor& colour =
            expected == dark ? Palette::controlStrong : expected == red ? Palette::red : Palette::textBody;
        const QPoint centre = LevelMeter::segmentRect(meter.size(), i, 12).center().toPoint();
        EXPECT_TRUE(pixelNear(image, centre, onWindow(colour))) << c.level << " segment " << i;
      }
    }
  }
}

TEST(LevelMeter, SegmentsAre5HighWith2Apart) {
  // A height of 9 leaves 2 above and 2 below a 5 high segment. The last segment starts at 11 x (10
  // + 2) = 132 and ends at 142, the full width.
  EXPECT_EQ(LevelMeter::segmentRect({142, 9}, 0, 12), QRectF(0, 2, 10, 5));
  EXPECT_EQ(LevelMeter::segmentRect({142, 9}, 11, 12), QRectF(132, 2, 10, 5));
}

TEST(LevelMeter, ReportsWholePercentsToAccessibility) {
  struct Case {
    float level;
    int segments;
    const char* value;
  };
  // Percentages are cut down, not rounded: 0.999 gives 99. The segment count has no part in them,
  // and a negative count must not come back from segments().
  const Case cases[] = {
      {0.999f, 12, "99 percent"},
      {0.5f, 12, "50 percent"},
      {1.0f, 12, "100 percent"},
      {0.37f, 0, "37 percent"},  // no segments, still a percentage
      {0.37f, -4, "37 percent"},
      {std::numeric_limits<float>::quiet_NaN(), 12, "0 percent"},
      {-std::numeric_limits<float>::infinity(), 12, "0 percent"},
  };
  for (const Case& c : cases) {
    LevelMeter meter(c.level, c.segments);
    EXPECT_GE(meter.segments(), 0);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&meter);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Microphone level"));
    EXPECT_EQ(accessible->text(QAccessible::Value), QString::fromLatin1(c.value)) << c.level;
  }
}

TEST(LevelMeter, WithoutSegmentsDrawsNothing) {
  test::AppearanceScope scope(Appearance::dark);
  LevelMeter meter(1.0f, 0);
  meter.resize(100, 9);
  const QImage image = render(meter);
  // At full level any segment would be lit, so exact window colour at both ends and in the middle
  // shows that none was painted.
  for (const int x : {0, 50, 99}) EXPECT_TRUE(pixelNear(image, {x, 4}, test::windowColour(), 0));
}

}  // namespace
}  // namespace qv
