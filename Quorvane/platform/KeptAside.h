#pragma once
// Where a document that couldn't be read is kept before it is replaced: beside
// it, as "<name>.unreadable-<UTC time>", so a user's settings are never lost
// without a trace.

#include <QString>

namespace qv {

// A free path in the folder `folder` for an unreadable `name`:
// "<name>.unreadable-<yyyyMMddTHHmmssZ>", with "-2", "-3", … added while that
// name is taken.
QString unreadableCopyPath(const QString& folder, const QString& name);

}  // namespace qv
