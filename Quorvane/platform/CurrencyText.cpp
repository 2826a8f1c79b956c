/*
 * Formats an amount through ICU's C interface and falls back to QLocale with a "$" sign when ICU
 * fails.
 */
#include "platform/CurrencyText.h"

#include <QLocale>

#include <unicode/ucurr.h>
#include <unicode/unum.h>

#include <array>
#include <memory>

namespace qv {

QString usDollarText(double amount, const QString& locale) {
  const QByteArray name = (locale.isEmpty() ? QLocale().name() : locale).toUtf8();
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UNumberFormat, decltype(&unum_close)> format(
      unum_open(UNUM_CURRENCY, nullptr, 0, name.constData(), nullptr, &status), &unum_close);
  const auto fallback = [&] { return QLocale(QString::fromUtf8(name)).toCurrencyString(amount, QStringLiteral("$")); };
  if (U_FAILURE(status) || !format) return fallback();
  static const UChar usd[] = {u'U', u'S', u'D', 0};
  // The locale supplies only the layout; without this, de_DE would write euros.
  unum_setTextAttribute(format.get(), UNUM_CURRENCY_CODE, usd, 3, &status);
  std::array<UChar, 64> text{};
  const int32_t length = unum_formatDouble(format.get(), amount, text.data(), int32_t(text.size()), nullptr, &status);
  // ICU calls do nothing once status holds a failure, so this check also covers setting the
  // currency, and a text too long for the buffer.
  if (U_FAILURE(status) || length <= 0) return fallback();
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.data()), length);
}

}  // namespace qv
