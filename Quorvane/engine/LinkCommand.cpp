/*
 * Reads a link in stages: splitLink checks the text and cuts it into scheme, host and path,
 * linkWords makes a word list of host and path, and linkCommand takes the first word as the verb
 * and the second as its number. isCallback is tested before any verb, so a sign-in link can't also
 * be a command. A link that fails a stage yields nothing, and words after the second are ignored.
 */
#include "engine/LinkCommand.h"

#include <QStringList>
#include <QUrl>

#include <array>
#include <charconv>
#include <limits>
#include <string>
#include <utility>

namespace qv {
namespace {

const QString scheme = QStringLiteral("quorvane");

// The pieces of a link as written: letter case kept, percent escapes decoded.
struct LinkParts {
  QString scheme;
  QString host;  // empty without an authority
  // Still percent-encoded here: linkWords splits at the real slashes first and decodes each piece
  // afterwards, so an escaped slash (%2F) can't create an extra word.
  QString path;
};

// Accepts a letter followed by letters, digits, plus, minus or dot. The 0x80 tests are needed
// because QChar also counts letters and digits of other scripts.
bool isSchemeText(QStringView text) {
  if (text.isEmpty() || !(text[0].isLetter() && text[0].unicode() < 0x80)) return false;
  for (const QChar c : text) {
    const bool ascii = c.unicode() < 0x80;
    if (!ascii || !(c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.')) return false;
  }
  return true;
}

QString decoded(QStringView text) { return QUrl::fromPercentEncoding(text.toUtf8()); }

// The host of an authority: without the user part and the port.
QStringView hostOf(QStringView authority) {
  if (const qsizetype at = authority.lastIndexOf(u'@'); at >= 0) authority = authority.mid(at + 1);
  if (authority.startsWith(u'[')) {
    // A bracketed IPv6 address has colons of its own, so it is kept whole up to the bracket
    // instead of being cut at the first colon.
    const qsizetype close = authority.indexOf(u']');
    return close < 0 ? authority : authority.left(close + 1);
  }
  const qsizetype colon = authority.indexOf(u':');
  return colon < 0 ? authority : authority.left(colon);
}

std::optional<LinkParts> splitLink(const QString& url) {
  // Only what a browser or the desktop would hand over as a link.
  if (!QUrl(url, QUrl::StrictMode).isValid()) return std::nullopt;
  const qsizetype colon = url.indexOf(u':');
  // Rejects both a text without a colon (-1) and one that starts with it (0).
  if (colon <= 0 || !isSchemeText(QStringView(url).left(colon))) return std::nullopt;
  QStringView rest = QStringView(url).mid(colon + 1);
  // The fragment is cut before the query, because a question mark after the # belongs to the
  // fragment.
  if (const qsizetype hash = rest.indexOf(u'#'); hash >= 0) rest = rest.left(hash);
  if (const qsizetype query = rest.indexOf(u'?'); query >= 0) rest = rest.left(query);
  LinkParts parts{url.left(colon), {}, {}};
  if (rest.startsWith(u"//")) {
    rest = rest.mid(2);
    const qsizetype slash = rest.indexOf(u'/');
    parts.host = decoded(hostOf(slash < 0 ? rest : rest.left(slash)));
    rest = slash < 0 ? QStringView() : rest.mid(slash);
  }
  parts.path = rest.toString();
  return parts;
}

bool isCallback(const LinkParts& parts) {
  return parts.scheme == scheme && parts.host == QStringLiteral("pelmora") &&
         decoded(parts.path) == QStringLiteral("/callback");
}

// The host, then the path's components, without separators and empty words.
QStringList linkWords(const LinkParts& parts) {
  QStringList words;
  if (!parts.host.isEmpty()) words.push_back(parts.host);
  for (const QStringView component : QStringView(parts.path).split(u'/')) {
    QString word = decoded(component);
    // A piece that is just an escaped slash decodes to "/" and is dropped like an empty one.
    if (!word.isEmpty() && word != QStringLiteral("/")) words.push_back(std::move(word));
  }
  return words;
}

std::optional<LinkCommand> sceneCommand(std::optional<int64_t> number) {
  // The upper bound keeps the narrowing to int below from changing the value.
  if (!number || *number < 1 || *number > std::numeric_limits<int>::max()) return std::nullopt;
  return LinkCommand{LinkVerb::scene, int(*number), StageScene::screenAndCamera};
}

std::optional<LinkCommand> layoutCommand(std::optional<int64_t> number) {
  static constexpr std::array layouts{StageScene::screenAndCamera, StageScene::sideBySide, StageScene::cameraOnly,
                                      StageScene::screenOnly, StageScene::away};
  // Numbers count from 1: 2 picks sideBySide at index 1, and 6 yields nothing.
  if (!number || *number < 1 || *number > int64_t(layouts.size())) return std::nullopt;
  return LinkCommand{LinkVerb::layout, 0, layouts[size_t(*number - 1)]};
}

// The verbs that take no number.
std::optional<LinkVerb> plainVerb(const QString& word) {
  static const std::array<std::pair<QString, LinkVerb>, 10> verbs{{
      {QStringLiteral("record"), LinkVerb::record},
      {QStringLiteral("pause"), LinkVerb::pause},
      {QStringLiteral("camera"), LinkVerb::camera},
      {QStringLiteral("stream"), LinkVerb::stream},
      {QStringLiteral("prompter"), LinkVerb::prompter},
      {QStringLiteral("draw"), LinkVerb::draw},
      {QStringLiteral("laser"), LinkVerb::laser},
      {QStringLiteral("spotlight"), LinkVerb::spotlight},
      {QStringLiteral("timer"), LinkVerb::timer},
      {QStringLiteral("zoom"), LinkVerb::zoom},
  }};
  for (const auto& [name, verb] : verbs)
    if (word == name) return verb;
  return std::nullopt;
}

}  // namespace

std::optional<int64_t> linkNumber(const QString& word) {
  QStringView digits(word);
  const bool negative = digits.startsWith(u'-');
  if (negative || digits.startsWith(u'+')) digits = digits.mid(1);
  if (digits.isEmpty()) return std::nullopt;
  // Checked by hand so that digits of other scripts are refused before the conversion to Latin-1.
  for (const QChar c : digits)
    if (c < u'0' || c > u'9') return std::nullopt;
  // from_chars reads a minus but no plus, so "+7" is passed on as "7" and "-7" keeps its sign.
  const std::string text = (negative ? "-" : "") + digits.toLatin1().toStdString();
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A value beyond 64 bits comes back as an error, not as a clipped number.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool isSignInCallback(const QString& url) {
  const std::optional<LinkParts> parts = splitLink(url);
  return parts && isCallback(*parts);
}

std::optional<LinkCommand> linkCommand(const QString& url) {
  const std::optional<LinkParts> parts = splitLink(url);
  if (!parts || parts->scheme != scheme || isCallback(*parts)) return std::nullopt;
  const QStringList words = linkWords(*parts);
  if (words.isEmpty()) return std::nullopt;
  const QString& verb = words.front();
  const std::optional<int64_t> number = words.size() > 1 ? linkNumber(words[1]) : std::nullopt;
  if (verb == QStringLiteral("scene")) return sceneCommand(number);
  if (verb == QStringLiteral("layout")) return layoutCommand(number);
  // The bound keeps the addition from overflowing; sceneCommand then checks the sum, so custom 1
  // becomes scene 6.
  if (verb == QStringLiteral("custom")) {
    // Past the five scenes every new settings file starts with.
    if (!number || *number > std::numeric_limits<int64_t>::max() - 5) return std::nullopt;
    return sceneCommand(*number + 5);
  }
  if (const std::optional<LinkVerb> plain = plainVerb(verb)) return LinkCommand{*plain, 0, StageScene::screenAndCamera};
  return std::nullopt;
}

// LinkHandler asks before acting on these verbs; a verb added to the enum acts at once unless it
// is listed here.
bool linkNeedsApproval(LinkVerb verb) {
  return verb == LinkVerb::record || verb == LinkVerb::stream || verb == LinkVerb::camera;
}

}  // namespace qv
