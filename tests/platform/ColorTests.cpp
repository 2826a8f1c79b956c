/*
 * Checks the conversions between 24-bit hex values and QColor in both directions. Single cases fix
 * the treatment of alpha, of the ignored top byte and of colours outside plain RGB; a sweep over
 * all byte values then shows that colorFromHex followed by hexValue loses nothing.
 */
#include "platform/Color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace qv {
namespace {

TEST(ColorFromHex, ChannelsAreBytesOverTwoFiftyFiveAndTheTopByteIsIgnored) {
  struct Case {
    uint32_t hex;
    double alpha;
    int r, g, b;
    double expectedAlpha;
  };
  // Alpha is brought into 0 to 1: 2.0 becomes 1 and -1.0 becomes 0. NaN counts as opaque. A top
  // byte of 0xFF or 0x80 affects neither the channels nor the alpha.
  const std::vector<Case> cases{
      {0x6BB3FF, 1.0, 0x6B, 0xB3, 0xFF, 1.0},   {0xFF6BB3FF, 1.0, 0x6B, 0xB3, 0xFF, 1.0},
      {0x000000, 1.0, 0, 0, 0, 1.0},            {0xFFFFFF, 0.5, 255, 255, 255, 0.5},
      {0x80000000, 1.0, 0, 0, 0, 1.0},          {0x010203, 0.0, 1, 2, 3, 0.0},
      {0x123456, 2.0, 0x12, 0x34, 0x56, 1.0},   {0x123456, -1.0, 0x12, 0x34, 0x56, 0.0},
      {0x123456, std::numeric_limits<double>::quiet_NaN(), 0x12, 0x34, 0x56, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.hex << " alpha " << c.alpha);
    const QColor color = colorFromHex(c.hex, c.alpha);
    ASSERT_TRUE(color.isValid());
    // QColor keeps 16 bits a channel: within half a step of the exact share.
    const double step = 0.5 / 65535 + 1e-7;
    EXPECT_NEAR(color.redF(), c.r / 255.0, step);
    EXPECT_NEAR(color.greenF(), c.g / 255.0, step);
    EXPECT_NEAR(color.blueF(), c.b / 255.0, step);
    EXPECT_NEAR(color.alphaF(), c.expectedAlpha, step);
  }
  EXPECT_EQ(colorFromHex(0xFF6BB3FF), colorFromHex(0x6BB3FF));
  EXPECT_EQ(colorFromHex(0x6BB3FF).alphaF(), 1.0f) << "alpha defaults to opaque";
}

TEST(HexValue, ConvertsAnyColourToRoundedSrgbBytes) {
  struct Case {
    const char* label;
    QColor color;
    uint32_t expected;
  };
  // Components outside 0 to 1 make QColor keep an extended-range colour instead of clamping, so
  // the clamping has to happen in hexValue. 1.4 gives FF, -0.3 gives 00, and 0.25 * 255 = 63.75
  // rounds to 64, which is 40 in hex.
  QColor extended = QColor::fromRgbF(1.4f, -0.3f, 0.25f);
  // 0.5 * 255 = 127.5 rounds up to 128 (0x80), while 0.498 * 255 = 126.99 gives 127 (0x7F). The
  // HSV, HSL and CMYK rows need a conversion to RGB before their channels can be read.
  const std::vector<Case> cases{
      {"half grey rounds half up", QColor::fromRgbF(0.5f, 0.5f, 0.5f), 0x808080},
      {"just under half", QColor::fromRgbF(0.498f, 0.498f, 0.498f), 0x7F7F7F},
      {"alpha is dropped", QColor(1, 2, 3, 4), 0x010203},
      {"hsv red", QColor::fromHsv(0, 255, 255), 0xFF0000},
      {"hsl blue", QColor::fromHslF(240.0f / 360.0f, 1.0f, 0.5f), 0x0000FF},
      {"cmyk black", QColor::fromCmyk(0, 0, 0, 255), 0x000000},
      {"named", QColor(Qt::darkGreen), 0x008000},
      {"extended range is clamped", extended, 0xFF0040},
      {"invalid colour is white", QColor(), 0xFFFFFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(hexValue(c.color), c.expected);
  }
}

TEST(HexValue, ReadsBackEveryStoredColour) {
  // Every value of each channel, with the other two varied, plus top-byte noise.
  for (uint32_t v = 0; v <= 0xFF; ++v) {
    // The masks keep each product inside its own byte. For v = 0x10 the first value is 0x10EF70.
    for (uint32_t hex : {v << 16 | (0xFF - v) << 8 | (v * 7 & 0xFF), (v * 13 & 0xFF) << 16 | v << 8 | (v ^ 0x5A),
                         0xAB000000u | (v ^ 0x33) << 16 | (v * 3 & 0xFF) << 8 | v}) {
      ASSERT_EQ(hexValue(colorFromHex(hex)), hex & 0xFFFFFF) << std::hex << hex;
      // A low alpha must not scale the channels, as premultiplying would.
      ASSERT_EQ(hexValue(colorFromHex(hex, 0.2)), hex & 0xFFFFFF) << std::hex << hex;
    }
  }
}

}  // namespace
}  // namespace qv
