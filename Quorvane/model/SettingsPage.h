#pragma once
// The settings window's pages, in sidebar order, and which one it shows: one
// raw value stored under "settings.page". Any view opens the window on a page
// by storing it there and then asking for the window. Plain values; any thread
// (the texts translate, so the views ask on the main thread).

#include "platform/Enum.h"

#include <QString>

#include <array>
#include <cstdint>

namespace qv {

class UserDefaults;

enum class SettingsPage {
  general, recording, virtualCamera, streaming, social, ai, transcription, automation, presets, permissions,
};

template <> struct EnumTraits<SettingsPage> {
  static constexpr std::array cases{
      EnumCase<SettingsPage>{SettingsPage::general, "general"},
      EnumCase<SettingsPage>{SettingsPage::recording, "recording"},
      EnumCase<SettingsPage>{SettingsPage::virtualCamera, "virtualCamera"},
      EnumCase<SettingsPage>{SettingsPage::streaming, "streaming"},
      EnumCase<SettingsPage>{SettingsPage::social, "social"},
      EnumCase<SettingsPage>{SettingsPage::ai, "ai"},
      EnumCase<SettingsPage>{SettingsPage::transcription, "transcription"},
      EnumCase<SettingsPage>{SettingsPage::automation, "automation"},
      EnumCase<SettingsPage>{SettingsPage::presets, "presets"},
      EnumCase<SettingsPage>{SettingsPage::permissions, "permissions"},
  };
};

inline const QString settingsPageKey = QStringLiteral("settings.page");
inline constexpr SettingsPage defaultSettingsPage = SettingsPage::recording;

// The sidebar's look of a page: title and subtitle are translation keys.
struct SettingsPageLook {
  const char* title;
  const char* symbol;
  uint32_t tint;  // 0xRRGGBB, the same in light and dark
  const char* subtitle;
};
SettingsPageLook settingsPageLook(SettingsPage page);

// The page a stored text names, exactly (case-sensitive); `recording` for any
// other text or none.
SettingsPage settingsPageFromStored(const QString* stored);
// The page stored in `defaults` under settingsPageKey.
SettingsPage storedSettingsPage(const UserDefaults& defaults);
// Stores the page's raw value under settingsPageKey.
void storeSettingsPage(UserDefaults& defaults, SettingsPage page);

}  // namespace qv
