// The readers of what the outside services answer: Drovik's workspaces,
// accounts, upload links and error bodies; Pelmora's models, assets,
// generations, uploads and sign-in tokens and its result text; the Reelyard
// projects, a project's detail and its entries. Any server (or anyone posing as
// one) can send these bytes: no reader may crash, hang or accept what it can't
// hold, and what is accepted must be whole.
#include "drovik/DrovikClient.h"
#include "drovik/DrovikRecords.h"
#include "pelmora/PelmoraClient.h"
#include "pelmora/PelmoraRecords.h"
#include "reelyard/DrovikFactoryClient.h"
#include "reelyard/RYEntry.h"
#include "reelyard/RYProject.h"
#include "reelyard/RYProjectDetail.h"
#include "reelyard/RYReaders.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

void drovik(const QByteArray& bytes, const std::optional<qv::Json>& json) {
  if (json) {
    if (const auto workspace = qv::DrovikWorkspace::read(*json)) require(!workspace->id.isEmpty(), "a workspace without an id");
    const auto accounts = qv::DrovikAccount::readList(*json);
    if (const auto* list = std::get_if<std::vector<qv::DrovikAccount>>(&accounts))
      for (const qv::DrovikAccount& a : *list) {
        (void)a.title();
        (void)a.platformName();
        (void)a.symbolName();
      }
    else
      require(!std::get<QString>(accounts).isEmpty(), "an unreadable account list without a sentence");
  }
  if (const auto link = qv::DrovikClient::uploadLink(bytes)) {
    require(link->method == "PUT" || link->method == "POST", "an upload link with another method");
    require(!link->url.host().isEmpty(), "an upload link without a host");
  }
  for (const int status : {0, 400, 401, 500})
    require(!qv::DrovikClient::apiError(bytes, status).message.isEmpty(), "an error without a sentence");
}

template <typename Record> void pelmoraRecord(const qv::Json& json) {
  qv::PelmoraReading reading;
  const auto read = Record::read(json, QStringLiteral("answer"), reading);
  require(!(read && reading.failed()), "a record read although its reading failed");
}

void pelmora(const QByteArray& bytes, const std::optional<qv::Json>& json) {
  if (json) {
    pelmoraRecord<qv::PelmoraModel>(*json);
    pelmoraRecord<qv::PelmoraAsset>(*json);
    pelmoraRecord<qv::PelmoraGeneration>(*json);
    pelmoraRecord<qv::PelmoraModelPage>(*json);
    pelmoraRecord<qv::PelmoraUploaded>(*json);
    pelmoraRecord<qv::PelmoraTokenResponse>(*json);
  }
  for (const int status : {200, 400, 500}) {
    const auto text = qv::PelmoraClient::resultText(bytes, status);
    if (const auto* error = std::get_if<qv::ServiceError>(&text)) (void)qv::PelmoraClient::isUnsupportedModality(error->message);
  }
}

void reelyard(const QByteArray& bytes) {
  const auto projects = qv::DrovikFactoryClient::projects(bytes);
  if (const auto* list = std::get_if<std::vector<qv::RYProject>>(&projects))
    for (const qv::RYProject& p : *list) {
      // An id that can't be one path segment gives no address at all.
      if (const auto path = qv::DrovikFactoryClient::projectPath(p.id)) require(!path->contains(u'?'), "a path with a query");
      (void)p.webURL();
    }
  (void)qv::DrovikFactoryClient::revisionFrom(bytes, 7);
  const auto answer = qv::ry::parseAnswer(bytes);
  if (!answer) return;
  (void)qv::RYProject::decode(*answer);
  if (const auto detail = qv::RYProjectDetail::decode(*answer)) {
    const std::vector<qv::RYEntry> entries = qv::RYEntry::entries(*detail);
    (void)qv::entryIndex(entries, std::nullopt);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const std::optional<qv::Json> json = qv::json::parse(std::string_view(bytes.constData(), size));
  drovik(bytes, json);
  pelmora(bytes, json);
  reelyard(bytes);
  return 0;
}
