#pragma once
// The one way user-visible text is looked up. Keys are the English texts; a key
// without a translation is shown as written.

#include <QString>
#include <QStringList>

namespace qv {

// The translation of `key` in the loaded tables, or `key` itself; "" stays "".
QString localized(const QString& key);

// localized(key) with its placeholders filled: "%1$@", "%2$@", … by position and
// each plain "%@" by the next argument. Never printf: an argument that itself
// holds "%@" or "%1$@" is inserted as it stands.
QString localizedFormat(const QString& key, const QStringList& args);

// Fills the placeholders of an already-localised format (see localizedFormat).
QString fillFormat(const QString& format, const QStringList& args);

}  // namespace qv
