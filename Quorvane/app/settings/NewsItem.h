#pragma once
// One item of the product's news feed as the backend sends it, with the strict
// reading of a whole answer, the display order and the date rule the views share.
// Plain values; any thread.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace qv {

struct NewsItem {
  QString id;
  std::optional<QString> kind;
  QString title;
  std::optional<QString> body;
  std::optional<QString> url;
  std::optional<QString> image_url;
  QString published_at;
  std::optional<bool> pinned;
  friend bool operator==(const NewsItem&, const NewsItem&) = default;

  // The icon of the item's exact `kind` ("megaphone" for any other or none).
  QString symbolName() const;
};

// A JSON array of items, every element whole ("id", "title" and
// "published_at" text; the others absent, null or of their type); nothing when
// any part is not, so one bad element rejects the whole answer.
std::optional<std::vector<NewsItem>> decodeNewsItems(const QByteArray& json);
QByteArray encodeNewsItems(const std::vector<NewsItem>& items);

// An RFC 3339 date-time ("2026-01-02T03:04:05Z", fractional seconds and an
// offset allowed); a bare date, a word or an impossible date gives nothing.
std::optional<QDateTime> parseNewsDate(const QString& text);

// Pinned first, then the later date; an unreadable date counts as the distant past.
bool newsItemPrecedes(const NewsItem& a, const NewsItem& b);
// A stable sort by newsItemPrecedes: equal items keep the server's order.
void sortNewsItems(std::vector<NewsItem>& items);

}  // namespace qv
