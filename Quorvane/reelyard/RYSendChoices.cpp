/*
 * Prepares the choices and texts for sending a file: where it can go, whether sending may start,
 * and how its length and size read. canSend and tooLargeText compare with the same limit, so a
 * file that gets the sentence can't be sent. The size in that sentence comes from fileSizeText.
 */
#include "reelyard/RYSendChoices.h"

#include "platform/Localization.h"
#include "platform/Paths.h"

#include <QLocale>

#include <cmath>

namespace qv {

std::vector<RYSendTarget> sendTargets(const std::optional<RYProjectDetail>& detail) {
  std::vector<RYSendTarget> targets{{localized(QStringLiteral("Whole project")), RYTarget::project()}};
  if (!detail) return targets;
  for (size_t i = 0; i < detail->scenes.size(); ++i) {
    const RYScene& scene = detail->scenes[i];
    // Missing and empty titles read alike; the number is the place in the list, so an untitled
    // second scene shows as "2. Scene".
    const QString title = scene.title && !scene.title->isEmpty() ? *scene.title : localized(QStringLiteral("Scene"));
    targets.push_back({QString::number(i + 1) + QStringLiteral(". ") + title, RYTarget::scene(scene.id)});
  }
  return targets;
}

bool canSend(int64_t fileSize, bool durationLoaded, bool sending) {
  return !sending && durationLoaded && fileSize <= maxUploadBytes;
}

QString sendLengthText(const std::optional<double>& seconds) {
  if (!seconds || !std::isfinite(*seconds)) return QString(QChar(0x2013));
  return clockText(*seconds);
}

QString fileSizeText(int64_t bytes) {
  const QLocale locale;
  if (bytes < 1000) {
    if (bytes == 1) return localized(QStringLiteral("1 byte"));
    return localizedFormat(QStringLiteral("%@ bytes"), {locale.toString(qlonglong(std::max<int64_t>(bytes, 0)))});
  }
  // Each unit a thousand of the last; more digits after the point as units grow.
  static const char* const units[] = {"KB", "MB", "GB", "TB", "PB"};
  double value = double(bytes) / 1000;
  int unit = 0;
  // Moving on at 999.5 rather than 1000 avoids a rounded "1000 KB": 999600 bytes is 999.6 KB,
  // becomes 0.9996 MB, prints as "1.0" and ends as "1 MB". The bound on `unit` stops at the last
  // name in the table.
  while (value >= 999.5 && unit < 4) {
    value /= 1000;
    ++unit;
  }
  const int decimals = unit == 0 ? 0 : unit == 1 ? 1 : 2;
  QString number = locale.toString(value, 'f', decimals);
  // "12.0 MB" reads as "12 MB".
  const QString zeros = QString(locale.decimalPoint()) + QString(decimals, QLatin1Char('0'));
  // Only a fraction made wholly of zeros goes, so "2.50 GB" keeps both digits.
  if (decimals > 0 && number.endsWith(zeros)) number.chop(zeros.size());
  return number + QLatin1Char(' ') + QString::fromLatin1(units[unit]);
}

QString tooLargeText(int64_t fileSize) {
  if (fileSize <= maxUploadBytes) return {};
  return localizedFormat(
      QStringLiteral("This file is %@. Drovik accepts uploads up to 2 GB. Export a smaller version in the editor."),
      {fileSizeText(fileSize)});
}

}  // namespace qv
