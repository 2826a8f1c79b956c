/*
 * Keeps a vocabulary as JSON in the user defaults and rewrites recognised caption words by its
 * replacement rules. Decoding is all or nothing, and load and save both lean on it: load falls
 * back to an empty dictionary, save sets a value that does not decode aside before overwriting it.
 * Rules and caption words both pass through splitWordEdges and foldWordCore, so they are compared
 * as folded keys, while the punctuation around a match is kept for the output.
 */
#include "editor/TranscriptionDictionary.h"

#include "platform/UserDefaults.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

namespace qv {

namespace {

// Goes by Unicode category, so letters, digits and white space are not edges and end the trimming
// in splitWordEdges.
bool isEdge(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other: return true;
    default: return false;
  }
}

// One replacement ready for matching: `keys` holds the folded core of each word in spoken order.
// Neither field is empty in a rule that rulesOf returns.
struct Rule {
  QStringList keys;
  QString correct;
};

std::vector<Rule> rulesOf(const std::vector<TranscriptionDictionary::Replacement>& replacements) {
  static const QRegularExpression spaces(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
  std::vector<Rule> rules;
  for (const auto& r : replacements) {
    Rule rule;
    for (const QString& piece : r.heard.split(spaces, Qt::SkipEmptyParts)) {
      const QString core = splitWordEdges(piece).core;
      // An empty key would match every caption word that is punctuation alone, since such a word
      // folds to an empty core too.
      if (!core.isEmpty()) rule.keys << foldWordCore(core);
    }
    rule.correct = r.correct.trimmed();
    // A rule without keys would match at every position and move apply on by zero words, so its
    // loop would never end. A blank correction is dropped as well, so it never deletes words.
    if (!rule.keys.isEmpty() && !rule.correct.isEmpty()) rules.push_back(std::move(rule));
  }
  // apply takes the first rule that fits, so "new york city" has to come before "new york". The
  // stable sort leaves rules of equal length in the user's order.
  std::stable_sort(rules.begin(), rules.end(), [](const Rule& a, const Rule& b) { return a.keys.size() > b.keys.size(); });
  return rules;
}

// Every matched word's core has two letters or more, all capitals.
bool allCapitals(const std::vector<WordEdges>& split, std::size_t from, std::size_t count) {
  for (std::size_t t = from; t < from + count; ++t) {
    QString letters;
    for (const char32_t c : split[t].core.toUcs4())
      if (QChar::isLetter(c)) letters += QString::fromUcs4(&c, 1);
    // Only letters count, so "MP3" passes by its "MP", while a lone "I" or "A" is too short to
    // tell capitals from ordinary spelling.
    if (letters.size() < 2 || letters != letters.toUpper()) return false;
  }
  return true;
}

}  // namespace

// Only the ends are cut: "(don't)," gives "(", "don't" and ")," with the apostrophe left in the
// core. A text of nothing but punctuation ends up whole in the prefix, with core and suffix empty.
WordEdges splitWordEdges(const QString& text) {
  // Works on whole code points, so a symbol stored as a surrogate pair is classified and cut as
  // one character.
  const QList<uint> scalars = text.toUcs4();
  qsizetype front = 0, back = scalars.size();
  while (front < back && isEdge(scalars[front])) ++front;
  while (back > front && isEdge(scalars[back - 1])) --back;
  const auto part = [&](qsizetype a, qsizetype b) {
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(scalars.constData()) + a, b - a);
  };
  return {part(0, front), part(front, back), part(back, scalars.size())};
}

// "Café" and "CAFE" both become "cafe". The final composition joins what the decomposition took
// apart without dropping, such as Hangul syllables.
QString foldWordCore(const QString& core) {
  // Marks come off the decomposed form; then case folds without a locale.
  const QString decomposed = core.normalized(QString::NormalizationForm_D);
  QString bare;
  bare.reserve(decomposed.size());
  for (const QChar c : decomposed)
    if (c.category() != QChar::Mark_NonSpacing) bare += c;
  return bare.toCaseFolded().normalized(QString::NormalizationForm_C);
}

