/*
 * Turns the service's JSON into workspace and account records, and gives an account the words and
 * symbol it is shown with. Two small readers set how strict the parsing is: one treats a missing
 * and a mistyped member alike, the other tells them apart so that a mistyped one can be refused.
 * Platform name and symbol come from the same table, so a new platform needs one row there.
 */
#include "drovik/DrovikRecords.h"

#include "platform/Localization.h"

#include <map>

namespace qv {

namespace {

// Absent, null and non-string all give none, but an empty string is returned as it is; callers
// that can't use one test for it.
std::optional<QString> text(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return QString::fromStdString(it->get<std::string>());
}

// An optional member: absent or null is none, another type spoils the account.
bool optionalText(const Json& object, const char* key, std::optional<QString>& out) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = QString::fromStdString(it->get<std::string>());
  return true;
}

struct PlatformLook {
  const char* name;  // null: the word capitalised
  const char* symbol;
};

// The match is exact and case-sensitive: "youtube" finds its row, while "YouTube" gets the globe
// and, through capitalised(), the name "Youtube".
PlatformLook lookOf(const QString& platform) {
  static const std::map<QString, PlatformLook> table = {
      {"youtube", {"YouTube", "play.rectangle"}}, {"instagram", {nullptr, "camera"}},
      {"tiktok", {"TikTok", "music.note"}},       {"linkedin", {"LinkedIn", "briefcase"}},
      {"x", {"X", "xmark"}},                      {"facebook", {nullptr, "f.square"}},
      {"email", {nullptr, "envelope"}},           {"telegram", {nullptr, "paperplane"}},
      {"whatsapp", {"WhatsApp", "paperplane"}},   {"wordpress", {"WordPress", "globe"}}};
  const auto it = table.find(platform);
  return it == table.end() ? PlatformLook{nullptr, "globe"} : it->second;
}

}  // namespace

std::optional<DrovikWorkspace> DrovikWorkspace::read(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto id = text(value, "id");
  if (!id || id->isEmpty()) return std::nullopt;
  const auto name = text(value, "name");
  // Only the id can drop a workspace. A missing, mistyped or empty name gets the stand-by word,
  // and an unreadable role is simply none.
  return DrovikWorkspace{*id, name && !name->isEmpty() ? *name : QStringLiteral("Workspace"), text(value, "role")};
}

std::variant<std::vector<DrovikAccount>, QString> DrovikAccount::readList(const Json& value) {
  const Json* list = &value;
  if (value.is_object()) {
    // An object is taken as a wrapper and must have "data"; anything else is judged as the list
    // itself.
    const auto data = value.find("data");
    if (data == value.end()) return QStringLiteral("the answer has no \"data\".");
    list = &*data;
  }
  if (!list->is_array()) return QStringLiteral("the accounts are not a list.");
  std::vector<DrovikAccount> out;
  for (size_t i = 0; i < list->size(); ++i) {
    const Json& item = (*list)[i];
    DrovikAccount account;
    const auto id = item.is_object() ? text(item, "id") : std::nullopt;
    const auto platform = item.is_object() ? text(item, "platform") : std::nullopt;
    // The order matters: `id` is none for anything but an object, so optionalText is reached only
    // with an object in hand. The message counts accounts from 1.
    if (!id || !platform || !optionalText(item, "username", account.username) ||
        !optionalText(item, "display_name", account.displayName) || !optionalText(item, "status", account.status))
      return QStringLiteral("account %1 is missing its id or platform, or has a member of the wrong kind.").arg(i + 1);
    account.id = *id;
    account.platform = *platform;
    out.push_back(std::move(account));
  }
  return out;
}

QString DrovikAccount::title() const {
  if (displayName) return *displayName;
  if (username) return localizedFormat(QStringLiteral("@%1$@"), {*username});
  return capitalised(platform);
}

QString DrovikAccount::platformName() const {
  const PlatformLook look = lookOf(platform);
  return look.name ? QString::fromLatin1(look.name) : capitalised(platform);
}

QString DrovikAccount::symbolName() const { return QString::fromLatin1(lookOf(platform).symbol); }

QString scheduleMode(DrovikWhen when) {
  switch (when) {
    case DrovikWhen::draft: return QStringLiteral("draft");
    case DrovikWhen::now: return QStringLiteral("immediate");
    case DrovikWhen::nextSlot: return QStringLiteral("next_available");
    case DrovikWhen::at: return QStringLiteral("specific");
  }
  // Reached only by a value outside the enumeration.
  return QStringLiteral("draft");
}

QString capitalised(const QString& text) {
  QString out = text;
  bool start = true;
  for (QChar& c : out) {
    // The rest of each word is lowered too, and only white space starts a new one: "hello WORLD"
    // gives "Hello World", "x-ray tv" gives "X-ray Tv".
    c = start ? c.toUpper() : c.toLower();
    start = c.isSpace();
  }
  return out;
}

}  // namespace qv
