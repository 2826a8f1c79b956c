// US dollars as two locales write money.
#include "platform/CurrencyText.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Formats two amounts for each locale and compares whole strings, which fixes the side of the
// dollar sign, the grouping and decimal marks and the two decimals.
TEST(CurrencyText, DollarsFollowTheLocalesWayOfWritingMoney) {
  // The German texts need a no-break space before the sign; an ordinary one would not match.
  const std::vector<std::tuple<double, const char*, QString>> cases = {
      {0.12, "en_US", QStringLiteral("$0.12")},
      {1234.5, "en_US", QStringLiteral("$1,234.50")},
      {0.12, "de_DE", QStringLiteral("0,12\u00A0$")},
      {1234.5, "de_DE", QStringLiteral("1.234,50\u00A0$")},
  };
  for (const auto& [amount, locale, text] : cases)
    EXPECT_EQ(usDollarText(amount, QString::fromLatin1(locale)), text) << locale << " " << amount;
}

}  // namespace
}  // namespace qv
