#pragma once
// Small shared rules of the file-system stores: the order names are listed in,
// modification dates, and the "distant past" that stands for an unreadable date.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace qv {

// 0001-01-01T00:00:00Z: sorts after every real date in a newest-first list.
QDateTime distantPast();

// The content modification date of what `path` names (links followed), or the
// distant past when it can't be read.
QDateTime modificationDate(const QString& path);

// Plain Unicode order: names are compared by the code points of their NFC form,
// so canonically equivalent names compare equal and "Alpha" < "alpha" < "beta";
// no locale rules. Equivalent names fall back to their own code points, so the
// order never depends on the order the directory returned them in.
bool listingOrderLess(const QString& a, const QString& b);

// Every entry name in `folder`, hidden ones included, in listing order; empty
// when it can't be listed.
QStringList listedNames(const QString& folder);

}  // namespace qv
