#pragma once
// The one piece that talks to the Pelmora media service for the user's account:
// tool calls as compact JSON-RPC 2.0 "tools/call" requests by POST to the
// service's tools endpoint with the user's token as a bearer token, and downloads
// of finished results into a folder. Every failure comes back as a ServiceError
// whose sentence the views show unchanged (these sentences are not translated).
//
// The client keeps no account state: uploads and generations read the token from
// the keyring each time; a model list uses the token it is handed, so a pasted
// token can be tried before it is stored.
//
// Thread: the main thread (it owns Qt Network objects); every `done` callback
// runs on the main thread. Several calls may be in flight at once; request ids
// come from an atomic counter and are never reused within one client.

#include "pelmora/PelmoraRecords.h"
#include "platform/HttpClient.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace qv {

class PelmoraClient : public QObject {
 public:
  static constexpr const char* tokenAccount = "pelmora-api-token";
  static constexpr const char* baseURLKey = "pelmoraBaseURL";
  static constexpr int64_t pictureLimit = 8'388'608;

  // How long calls and downloads may take, and how large a download may grow.
  struct Limits {
    std::chrono::milliseconds callIdle{60'000};
    std::chrono::milliseconds downloadIdle{600'000};
    std::chrono::milliseconds total{900'000};
    int64_t downloadBytes = http::kDownloadLimit;
  };

  explicit PelmoraClient(QObject* parent = nullptr);

  // The service address: "pelmoraBaseURL" from user defaults when it is an https
  // address, or http to a loopback host (tests); otherwise the build's default
  // ("QVPelmoraBaseURL" in Info.json). Any other override would send the token,
  // codes and verifiers in the clear, so it counts as not parsing.
  static QUrl baseURL();
  // `base` with `path` appended as a path component ("…/sub/" + "api/public/mcp").
  static QUrl endpoint(const QUrl& base, const QString& path);

  void setLimits(const Limits& limits) { limits_ = limits; }
  const Limits& limits() const { return limits_; }
  // The id the next request that passes the token check will carry.
  int64_t nextID() const { return nextID_.load(); }

  // The models the token's account may use for `modality`, unavailable ones left out.
  void listModels(PelmoraModality modality, const QString& token, Completion<std::vector<PelmoraModel>> done);
  // Stores a reference picture (8 MiB at most) with the service; gives its id.
  void uploadAsset(const QByteArray& bytes, const QString& filename, const QString& mimeType, Completion<QString> done);

  struct Generate {
    QString prompt;
    PelmoraModality modality = PelmoraModality::image;
    std::optional<QString> modelId;
    std::optional<QString> aspectRatio;
    std::optional<double> durationSeconds;
    QStringList referenceAssetIds;
  };
  void generate(const Generate& request, Completion<PelmoraGeneration> done);
  // The arguments a generation sends, as the tool reads them.
  static Json generateArguments(const Generate& request);

  // Fetches the asset's file into `folder` as "<base>.<ext>", or "<base> 2.<ext>"
  // and so on when that name is taken; gives the stored file's path.
  void download(const PelmoraAsset& asset, const QString& folder, const QString& baseName, Completion<QString> done);

  // A reply's body and HTTP status turned into the tool's result text.
  static ServiceOutcome<QByteArray> resultText(const QByteArray& body, int status);
  static bool isUnsupportedModality(const QString& message);
  // The extension for a result: its MIME type's (parameters ignored), else
  // `fallback` (the address's) when it names a known picture, video or sound,
  // else "bin", which the download replaces by what the file's first bytes show.
  static QString fileExtension(const QString& mimeType, const QString& fallback);
  static constexpr const char* unknownExtension = "bin";

 private:
  void callTool(const QString& name, const Json& arguments, const QString& token,
                std::function<void(ServiceOutcome<QByteArray>)> done);

  http::HttpClient http_;
  std::atomic<int64_t> nextID_{1};
  Limits limits_;
};

}  // namespace qv
