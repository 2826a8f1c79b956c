#pragma once
// What the Pelmora service answers, read strictly: a required member that is
// missing or null, or any member of the wrong JSON type, spoils the whole answer
// (one bad model spoils the list); optional members missing or null are absent.
// Members not listed are ignored. These records are only read, never written.

#include "platform/Enum.h"
#include "platform/Json.h"
#include "platform/ServiceOutcome.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace qv {

// The kind of output; the raw value is the word sent as "modality".
enum class PelmoraModality { image, video, voice, audio, music };

template <> struct EnumTraits<PelmoraModality> {
  using Case = EnumCase<PelmoraModality>;
  static constexpr std::array cases{Case{PelmoraModality::image, "image"}, Case{PelmoraModality::video, "video"},
                                    Case{PelmoraModality::voice, "voice"}, Case{PelmoraModality::audio, "audio"},
                                    Case{PelmoraModality::music, "music"}};
};

inline bool isVisual(PelmoraModality m) { return m == PelmoraModality::image || m == PelmoraModality::video; }
inline bool isAudio(PelmoraModality m) { return !isVisual(m); }
QString modalityWord(PelmoraModality m);

// Where a reader is and the first problem it met, for "Couldn't read …" sentences.
struct PelmoraReading {
  QString problem;
  bool failed() const { return !problem.isEmpty(); }
};

struct PelmoraModel {
  QString id;
  QString displayName;
  std::optional<QString> manufacturer;
  QString modality;  // the service's word, unchanged
  std::optional<QString> qualityTier;
  std::optional<bool> isAvailable;

  static std::optional<PelmoraModel> read(const Json& value, const QString& where, PelmoraReading& reading);
  friend bool operator==(const PelmoraModel&, const PelmoraModel&) = default;
};

struct PelmoraAsset {
  QString id;
  std::optional<QString> modality;
  std::optional<QString> mimeType;
  std::optional<QString> url;
  std::optional<double> costUSD;

  static std::optional<PelmoraAsset> read(const Json& value, const QString& where, PelmoraReading& reading);
  friend bool operator==(const PelmoraAsset&, const PelmoraAsset&) = default;
};

// The answer of "generate".
struct PelmoraGeneration {
  PelmoraAsset asset;
  std::optional<QString> text;

  static std::optional<PelmoraGeneration> read(const Json& value, const QString& where, PelmoraReading& reading);
  friend bool operator==(const PelmoraGeneration&, const PelmoraGeneration&) = default;
};

// The answer of "list_models".
struct PelmoraModelPage {
  std::vector<PelmoraModel> models;
  static std::optional<PelmoraModelPage> read(const Json& value, const QString& where, PelmoraReading& reading);
};

// The answer of "upload_asset".
struct PelmoraUploaded {
  std::optional<QString> id;
  std::optional<PelmoraAsset> asset;
  static std::optional<PelmoraUploaded> read(const Json& value, const QString& where, PelmoraReading& reading);
};

// The answer of the sign-in's token exchange.
struct PelmoraTokenResponse {
  struct User {
    std::optional<QString> id;
    std::optional<QString> email;
    friend bool operator==(const User&, const User&) = default;
  };
  QString accessToken;
  std::optional<QString> scope;
  std::optional<User> user;

  static std::optional<PelmoraTokenResponse> read(const Json& value, const QString& where, PelmoraReading& reading);
  friend bool operator==(const PelmoraTokenResponse&, const PelmoraTokenResponse&) = default;
};

}  // namespace qv
