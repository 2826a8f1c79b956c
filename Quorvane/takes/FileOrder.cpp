/*
 * Lists a folder's names in an order that is the same on every machine, and reads modification
 * dates with a fixed date in place of a missing one.
 */
#include "takes/FileOrder.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace qv {

QDateTime distantPast() { return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC); }

QDateTime modificationDate(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return distantPast();
  const QDateTime date = info.lastModified();
  return date.isValid() ? date.toUTC() : distantPast();
}

bool listingOrderLess(const QString& a, const QString& b) {
  // toUcs4 compares code points; comparing UTF-16 units would put U+FF01 before
  // a character above U+FFFF.
  const QList<uint> na = a.normalized(QString::NormalizationForm_C).toUcs4();
  const QList<uint> nb = b.normalized(QString::NormalizationForm_C).toUcs4();
  if (na != nb) return std::lexicographical_compare(na.begin(), na.end(), nb.begin(), nb.end());
  // Reached only by names with equal NFC forms. An "é" written as "e" plus an accent begins with
  // U+0065 and so goes before the single U+00E9.
  const QList<uint> ra = a.toUcs4();
  const QList<uint> rb = b.toUcs4();
  return std::lexicographical_compare(ra.begin(), ra.end(), rb.begin(), rb.end());
}

QStringList listedNames(const QString& folder) {
  // Left unsorted because the sort below sets the order anyway.
  QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                             QDir::Unsorted);
  std::sort(names.begin(), names.end(), listingOrderLess);
  return names;
}

}  // namespace qv
