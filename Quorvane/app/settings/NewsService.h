#pragma once
// The one client of the product backend's news feed. It shows the last accepted
// answer at once on start (in the server's order), fetches the feed then and
// every six hours, and remembers which items the user has seen. It never reports
// an error: a missing backend or a failed fetch leaves everything as it was.
//
// The request goes to Info.json's "QVBackendURL" + "/news" with the interface
// language and the version as query, the anonymous key ("QVBackendAnonKey") in
// "apikey" and "Authorization"; it follows redirects only on its own origin (the
// key travels along), gives up after 20 s and counts a body over 1 MiB as bad.
// Only status 200 with an array of whole items is accepted. A refresh started
// later always wins: an older answer that arrives after a newer one was taken
// is dropped. Neither the key nor the headers are ever logged.
//
// Thread: main (Qt Network); `changed` is emitted on the main thread.

#include "app/settings/NewsItem.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

class QTimer;

namespace qv {

namespace http {
class HttpClient;
}

class NewsService : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* cacheKey = "news.cache";
  static constexpr const char* seenKey = "news.seen";
  static constexpr int refreshSeconds = 21600;
  static constexpr int timeoutSeconds = 20;
  static constexpr qint64 bodyLimit = 1 << 20;

  // The process's instance, made on first use.
  static NewsService& shared();

  // Seen ids from the standard user defaults.
  explicit NewsService(QObject* parent = nullptr);
  ~NewsService() override;

  const std::vector<NewsItem>& items() const { return items_; }
  const QSet<QString>& seen() const { return seen_; }
  // Entries of items() whose id is not in seen().
  int unreadCount() const;
  // Every listed id is seen from now on, and "news.seen" holds them all.
  void markAllSeen();

  // The cached items, a first refresh, and the six-hourly timer.
  void start();
  // Fetches the feed; an accepted answer replaces the items and the cache.
  void refresh();

  // The request's address for the configured backend; invalid when none.
  static QUrl feedURL();

 signals:
  // The items or the seen ids changed.
  void changed();
  // A refresh's answer (or failure) has been dealt with, taken or not.
  void refreshEnded();

 private:
  void accept(quint64 generation, const QByteArray& body);

  std::vector<NewsItem> items_;
  QSet<QString> seen_;
  std::unique_ptr<http::HttpClient> http_;
  QTimer* timer_ = nullptr;
  quint64 started_ = 0;   // refreshes started
  quint64 accepted_ = 0;  // the generation whose answer is shown
};

}  // namespace qv
