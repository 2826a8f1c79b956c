#include "platform/Localization.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace qv {

namespace {

// A translation that lost, gained or changed a placeholder would put a value in
// the wrong place or drop it: such an entry is not used, the English text is.
QString unlessGarbled(const QString& key, const QString& translation) {
  return samePlaceholders(key, translation) ? translation : key;
}

// A key's English text and its sense (QV_TEXT_AS), as the catalogues hold them.
struct KeyParts {
  QString english;
  QByteArray source;
  QByteArray sense;  // empty: the key has one sense
};

KeyParts partsOf(const QString& key) {
  const qsizetype cut = key.indexOf(QChar(0x04));
  if (cut < 0) return {key, key.toUtf8(), {}};
  const QString english = key.mid(cut + 1);
  return {english, english.toUtf8(), key.left(cut).toUtf8()};
}

const char* senseOf(const KeyParts& parts) { return parts.sense.isEmpty() ? nullptr : parts.sense.constData(); }

}  // namespace

QString localized(const QString& key) {
  if (key.isEmpty()) return key;
  const KeyParts parts = partsOf(key);
  const QString translation = QCoreApplication::translate("Quorvane", parts.source.constData(), senseOf(parts));
  return translation == parts.english ? parts.english : unlessGarbled(parts.english, translation);
}

QString localizedName(const QString& name) { return localized(name); }

QString localizedFormat(const QString& key, const QStringList& args) {
  return fillFormat(localized(key), args);
}

QString localizedCount(const QString& key, long long count, const QString& englishOne) {
  const KeyParts parts = partsOf(key);
  // Qt picks the language's plural form by the number (an int: beyond that, the
  // form of the largest int is as good as any) and fills "%n" itself.
  const int n = int(std::clamp<long long>(count, 0, std::numeric_limits<int>::max()));
  QString untranslated = parts.english;
  untranslated.replace(QStringLiteral("%n"), QString::number(n));
  QString text = QCoreApplication::translate("Quorvane", parts.source.constData(), senseOf(parts), n);
  if (text == untranslated) {
    if (count == 1 && !englishOne.isEmpty()) text = englishOne;
  } else if (!samePlaceholders(withoutCount(parts.english), withoutCount(text))) {
    text = untranslated;
  }
  return text.replace(QStringLiteral("%lld"), QString::number(count));
}

QString withoutCount(QString text) {
  return text.remove(QStringLiteral("%lld")).remove(QStringLiteral("%n"));
}

QStringList placeholders(const QString& text) {
  static const QRegularExpression pattern(
      QStringLiteral(R"(%%|%(?:\d+\$)?(?:@|ll[dui]|l[dui]|\d*\.?\d*[dfisxX]|u)|%L?\d+|%n)"));
  QStringList found;
  for (auto it = pattern.globalMatch(text); it.hasNext();) found.append(it.next().captured());
  found.sort();
  return found;
}

bool samePlaceholders(const QString& english, const QString& translation) {
  // Most texts have none: no pattern needs to run over them.
  if (!english.contains(u'%') && !translation.contains(u'%')) return true;
  return placeholders(english) == placeholders(translation);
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
