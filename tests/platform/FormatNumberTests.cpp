// Slider texts keep a point for the decimals in any process locale, and colour
// wells that cut their components toward zero read every stored colour back.
#include "platform/Color.h"
#include "platform/FormatNumber.h"
#include "support/GermanLocale.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace qv {
namespace {

TEST(FormatNumber, WritesOneNumberWithThePointWhateverTheLocale) {
  struct Case {
    const char* format;
    double value;
    const char* expected;
  };
  const Case cases[] = {{"%.2fs", 0.35, "0.35s"},   {"%.1f×", 1.5, "1.5×"},     {"%.2fs", -0.005, "-0.01s"},
                        {"%.0f%%", 12.5, "12%"},    {"%g", 1e21, "1e+21"},      {"%.2fs", 1e300, nullptr}};
  test::GermanLocale german;
  ASSERT_TRUE(german.active()) << "localedef could not build de_DE.UTF-8";
  // The process itself writes a comma now: the check is not vacuous.
  char processText[16];
  std::snprintf(processText, sizeof processText, "%.2f", 0.35);
  EXPECT_STREQ(processText, "0,35");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const QString text = formatNumber(c.format, c.value);
    if (c.expected) {
      EXPECT_EQ(text, QString::fromUtf8(c.expected));
    } else {
      // Longer than any fixed buffer: all of it, still with a point.
      EXPECT_EQ(text.size(), 305);
      EXPECT_TRUE(text.endsWith(QStringLiteral(".00s")));
    }
  }
}

TEST(TruncatedHexValue, ReadsBackEveryByteAndCutsTowardZero) {
  for (uint32_t b = 0; b <= 0xFF; ++b) {
    const uint32_t hex = b << 16 | (0xFF - b) << 8 | (b * 7 & 0xFF);
    ASSERT_EQ(truncatedHexValue(colorFromHex(hex)), hex) << b;
    ASSERT_EQ(hexValue(colorFromHex(hex)), hex) << b;
  }
  // 127.6 of 255: rounding gives 128, cutting 127.
  const QColor between = QColor::fromRgbF(127.6f / 255, 127.6f / 255, 127.6f / 255);
  EXPECT_EQ(truncatedHexValue(between), 0x7F7F7Fu);
  EXPECT_EQ(hexValue(between), 0x808080u);
  EXPECT_EQ(truncatedHexValue(QColor()), 0xFFFFFFu);
  EXPECT_EQ(truncatedHexValue(QColor::fromRgbF(1.2f, -0.5f, 0.999f)), 0xFF00FEu);
}

}  // namespace
}  // namespace qv
