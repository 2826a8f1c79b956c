#include "platform/Localization.h"

#include <QCoreApplication>

namespace qv {

QString localized(const QString& key) {
  if (key.isEmpty()) return key;
  const QByteArray utf8 = key.toUtf8();
  return QCoreApplication::translate("Quorvane", utf8.constData());
}

QString localizedFormat(const QString& key, const QStringList& args) {
  return fillFormat(localized(key), args);
}

QString fillFormat(const QString& format, const QStringList& args) {
  QString out;
  out.reserve(format.size() + 16);
  int next = 0;
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format.at(i);
    if (c != u'%' || i + 1 >= format.size()) {
      out.append(c);
      continue;
    }
    const QChar n = format.at(i + 1);
    if (n == u'%') {  // "%%" is a literal percent sign
      out.append(u'%');
      ++i;
    } else if (n == u'@') {
      if (next < args.size()) out.append(args.at(next));
      ++next;
      ++i;
    } else if (n.isDigit()) {
      qsizetype j = i + 1;
      int index = 0;
      while (j < format.size() && format.at(j).isDigit()) index = index * 10 + format.at(j++).digitValue();
      if (j + 1 < format.size() && format.at(j) == u'$' && format.at(j + 1) == u'@' && index >= 1) {
        if (index <= args.size()) out.append(args.at(index - 1));
        i = j + 1;
      } else {
        out.append(c);
      }
    } else {
      out.append(c);
    }
  }
  return out;
}

}  // namespace qv
