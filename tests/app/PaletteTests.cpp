/*
 * Pins the colours that a palette hands out in the light and dark appearance, and checks that a
 * shown widget follows a switch between them. The first two tests share one helper, which resolves
 * a colour for an appearance and compares its RGB and its alpha separately. The third resolves
 * from a QPalette instead. The last drives a real badge through the event loop, counting paint
 * events with an event filter and comparing rendered pixels.
 */
#include "ControlPaint.h"

#include "app/controls/Badge.h"
#include "app/controls/Palette.h"
#include "platform/Color.h"
#include "support/TestSupport.h"

#include <QEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv {
namespace {

// One row of the table below. The colour is held by reference, so a row must not outlive the
// palette entry it names.
struct Named {
  const char* name;
  const DynamicColor& colour;
  uint32_t light;
  double lightAlpha;
  uint32_t dark;
  double darkAlpha;
};

void expectResolves(const DynamicColor& colour, Appearance appearance, uint32_t hex, double alpha, const char* name) {
  const QColor c = colour.resolve(appearance);
  EXPECT_EQ(hexValue(c), hex) << name << (appearance == Appearance::dark ? " dark" : " light");
  // The alpha may differ by one 8-bit step, because 0.11 stored in eight bits becomes 28/255,
  // about 0.1098. The RGB check above is exact.
  EXPECT_NEAR(c.alphaF(), alpha, 1.0 / 255) << name << (appearance == Appearance::dark ? " dark" : " light");
}

TEST(Palette, EveryNamedColourHasItsLightAndDarkValue) {
  const Named table[] = {
      {"canvas", Palette::canvas, 0xEEF0F4, 1, 0x101216, 1},
      {"surface", Palette::surface, 0xF9FAFC, 1, 0x14171C, 1},
      {"elevated", Palette::elevated, 0xFFFFFF, 1, 0x1C2027, 1},
      {"sunken", Palette::sunken, 0xE3E6EC, 1, 0x0B0D10, 1},
      {"control", Palette::control, 0xE4E7ED, 1, 0x232833, 1},
      {"controlStrong", Palette::controlStrong, 0xD3D8E1, 1, 0x2A303B, 1},
      {"segmentSelected", Palette::segmentSelected, 0xFFFFFF, 1, 0x2A303B, 1},
      {"line", Palette::line, 0x0B1020, 0.11, 0xFFFFFF, 0.08},
      {"placeholder", Palette::placeholder, 0x9AA3B4, 1, 0x5A6578, 1},
      {"shadow", Palette::shadow, 0x0B1020, 0.2, 0x000000, 0.5},
      {"textPrimary", Palette::textPrimary, 0x14171C, 1, 0xECEEF2, 1},
      {"textBody", Palette::textBody, 0x3A4252, 1, 0xC9D1DD, 1},
      {"textSecondary", Palette::textSecondary, 0x4A5263, 1, 0xA9B0BD, 1},
      {"textTertiary", Palette::textTertiary, 0x5A6276, 1, 0x8A92A2, 1},
      {"accent", Palette::accent, 0x2670D6, 1, 0x6BB3FF, 1},
      {"accentText", Palette::accentText, 0x1B58B0, 1, 0xB9DBFF, 1},
      {"onAccent", Palette::onAccent, 0xFFFFFF, 1, 0x06121F, 1},
      {"red", Palette::red, 0xD93E22, 1, 0xFF5B3A, 1},
      {"redText", Palette::redText, 0xB3301A, 1, 0xFFB8A6, 1},
      {"onRed", Palette::onRed, 0xFFFFFF, 1, 0x1A0A05, 1},
      {"green", Palette::green, 0x14906F, 1, 0x3CC29A, 1},
      {"amber", Palette::amber, 0xB87708, 1, 0xF5B83D, 1},
      {"waveformSoft", Palette::waveformSoft, 0xB6BDCB, 1, 0x3A4453, 1},
      {"waveformLoud", Palette::waveformLoud, 0x6B7588, 1, 0x8D98AA, 1},
  };
  for (const Named& n : table) {
    expectResolves(n.colour, Appearance::light, n.light, n.lightAlpha, n.name);
    expectResolves(n.colour, Appearance::dark, n.dark, n.darkAlpha, n.name);
  }
}

TEST(Palette, WashIsStrongerInLightAndNeverOverOpaque) {
  struct Case {
    double opacity;
    double lightAlpha;
    double darkAlpha;
  };
  // The light alpha is 1.5 times the opacity, capped at 1: 0.2 gives 0.3, while 0.8 would give 1.2
  // and stops at 1. The dark alpha is the opacity itself.
  const Case cases[] = {{0.2, 0.3, 0.2}, {0.8, 1.0, 0.8}, {0.06, 0.09, 0.06}, {0.001, 0.0015, 0.001}, {0.5, 0.75, 0.5}};
  for (const Case& c : cases) {
    const DynamicColor wash = Palette::wash(c.opacity);
    expectResolves(wash, Appearance::light, 0x0B1020, c.lightAlpha, "wash");
    expectResolves(wash, Appearance::dark, 0xFFFFFF, c.darkAlpha, "wash");
  }
}

TEST(Palette, AppearanceComesFromTheDrawingPaletteWithLightAsFallback) {
  QPalette unusable;
  // A default QColor is invalid, so this palette gives no window colour to judge by and the light
  // appearance is expected.
  unusable.setColor(QPalette::Window, QColor());
  struct Case {
    const char* name;
    QPalette palette;
    Appearance appearance;
    uint32_t textTertiary;
  };
  const Case cases[] = {
      {"dark", darkPalette(), Appearance::dark, 0x8A92A2},
      {"light", lightPalette(), Appearance::light, 0x5A6276},
      {"no window colour", unusable, Appearance::light, 0x5A6276},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(appearanceOf(c.palette), c.appearance) << c.name;
    EXPECT_EQ(hexValue(Palette::textTertiary.resolve(c.palette)), c.textTertiary) << c.name;
  }
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // Returning false passes the event on. With true the badge would never paint itself.
    return false;
  }
};

TEST(Palette, SwitchingTheAppearanceRepaintsAVisibleViewInPlace) {
  test::AppearanceScope scope(Appearance::dark);
  Badge badge(QStringLiteral("ON AIR"), Palette::accent, Palette::onAccent);
  PaintCounter counter;
  // The filter goes on before show(), so the first paint is counted. The counter is declared after
  // the badge and is destroyed first; Qt drops a destroyed filter by itself.
  badge.installEventFilter(&counter);
  badge.resize(badge.sizeHint());
  badge.show();
  ASSERT_TRUE(test::pollUntil([&] { return counter.paints > 0; }));
  const QPoint ground(3, 12);
  EXPECT_TRUE(test::pixelNear(test::render(badge), ground, colorFromHex(0x6BB3FF)));

  const Badge* const before = &badge;
  // Read after the render above, so that a paint caused by rendering is already counted and can't
  // pass for the repaint awaited below.
  const int paintsBefore = counter.paints;
  test::AppearanceScope::set(Appearance::light);
  // Nobody asks the badge to update: the palette change alone repaints it.
  ASSERT_TRUE(test::pollUntil([&] { return counter.paints > paintsBefore; }));
  EXPECT_EQ(before, &badge);
  EXPECT_TRUE(test::pixelNear(test::render(badge), ground, colorFromHex(0x2670D6)));
}

}  // namespace
}  // namespace qv