std::optional<TranscriptionDictionary> TranscriptionDictionary::decode(const QByteArray& json) {
  QJsonParseError parsed{};
  const QJsonDocument document = QJsonDocument::fromJson(json, &parsed);
  if (parsed.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const QJsonObject root = document.object();
  if (!root.value(QStringLiteral("terms")).isArray() || !root.value(QStringLiteral("replacements")).isArray())
    return std::nullopt;
  TranscriptionDictionary dictionary;
  for (const QJsonValue term : root.value(QStringLiteral("terms")).toArray()) {
    if (!term.isString()) return std::nullopt;
    dictionary.terms << term.toString();
  }
  for (const QJsonValue item : root.value(QStringLiteral("replacements")).toArray()) {
    if (!item.isObject()) return std::nullopt;
    const QJsonObject o = item.toObject();
    const QJsonValue id = o.value(QStringLiteral("id")), heard = o.value(QStringLiteral("heard")),
                     correct = o.value(QStringLiteral("correct"));
    if (!id.isString() || !heard.isString() || !correct.isString()) return std::nullopt;
    const QString idText = id.toString();
    const QUuid uuid = QUuid::fromString(idText);
    // fromString gives a null id for malformed text, and the length check admits only the form
    // without braces that encode writes. One bad id refuses the whole dictionary.
    if (idText.size() != 36 || uuid.isNull()) return std::nullopt;
    dictionary.replacements.push_back({uuid, heard.toString(), correct.toString()});
  }
  return dictionary;
}

QByteArray TranscriptionDictionary::encode() const {
  QJsonArray replacementList;
  // Without braces the id has the 36 characters decode insists on; with them it would have 38 and
  // the stored value would be unreadable.
  for (const Replacement& r : replacements)
    replacementList.append(QJsonObject{{QStringLiteral("id"), r.id.toString(QUuid::WithoutBraces).toUpper()},
                                       {QStringLiteral("heard"), r.heard},
                                       {QStringLiteral("correct"), r.correct}});
  const QJsonObject root{{QStringLiteral("terms"), QJsonArray::fromStringList(terms)},
                         {QStringLiteral("replacements"), replacementList}};
  return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

TranscriptionDictionary TranscriptionDictionary::load(UserDefaults& defaults) {
  const auto stored = defaults.data(QLatin1String(defaultsKey));
  if (!stored) return {};
  return decode(*stored).value_or(TranscriptionDictionary{});
}

void TranscriptionDictionary::save(UserDefaults& defaults) const {
  const QString key = QLatin1String(defaultsKey);
  // A stored value that decodes is simply replaced. Otherwise its bytes are copied under the
  // second key first, because the write at the end overwrites the original.
  if (const auto stored = defaults.data(key); stored && !decode(*stored)) {
    const QString aside = key + QStringLiteral(".unreadable-") +
                          QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    defaults.setData(aside, *stored);
    defaults.noteKeptAside(aside);
  }
  defaults.setData(key, encode());
}

QStringList TranscriptionDictionary::contextualStrings(const QStringList& hints) const {
  QStringList taken, seen;
  for (const QString& entry : hints + terms) {
    // Counts accepted entries only, so blanks and duplicates use up no place. Hints come first: 98
    // distinct hints leave room for two terms.
    if (taken.size() >= maxHints) break;
    const QString trimmed = entry.trimmed();
    if (trimmed.isEmpty()) continue;
    const QString lower = trimmed.toLower();
    if (seen.contains(lower)) continue;
    seen << lower;
    taken << trimmed;
  }
  return taken;
}

// Goes through the words once from left to right. `split` and `folded` run parallel to `words`, so
// one index serves all three. A replacement is not matched again, as the search goes on after the
// words it consumed.
std::vector<CaptionWord> TranscriptionDictionary::apply(const std::vector<CaptionWord>& words) const {
  const std::vector<Rule> rules = rulesOf(replacements);
  if (rules.empty()) return words;
  std::vector<WordEdges> split;
  QStringList folded;
  for (const CaptionWord& w : words) {
    split.push_back(splitWordEdges(w.text));
    folded << foldWordCore(split.back().core);
  }
  std::vector<CaptionWord> out;
  for (std::size_t i = 0; i < words.size();) {
    const Rule* match = nullptr;
    for (const Rule& rule : rules) {
      const std::size_t m = std::size_t(rule.keys.size());
      // Too long for the words that remain; shorter rules later in the list may still fit.
      if (i + m > words.size()) continue;
      bool all = true;
      for (std::size_t t = 0; t < m && all; ++t) all = folded[qsizetype(i + t)] == rule.keys[qsizetype(t)];
      if (all) {
        match = &rule;
        break;
      }
    }
    if (!match) {
      out.push_back(words[i++]);
      continue;
    }
    const std::size_t m = std::size_t(match->keys.size()), last = i + m - 1;
    const QString text = allCapitals(split, i, m) ? match->correct.toUpper() : match->correct;
    const double end = words[last].start + words[last].duration;
    // The replacement takes the prefix of the first word, the suffix of the last and the time of
    // the whole run. With "cooper netties" corrected to "Kubernetes", "(cooper" at 1.0 s and
    // "netties," at 1.5 s for 0.5 s become "(Kubernetes," at 1.0 s for 1.0 s. A last word that
    // ends before the first begins gives zero, not a negative duration.
    out.push_back({split[i].prefix + text + split[last].suffix, words[i].start, std::max(end - words[i].start, 0.0)});
    i += m;
  }
  return out;
}

}  // namespace qv
