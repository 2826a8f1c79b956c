#pragma once
// What the Drovik publishing service answers. The account list is read strictly
// (one account without a "platform" spoils the list); a workspace without an id
// is dropped. Its client reports failures as platform/ServiceOutcome.h's.

#include "platform/Json.h"
#include "platform/ServiceOutcome.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace qv {

struct DrovikWorkspace {
  QString id;
  QString name;
  std::optional<QString> role;

  // None for anything but an object with a non-empty string "id".
  static std::optional<DrovikWorkspace> read(const Json& value);
  friend bool operator==(const DrovikWorkspace&, const DrovikWorkspace&) = default;
};

struct DrovikAccount {
  QString id;
  QString platform;  // the service's lower-case word, "youtube"
  std::optional<QString> username;
  std::optional<QString> displayName;
  std::optional<QString> status;  // "active" for a usable account

  // Reads a bare array, or an object whose "data" is one; the sentence saying why not.
  static std::variant<std::vector<DrovikAccount>, QString> readList(const Json& value);

  // The display name (even empty), else "@username", else the platform capitalised.
  QString title() const;
  // "YouTube", "TikTok" …; any other platform word capitalised.
  QString platformName() const;
  // The symbol of the platform's icon.
  QString symbolName() const;
  friend bool operator==(const DrovikAccount&, const DrovikAccount&) = default;
};

// When a post goes out.
enum class DrovikWhen { draft, now, nextSlot, at };
// The schedule's "mode" word.
QString scheduleMode(DrovikWhen when);

// Each word's first letter upper case.
QString capitalised(const QString& text);

}  // namespace qv
