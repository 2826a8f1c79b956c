/*
 * Formats one number with snprintf while the calling thread is switched to the C locale, which a
 * scope guard undoes on every return path.
 */
#include "platform/FormatNumber.h"

#include <clocale>
#include <cstdio>
#include <locale.h>

namespace qv {

namespace {

locale_t cLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return c;
}

// Makes this thread use `locale` until the scope ends; other threads keep theirs.
class ThreadLocale {
 public:
  explicit ThreadLocale(locale_t locale) : previous_(uselocale(locale)) {}
  ~ThreadLocale() { uselocale(previous_); }
  ThreadLocale(const ThreadLocale&) = delete;
  ThreadLocale& operator=(const ThreadLocale&) = delete;

 private:
  locale_t previous_;
};

}  // namespace

QString formatNumber(const char* format, double value) {
  const ThreadLocale c(cLocale());
  char buffer[128];
  const int length = std::snprintf(buffer, sizeof buffer, format, value);
  if (length < 0) return {};
  // The length leaves out the closing zero: 127 characters still fit the buffer, while 128 need
  // the second pass with room for 129.
  if (static_cast<size_t>(length) < sizeof buffer) return QString::fromUtf8(buffer, length);
  QByteArray large(length + 1, '\0');
  std::snprintf(large.data(), large.size(), format, value);
  return QString::fromUtf8(large.constData(), length);
}

}  // namespace qv
