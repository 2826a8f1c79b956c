/*
 * Requests the feed, decodes the reply into an entry, compares its version with the running one
 * and words the result as an alert. Transport failures, statuses other than 200 and unreadable
 * bodies end in the failure alert instead. The checking_ flag spans the time from sending to the
 * reply and keeps a second request from starting.
 */
#include "app/shell/UpdateCheck.h"

#include "platform/HttpClient.h"
#include "platform/Localization.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace qv {

namespace {

bool isDottedVersion(const QString& text) {
  // One to six parts of one to nine digits, so each part fits the qlonglong that compareVersions()
  // converts it to.
  static const QRegularExpression dotted(QStringLiteral("^\\d{1,9}(\\.\\d{1,9}){0,5}$"));
  return dotted.match(text).hasMatch();
}

}  // namespace

std::optional<UpdateFeedEntry> parseUpdateFeed(const QByteArray& body) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(body, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const QJsonObject object = document.object();
  const QString version = object.value(QStringLiteral("version")).toString();
  // A missing or non-string "version" reads as an empty string, which fails here too.
  if (!isDottedVersion(version)) return std::nullopt;
  UpdateFeedEntry entry{version, {}};
  const QUrl page(object.value(QStringLiteral("url")).toString());
  // An unusable page doesn't reject the feed; page stays empty and updateAlert() leaves out the
  // address.
  if (page.isValid() && page.scheme() == QStringLiteral("https") && !page.host().isEmpty()) entry.page = page;
  return entry;
}

// Compares part by part as numbers, padding the shorter with zeros: "0.10" against "0.9" ties on
// 0, then 10 > 9 gives 1, while "1.2" and "1.2.0" give 0.
int compareVersions(const QString& a, const QString& b) {
  const QStringList left = a.split(QLatin1Char('.')), right = b.split(QLatin1Char('.'));
  for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
    const qlonglong l = i < left.size() ? left[i].toLongLong() : 0;
    const qlonglong r = i < right.size() ? right[i].toLongLong() : 0;
    if (l != r) return l < r ? -1 : 1;
  }
  return 0;
}

UpdateCheckAlert updateAlert(const UpdateFeedEntry& entry, const QString& version) {
  // The format test comes first, so compareVersions() gets dotted numbers on both sides.
  if (!isDottedVersion(version) || compareVersions(entry.version, version) <= 0)
    return {localized(QStringLiteral("Quorvane is up to date")),
            localizedFormat(QStringLiteral("Version %1$@ is the newest."), {version})};
  const QString message = localizedFormat(QStringLiteral("Quorvane %1$@ is available"), {entry.version});
  if (entry.page.isEmpty())
    return {message, localizedFormat(QStringLiteral("You have version %1$@. Update it with your package manager."),
                                     {version})};
  return {message, localizedFormat(QStringLiteral("You have version %1$@. Update it with your package manager, or "
                                                  "get it from %2$@"),
                                   {version, entry.page.toString()})};
}

UpdateCheckAlert updateFailureAlert(const QString& reason) {
  return {localized(QStringLiteral("Couldn't check for updates")),
          localizedFormat(QStringLiteral("The update feed couldn't be read: %1$@ Try again later."), {reason})};
}

UpdateChecker::UpdateChecker(QObject* parent) : QObject(parent), http_(std::make_unique<http::HttpClient>()) {}

// Defined here, where HttpClient is a complete type, as the unique_ptr needs to delete it.
UpdateChecker::~UpdateChecker() = default;

void UpdateChecker::check(const QUrl& feed, const QString& version, std::function<void(const UpdateCheckAlert&)> done) {
  if (checking_) return;
  checking_ = true;
  http::Request request;
  request.url = feed;
  request.headers = {{"Accept", "application/json"}};
  request.idleTimeout = std::chrono::seconds(timeoutSeconds);
  request.totalTimeout = std::chrono::seconds(timeoutSeconds);
  request.maxBytes = bodyLimit;
  http_->send(std::move(request), [this, version, done = std::move(done)](http::Reply reply) {
    // Cleared before done runs on any path, so done may start another check straight away.
    checking_ = false;
    if (reply.failure) {
      done(updateFailureAlert(*reply.failure));
      return;
    }
    if (reply.status != 200) {
      done(updateFailureAlert(localizedFormat(QStringLiteral("the server answered with status %1$@."),
                                              {QString::number(reply.status)})));
      return;
    }
    const std::optional<UpdateFeedEntry> entry = parseUpdateFeed(reply.body);
    if (!entry) {
      done(updateFailureAlert(localized(QStringLiteral("the server's answer isn't an update feed."))));
      return;
    }
    done(updateAlert(*entry, version));
  });
}

}  // namespace qv
