/*
 * Turns the feed's JSON into items and back, and sorts items for display. Decoding is all or
 * nothing: one missing required field or wrong type fails its item, and one failed item fails the
 * whole array, while unknown keys are ignored. Dates are kept as the text they came in and parsed
 * only for comparing, so a malformed date doesn't fail decoding; it places the item after the
 * dated ones that share its pinned state.
 */
#include "app/settings/NewsItem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>

namespace qv {
namespace {

// A present key must hold text; absent or null is none. False: the wrong type.
bool optionalText(const QJsonObject& o, const char* key, std::optional<QString>& out) {
  const QJsonValue v = o.value(QLatin1String(key));
  if (v.isUndefined() || v.isNull()) return true;
  if (!v.isString()) return false;
  out = v.toString();
  return true;
}

// An absent key reads as undefined, so absent, null and wrongly typed values all fail the same
// check. An empty text passes.
bool requiredText(const QJsonObject& o, const char* key, QString& out) {
  const QJsonValue v = o.value(QLatin1String(key));
  if (!v.isString()) return false;
  out = v.toString();
  return true;
}

std::optional<NewsItem> decodeItem(const QJsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const QJsonObject o = value.toObject();
  NewsItem item;
  if (!requiredText(o, "id", item.id) || !requiredText(o, "title", item.title) ||
      !requiredText(o, "published_at", item.published_at))
    return std::nullopt;
  if (!optionalText(o, "kind", item.kind) || !optionalText(o, "body", item.body) ||
      !optionalText(o, "url", item.url) || !optionalText(o, "image_url", item.image_url))
    return std::nullopt;
  // Three outcomes: true or false is kept, absent or null leaves the field unset, and anything
  // else, such as the number 1, fails the item.
  const QJsonValue pinned = o.value(QLatin1String("pinned"));
  if (pinned.isBool())
    item.pinned = pinned.toBool();
  else if (!pinned.isUndefined() && !pinned.isNull())
    return std::nullopt;
  return item;
}

}  // namespace

// An unset kind compares unequal to every text, so it ends at the megaphone just like an unknown
// kind.
QString NewsItem::symbolName() const {
  if (kind == QLatin1String("feature")) return QStringLiteral("sparkles");
  if (kind == QLatin1String("update")) return QStringLiteral("arrow.down.circle");
  if (kind == QLatin1String("warning")) return QStringLiteral("exclamationmark.triangle");
  if (kind == QLatin1String("tip")) return QStringLiteral("lightbulb");
  return QStringLiteral("megaphone");
}

// An empty array gives an empty list, not nullopt, so a caller can tell no news from an unreadable
// feed.
std::optional<std::vector<NewsItem>> decodeNewsItems(const QByteArray& json) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !document.isArray()) return std::nullopt;
  std::vector<NewsItem> items;
  for (const QJsonValue& value : document.array()) {
    std::optional<NewsItem> item = decodeItem(value);
    if (!item) return std::nullopt;
    items.push_back(std::move(*item));
  }
  return items;
}

// Unset fields are left out instead of written as null or a default, so decoding the result leaves
// them unset again. A pinned value of false is written.
QByteArray encodeNewsItems(const std::vector<NewsItem>& items) {
  QJsonArray array;
  for (const NewsItem& item : items) {
    QJsonObject o{{QStringLiteral("id"), item.id}, {QStringLiteral("title"), item.title},
                  {QStringLiteral("published_at"), item.published_at}};
    if (item.kind) o.insert(QStringLiteral("kind"), *item.kind);
    if (item.body) o.insert(QStringLiteral("body"), *item.body);
    if (item.url) o.insert(QStringLiteral("url"), *item.url);
    if (item.image_url) o.insert(QStringLiteral("image_url"), *item.image_url);
    if (item.pinned) o.insert(QStringLiteral("pinned"), *item.pinned);
    array.append(o);
  }
  return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QDateTime> parseNewsDate(const QString& text) {
  // Qt's ISO reading also takes a bare date or no offset; the feed's dates are internet date-times.
  static const QRegularExpression form(QStringLiteral(
      R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d+))?(Z|([+-])(\d{2}):(\d{2}))$)"));
  const QRegularExpressionMatch m = form.match(text);
  if (!m.hasMatch()) return std::nullopt;
  const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  const int hours = m.captured(4).toInt(), minutes = m.captured(5).toInt(), seconds = m.captured(6).toInt();
  // The pattern only checks digits; this rejects values such as February 30 or hour 24. A leap
  // second, written as 60, is refused too.
  if (!date.isValid() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  // Cut or padded to three digits, not rounded: ".5" gives 500 and ".123456" gives 123.
  const int milliseconds = m.captured(7).isEmpty() ? 0 : m.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt();
  int offset = 0;
  if (m.captured(8) != QLatin1String("Z")) {
    const int offsetHours = m.captured(10).toInt(), offsetMinutes = m.captured(11).toInt();
    if (offsetHours > 23 || offsetMinutes > 59) return std::nullopt;
    // In seconds east of UTC: "-05:30" gives (5 * 60 + 30) * 60 * -1 = -19800.
    offset = (offsetHours * 60 + offsetMinutes) * 60 * (m.captured(9) == QLatin1String("-") ? -1 : 1);
  }
  return QDateTime(date, QTime(hours, minutes, seconds, milliseconds), QTimeZone(offset));
}

// Pinned items come first, then newer before older, then those without a readable date.
bool newsItemPrecedes(const NewsItem& a, const NewsItem& b) {
  const bool pinnedA = a.pinned.value_or(false), pinnedB = b.pinned.value_or(false);
  if (pinnedA != pinnedB) return pinnedA;
  const std::optional<QDateTime> dateA = parseNewsDate(a.published_at), dateB = parseNewsDate(b.published_at);
  // Two undated items give false in both directions, which sorting needs in order to treat them as
  // equal.
  if (!dateB) return dateA.has_value();
  if (!dateA) return false;
  return *dateA > *dateB;
}

// Stable, so items that compare equal keep the order they came in.
void sortNewsItems(std::vector<NewsItem>& items) { std::stable_sort(items.begin(), items.end(), newsItemPrecedes); }

}  // namespace qv
