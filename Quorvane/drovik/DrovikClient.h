#pragma once
// The one client of the Drovik publishing service, a JSON REST API. Every call
// reads the API key from the keyring (account "drovikAPIKey") and, when it acts
// for a workspace, the chosen one from the user defaults, at its start; nothing
// is sent without a key. Failures come back as ServiceError sentences, shown
// unchanged (not translated).
//
// Where the API is: "drovik.baseURL" when it is https (or http to this
// computer); else the address the service's discovery endpoint names, kept once
// it is https; else the default API address. Both endpoints are on the host
// that Info.json names ("QVDrovikServiceURL").
//
// Thread: main (Qt Network objects); every `done` runs on the main thread, on a
// later turn of the event loop.

#include "drovik/DrovikRecords.h"
#include "platform/HttpClient.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace qv {

class DrovikClient : public QObject {
 public:
  // None: the stored choice, read at each request. An empty or blank id: no
  // workspace (the service's default). An id: that workspace.
  using Pin = std::optional<QString>;

  static constexpr const char* keyAccount = "drovikAPIKey";
  static constexpr const char* baseURLKey = "drovik.baseURL";
  static constexpr const char* workspaceKey = "drovik.workspace.id";
  static constexpr int64_t inlineLimit = 9'437'184;

  // How long a call may go without a byte either way before it fails, and in
  // all: a long upload on a slow line goes on as long as bytes move.
  struct Limits {
    std::chrono::milliseconds callIdle{120'000};
    std::chrono::milliseconds discoveryIdle{10'000};
    std::chrono::milliseconds uploadIdle{1'800'000};
    std::chrono::milliseconds total{std::chrono::hours(24 * 7)};
  };

  explicit DrovikClient(std::optional<Pin> pin = std::nullopt, QObject* parent = nullptr);
  void setLimits(const Limits& limits) { limits_ = limits; }

  // The API's address, as the header says; `done` gets it.
  void baseURL(std::function<void(QString)> done);

  // An authorised request: base + `path` verbatim, with `query`; the 2xx body.
  void request(const QByteArray& method, const QString& path, const std::vector<std::pair<QString, QString>>& query,
               const std::optional<Json>& body, bool acting, Completion<QByteArray> done);

  void workspaces(Completion<std::vector<DrovikWorkspace>> done);
  void accounts(Completion<std::vector<DrovikAccount>> done);
  // Uploads a local video: inline when it holds 1 to 9,437,184 bytes, else
  // through the upload link Drovik gives, streamed from disk. `progress` gets
  // the fraction sent (0.1 then 1.0 inline). Gives the file's public address.
  void uploadMedia(const QString& path, std::function<void(double)> progress, Completion<QString> done);
  // The MIME type sent for a file name ("video/quicktime" when unknown).
  static QString mimeTypeFor(const QString& fileName);
  // An upload link and its method as Drovik gave them, when both are safe to
  // send a file to: https (or http to this computer) with a host, PUT or POST.
  struct UploadLink {
    QUrl url;
    QByteArray method;
    QString publicURL;
  };
  static std::optional<UploadLink> uploadLink(const QByteArray& answer);

  // A new post, always a draft; gives its id.
  void createPost(const QString& content, const QString& title, const QStringList& hashtags,
                  const std::optional<QString>& mediaURL, const QString& mediaType, Completion<QString> done);
  // Schedules the post; `at` only for DrovikWhen::at.
  void schedule(const QString& postID, DrovikWhen when, const QStringList& accountIDs,
                const std::optional<QDateTime>& at, Completion<Done> done);

  // The sentence for a failed answer.
  static ServiceError apiError(const QByteArray& body, int status);
  // "/posts/<id>/schedule" with the id as one path segment; none for an id of
  // only dots (or none at all).
  static std::optional<QString> schedulePath(const QString& postID);
  // The schedule's body.
  static Json scheduleBody(DrovikWhen when, const QStringList& accountIDs, const std::optional<QDateTime>& at);

 private:
  // The workspace this request acts for, trimmed; empty: none.
  QString actingWorkspace() const;
  void send(http::Request request, Completion<QByteArray> done);
  void uploadInline(const QString& path, std::function<void(double)> progress, Completion<QString> done);
  void uploadThroughLink(const QString& path, std::function<void(double)> progress, Completion<QString> done);

  http::HttpClient http_;
  Limits limits_;
  std::optional<Pin> pin_;
};

}  // namespace qv
