/*
 * Turns ordered fields into a form post body; formBody joins what formEncodedPairs encodes, and no
 * fields give an empty body.
 */
#include "outputs/FormEncoding.h"

#include <QUrl>

namespace qv {

QStringList formEncodedPairs(const FormFields& fields) {
  QStringList out;
  for (const auto& [name, value] : fields)
    out << name + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value));
  return out;
}

QByteArray formBody(const FormFields& fields) { return formEncodedPairs(fields).join(QLatin1Char('&')).toUtf8(); }

}  // namespace qv
