/*
 * Holds the news items in memory and keeps the last accepted answer and the seen ids in the user
 * defaults. start() shows the cached answer, queues a first refresh and starts the timer.
 * refresh() sends a request to feedURL() and hands a 200 answer to accept(), which replaces items
 * and cache together. Views read items() and seen() again on changed().
 */
#include "app/settings/NewsService.h"

#include "model/AppLanguage.h"
#include "platform/BuildInfo.h"
#include "platform/HttpClient.h"
#include "platform/InfoDictionary.h"
#include "platform/UserDefaults.h"

#include <QLocale>
#include <QTimer>
#include <QUrlQuery>

namespace qv {
namespace {

QString key(const char* name) { return QString::fromLatin1(name); }

// The interface language in use, as a code ("en" when none).
QString interfaceLocale() {
  const AppLanguage chosen = currentAppLanguage();
  const QString code =
      languageCode(chosen == AppLanguage::system ? languageForLocale(QLocale::system()) : chosen);
  return code.isEmpty() ? QStringLiteral("en") : code;
}

}  // namespace

NewsService& NewsService::shared() {
  static NewsService* instance = new NewsService;  // kept for the life of the process
  return *instance;
}

NewsService::NewsService(QObject* parent) : QObject(parent), http_(std::make_unique<http::HttpClient>()) {
  // No stored list gives an empty set, so every item counts as unread.
  for (const QString& id : UserDefaults::standard().stringList(key(seenKey)).value_or(QStringList())) seen_.insert(id);
}

NewsService::~NewsService() = default;

int NewsService::unreadCount() const {
  int unread = 0;
  for (const NewsItem& item : items_)
    if (!seen_.contains(item.id)) ++unread;
  return unread;
}

void NewsService::markAllSeen() {
  // Ids are only ever added, so an item that leaves the feed and returns is still seen.
  for (const NewsItem& item : items_) seen_.insert(item.id);
  UserDefaults::standard().setStringList(key(seenKey), QStringList(seen_.begin(), seen_.end()));
  emit changed();
}

void NewsService::start() {
  // The cache is the body as received, so it passes the same strict decoding; if that fails, the
  // items stay as they are.
  if (const auto cached = UserDefaults::standard().data(key(cacheKey)))
    if (auto items = decodeNewsItems(*cached)) {
      items_ = std::move(*items);
      emit changed();
    }
  // Queued, so the request starts from the event loop after start() has returned.
  QMetaObject::invokeMethod(this, &NewsService::refresh, Qt::QueuedConnection);
  // A repeated start() replaces the timer instead of running two.
  delete timer_;
  timer_ = new QTimer(this);
  connect(timer_, &QTimer::timeout, this, &NewsService::refresh);
  timer_->start(refreshSeconds * 1000);
}

QUrl NewsService::feedURL() {
  const QString base = infoString(QStringLiteral("QVBackendURL"));
  if (base.isEmpty() || infoString(QStringLiteral("QVBackendAnonKey")).isEmpty()) return {};
  QUrl url(base + QStringLiteral("/news"), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return {};
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("locale"), interfaceLocale());
  query.addQueryItem(QStringLiteral("version"), appVersion());
  url.setQuery(query);
  return url;
}

void NewsService::refresh() {
  const QUrl url = feedURL();
  // Without a configured backend nothing is sent, and refreshEnded() isn't emitted either.
  if (!url.isValid()) return;
  const QByteArray anonKey = infoString(QStringLiteral("QVBackendAnonKey")).toUtf8();
  http::Request request;
  request.url = url;
  request.headers = {{"apikey", anonKey}, {"Authorization", "Bearer " + anonKey}, {"Accept", "application/json"}};
  request.carriesSecret = true;
  request.idleTimeout = std::chrono::seconds(timeoutSeconds);
  request.totalTimeout = std::chrono::seconds(timeoutSeconds);
  request.maxBytes = bodyLimit;
  // Numbers the requests in the order they start. If 5 is accepted before 4 arrives, 4 is dropped;
  // if 4 comes first, both are taken in turn.
  const quint64 generation = ++started_;
  http_->send(std::move(request), [this, generation](http::Reply reply) {
    if (!reply.failure && reply.status == 200) accept(generation, reply.body);
    emit refreshEnded();
  });
}

void NewsService::accept(quint64 generation, const QByteArray& body) {
  // A slower, older answer never replaces a newer one.
  if (generation < accepted_) return;
  std::optional<std::vector<NewsItem>> items = decodeNewsItems(body);
  // A bad body leaves accepted_ alone, so an older request still under way can be accepted.
  if (!items) return;
  sortNewsItems(*items);
  accepted_ = generation;
  items_ = std::move(*items);
  UserDefaults::standard().setData(key(cacheKey), body);
  emit changed();
}

}  // namespace qv
