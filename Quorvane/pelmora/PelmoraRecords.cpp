/*
 * Turns parsed JSON answers into records, or into one sentence naming the first thing wrong. A
 * `read` sets up a Members over its object, pulls the members out by key, and hands the record
 * back through finish only when nothing failed. Nested records share the caller's PelmoraReading,
 * so a failure deep inside an asset or a model also fails the records around it, and the lookups
 * after it do nothing. The path in `where` grows on the way down, so the sentence points at the
 * exact member.
 */
#include "pelmora/PelmoraRecords.h"

namespace qv {

namespace {

// One member of an object. Sets the reading's problem and returns false when a
// required member is missing or null, or a present one has another type.
class Members {
 public:
  Members(const Json& object, const QString& where, PelmoraReading& reading)
      : object_(object), where_(where), reading_(reading) {
    if (!object_.is_object()) problem(QStringLiteral("%1 is not an object.").arg(where_));
  }

  bool ok() const { return !reading_.failed(); }

  void text(const char* key, QString& out) { required(key, out); }
  void text(const char* key, std::optional<QString>& out) { optional(key, out); }
  void flag(const char* key, std::optional<bool>& out) { optional(key, out); }
  void number(const char* key, std::optional<double>& out) { optional(key, out); }

  // The member's value when present and not null (after a failure: none).
  const Json* find(const char* key) {
    // After a failure the value may not be an object at all, so the lookup is skipped. Missing and
    // null give the same nullptr, and the caller decides whether that is a problem.
    if (!ok()) return nullptr;
    const auto it = object_.find(key);
    return it == object_.end() || it->is_null() ? nullptr : &*it;
  }
  QString at(const char* key) const { return QStringLiteral("%1.%2").arg(where_, QLatin1String(key)); }
  void problem(const QString& sentence) {
    // The first problem stays. A later one, such as a "missing" that only arises because find gave
    // up, can't overwrite it.
    if (!reading_.failed()) reading_.problem = sentence;
  }

 private:
  template <typename T> void required(const char* key, T& out) {
    if (!ok()) return;
    const Json* value = find(key);
    if (!value) return problem(QStringLiteral("%1 is missing.").arg(at(key)));
    if (auto v = convert<T>(key, *value)) out = *v;
  }
  template <typename T> void optional(const char* key, std::optional<T>& out) {
    // An absent member leaves `out` untouched; a wrong type empties it and fails the reading.
    if (const Json* value = find(key)) out = convert<T>(key, *value);
  }
  // Tests the JSON type before taking the value and doesn't convert between kinds: the string "2"
  // is not a number, while the integer 2 passes as 2.0.
  template <typename T> std::optional<T> convert(const char* key, const Json& v) {
    if constexpr (std::is_same_v<T, QString>) {
      if (v.is_string()) return QString::fromStdString(v.get<std::string>());
      problem(QStringLiteral("%1 is not a string.").arg(at(key)));
    } else if constexpr (std::is_same_v<T, bool>) {
      if (v.is_boolean()) return v.get<bool>();
      problem(QStringLiteral("%1 is not true or false.").arg(at(key)));
    } else {
      if (v.is_number()) return v.get<double>();
      problem(QStringLiteral("%1 is not a number.").arg(at(key)));
    }
    return std::nullopt;
  }

  // Held by reference, like the reading: both must outlive this reader.
  const Json& object_;
  QString where_;
  PelmoraReading& reading_;
};

// Drops a half-filled record, so fields read before a failure don't reach the caller.
template <typename T> std::optional<T> finish(const Members& m, T&& value) {
  if (!m.ok()) return std::nullopt;
  return std::move(value);
}

}  // namespace

QString modalityWord(PelmoraModality m) {
  const std::string_view raw = rawValue(m);
  // Built from pointer and length, since a string_view need not end in a null character.
  return QString::fromLatin1(raw.data(), qsizetype(raw.size()));
}

std::optional<PelmoraModel> PelmoraModel::read(const Json& value, const QString& where, PelmoraReading& reading) {
  Members m(value, where, reading);
  PelmoraModel out;
  m.text("id", out.id);
  m.text("manufacturer", out.manufacturer);
  m.text("modality", out.modality);
  m.text("display_name", out.displayName);
  m.text("quality_tier", out.qualityTier);
  m.flag("is_available", out.isAvailable);
  return finish(m, std::move(out));
}

std::optional<PelmoraAsset> PelmoraAsset::read(const Json& value, const QString& where, PelmoraReading& reading) {
  Members m(value, where, reading);
  PelmoraAsset out;
  m.text("id", out.id);
  m.text("modality", out.modality);
  m.text("url", out.url);
  m.text("mime_type", out.mimeType);
  m.number("cost_usd", out.costUSD);
  return finish(m, std::move(out));
}

std::optional<PelmoraGeneration> PelmoraGeneration::read(const Json& value, const QString& where,
                                                         PelmoraReading& reading) {
  Members m(value, where, reading);
  PelmoraGeneration out;
  if (const Json* asset = m.find("asset")) {
    if (auto a = PelmoraAsset::read(*asset, m.at("asset"), reading)) out.asset = *a;
  } else {
    // Also reached when `value` isn't an object, because find gives nothing then; the earlier "is
    // not an object" sentence is kept.
    m.problem(QStringLiteral("%1 is missing.").arg(m.at("asset")));
  }
  m.text("text", out.text);
  return finish(m, std::move(out));
}

std::optional<PelmoraModelPage> PelmoraModelPage::read(const Json& value, const QString& where,
                                                       PelmoraReading& reading) {
  Members m(value, where, reading);
  PelmoraModelPage out;
  // An empty list is a valid answer, a missing one isn't. The loop stops at the first bad model
  // and puts its index in the path: with `where` "answer", a third model without an id gives
  // "answer.models[2].id is missing."
  const Json* models = m.find("models");
  if (!models) m.problem(QStringLiteral("%1 is missing.").arg(m.at("models")));
  else if (!models->is_array()) m.problem(QStringLiteral("%1 is not a list.").arg(m.at("models")));
  else
    for (size_t i = 0; i < models->size() && m.ok(); ++i)
      if (auto model = PelmoraModel::read((*models)[i], QStringLiteral("%1[%2]").arg(m.at("models")).arg(i), reading))
        out.models.push_back(*model);
  return finish(m, std::move(out));
}

std::optional<PelmoraUploaded> PelmoraUploaded::read(const Json& value, const QString& where,
                                                     PelmoraReading& reading) {
  Members m(value, where, reading);
  PelmoraUploaded out;
  m.text("id", out.id);
  // Both members are optional, so an empty object reads successfully with neither set. A malformed
  // asset still fails the whole answer through the shared reading.
  if (const Json* asset = m.find("asset")) out.asset = PelmoraAsset::read(*asset, m.at("asset"), reading);
  return finish(m, std::move(out));
}

std::optional<PelmoraTokenResponse> PelmoraTokenResponse::read(const Json& value, const QString& where,
                                                               PelmoraReading& reading) {
  Members m(value, where, reading);
  PelmoraTokenResponse out;
  m.text("access_token", out.accessToken);
  m.text("scope", out.scope);
  if (const Json* user = m.find("user")) {
    // Writes to the same reading, so a user with a numeric e-mail fails the token answer too. An
    // empty user object gives a User with both fields absent, which is not the same as no user.
    Members u(*user, m.at("user"), reading);
    User read;
    u.text("id", read.id);
    u.text("email", read.email);
    if (u.ok()) out.user = read;
  }
  return finish(m, std::move(out));
}

}  // namespace qv
