#pragma once
// "Check for Updates…": fetches the update feed named in Info.json (only an
// https one, see UpdateFeed.h) and says what it found in an alert: a newer
// version, this one being the newest, or why the check failed.
//
// The feed is a JSON object: "version", the newest version as dotted numbers
// ("0.2.0"), and optionally "url", the https page where it is found.
//
// Thread: main (Qt Network); `done` runs on the main thread, once, on a later
// turn of the loop; a check still running when the checker goes is dropped.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

namespace http {
class HttpClient;
}

struct UpdateFeedEntry {
  QString version;
  QUrl page;  // empty when the feed names none
};

// The feed's entry; none when it isn't an object with a dotted-number "version"
// (a "url" that isn't https is left out).
std::optional<UpdateFeedEntry> parseUpdateFeed(const QByteArray& body);

// Negative, zero or positive as dotted version `a` is older than, the same as or
// newer than `b` ("0.10" is newer than "0.9"; a missing part counts as 0).
int compareVersions(const QString& a, const QString& b);

struct UpdateCheckAlert {
  QString message;
  QString informativeText;
};

// What the alert says for a feed's answer to the running `version`.
UpdateCheckAlert updateAlert(const UpdateFeedEntry& entry, const QString& version);
// What it says when the feed couldn't be read; `reason` ends in a full stop.
UpdateCheckAlert updateFailureAlert(const QString& reason);

class UpdateChecker : public QObject {
 public:
  static constexpr int timeoutSeconds = 20;
  static constexpr qint64 bodyLimit = 64 * 1024;

  explicit UpdateChecker(QObject* parent = nullptr);
  ~UpdateChecker() override;

  // Fetches `feed` and hands the alert to `done`. A check asked for while one
  // runs is dropped (the running one answers).
  void check(const QUrl& feed, const QString& version, std::function<void(const UpdateCheckAlert&)> done);
  bool isChecking() const { return checking_; }

 private:
  std::unique_ptr<http::HttpClient> http_;
  bool checking_ = false;
};

}  // namespace qv
