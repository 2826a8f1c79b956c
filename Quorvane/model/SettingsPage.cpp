#include "model/SettingsPage.h"

#include "platform/UserDefaults.h"

namespace qv {

SettingsPageLook settingsPageLook(SettingsPage page) {
  switch (page) {
    case SettingsPage::general:
      return {"General", "gearshape", 0x8A94A6, "Appearance, language and updates"};
    case SettingsPage::recording:
      return {"Recording", "record.circle", 0xFF5B3A, "Resolution, frame rate, audio and where takes are saved"};
    case SettingsPage::virtualCamera:
      return {"Virtual Camera", "video", 0x6BB3FF,
              "Install the camera extension and adjust how call apps see your stage"};
    case SettingsPage::streaming:
      return {"Streaming", "dot.radiowaves.left.and.right", 0xA77BFF, "Pick a platform and set your stream quality"};
    case SettingsPage::social:
      return {"Social Posting", "paperplane", 0xFF4F8B,
              "Connect Drovik to post or schedule your takes on your social accounts"};
    case SettingsPage::ai:
      return {"AI (Pelmora)", "sparkles", 0xB98BFF, "Connect your Pelmora account to use its AI models in the editor"};
    case SettingsPage::transcription:
      return {"Transcription", "text.bubble", 0x4FC3D9, "Teach captions your names and fix words they get wrong"};
    case SettingsPage::automation:
      return {"Shortcuts & Automation", "command", 0x8A94A6, "Global keyboard shortcuts, Focus and Stream Deck"};
    case SettingsPage::presets:
      return {"Presets & Diagnostics", "square.stack.3d.up", 0x3CC29A,
              "Save, load and share presets of your scenes; brand color and diagnostics"};
    case SettingsPage::permissions:
      return {"Permissions", "lock.shield", 0xF5B83D, "Check which permissions Quorvane has on your computer"};
  }
  return {"", "", 0, ""};
}

SettingsPage settingsPageFromStored(const QString* stored) {
  if (!stored) return defaultSettingsPage;
  return enumFromRaw<SettingsPage>(stored->toStdString()).value_or(defaultSettingsPage);
}

SettingsPage storedSettingsPage(const UserDefaults& defaults) {
  const std::optional<QString> stored = defaults.string(settingsPageKey);
  return settingsPageFromStored(stored ? &*stored : nullptr);
}

void storeSettingsPage(UserDefaults& defaults, SettingsPage page) {
  defaults.setString(settingsPageKey, QString::fromLatin1(rawValue(page).data(), qsizetype(rawValue(page).size())));
}

}  // namespace qv
