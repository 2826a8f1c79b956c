#include "platform/DateText.h"

#include <QLocale>
#include <QTimeZone>

#include <unicode/udat.h>
#include <unicode/ustring.h>

#include <array>
#include <memory>

namespace qv {

namespace {

struct FormatCloser {
  void operator()(UDateFormat* format) const { udat_close(format); }
};

}  // namespace

QString abbreviatedDateTimeText(const QDateTime& when, const QString& locale) {
  if (!when.isValid()) return {};
  const QByteArray name = (locale.isEmpty() ? QLocale().name() : locale).toUtf8();
  const QByteArray zone = when.timeZone().id();
  const QString zoneName = zone.isEmpty() ? QString::fromUtf8(QTimeZone::systemTimeZoneId()) : QString::fromUtf8(zone);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UDateFormat, FormatCloser> format(
      udat_open(UDAT_SHORT, UDAT_MEDIUM, name.constData(), reinterpret_cast<const UChar*>(zoneName.utf16()),
                static_cast<int32_t>(zoneName.size()), nullptr, 0, &status));
  if (U_FAILURE(status)) return QLocale(QString::fromUtf8(name)).toString(when, QLocale::ShortFormat);
  std::array<UChar, 256> text{};
  status = U_ZERO_ERROR;
  const int32_t length = udat_format(format.get(), static_cast<UDate>(when.toMSecsSinceEpoch()), text.data(),
                                     static_cast<int32_t>(text.size()), nullptr, &status);
  if (U_FAILURE(status)) return QLocale(QString::fromUtf8(name)).toString(when, QLocale::ShortFormat);
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.data()), length);
}

}  // namespace qv
