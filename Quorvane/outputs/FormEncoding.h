#pragma once
// The body of a form post ("application/x-www-form-urlencoded"): each field as
// name=value in the given order, the value percent-encoded so that only the
// unreserved characters of RFC 3986 (letters, digits, "-", ".", "_", "~") stay
// as they are. Names are not encoded. Plain function; any thread.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace qv {

using FormFields = std::vector<std::pair<QString, QString>>;

QStringList formEncodedPairs(const FormFields& fields);

// The pairs joined with "&", as UTF-8.
QByteArray formBody(const FormFields& fields);

}  // namespace qv
