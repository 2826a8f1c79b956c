/*
 * Supplies the look of each settings page and moves the chosen page in and out of the user
 * defaults. Reading goes from the stored text through settingsPageFromStored(), which turns a
 * missing or unknown text into the default page, so a reader always gets a real page. Writing
 * stores the raw name that this reading matches against. No state is kept here.
 */
#include "model/SettingsPage.h"

#include "platform/Localization.h"
#include "platform/UserDefaults.h"

namespace qv {

// The switch has no default, so a compiler with switch warnings on can point out a page added to
// the enum but not here.
SettingsPageLook settingsPageLook(SettingsPage page) {
  switch (page) {
    case SettingsPage::general:
      return {QV_TEXT("General"), "gearshape", 0x8A94A6, QV_TEXT("Appearance, language and updates")};
    case SettingsPage::recording:
      return {QV_TEXT("Recording"), "record.circle", 0xFF5B3A, QV_TEXT("Resolution, frame rate, audio and where takes are saved")};
    case SettingsPage::virtualCamera:
      return {QV_TEXT("Virtual Camera"), "video", 0x6BB3FF,
              QV_TEXT("Install the camera extension and adjust how call apps see your stage")};
    case SettingsPage::streaming:
      return {QV_TEXT("Streaming"), "dot.radiowaves.left.and.right", 0xA77BFF, QV_TEXT("Pick a platform and set your stream quality")};
    case SettingsPage::social:
      return {QV_TEXT("Social Posting"), "paperplane", 0xFF4F8B,
              QV_TEXT("Connect Drovik to post or schedule your takes on your social accounts")};
    case SettingsPage::ai:
      return {QV_TEXT("AI (Pelmora)"), "sparkles", 0xB98BFF, QV_TEXT("Connect your Pelmora account to use its AI models in the editor")};
    case SettingsPage::transcription:
      return {QV_TEXT("Transcription"), "text.bubble", 0x4FC3D9, QV_TEXT("Teach captions your names and fix words they get wrong")};
    case SettingsPage::automation:
      return {QV_TEXT("Shortcuts & Automation"), "command", 0x8A94A6, QV_TEXT("Global keyboard shortcuts, Focus and Stream Deck")};
    case SettingsPage::presets:
      return {QV_TEXT("Presets & Diagnostics"), "square.stack.3d.up", 0x3CC29A,
              QV_TEXT("Save, load and share presets of your scenes; brand color and diagnostics")};
    case SettingsPage::permissions:
      return {QV_TEXT("Permissions"), "lock.shield", 0xF5B83D, QV_TEXT("Check which permissions Quorvane has on your computer")};
  }
  // Reached only by a value outside the enumerators. The texts are empty rather than null, so they
  // can still be read as C strings.
  return {"", "", 0, ""};
}

// A null pointer stands for nothing stored. "streaming" gives the streaming page, while
// "Streaming" matches no raw value and gives recording.
SettingsPage settingsPageFromStored(const QString* stored) {
  if (!stored) return defaultSettingsPage;
  return enumFromRaw<SettingsPage>(stored->toStdString()).value_or(defaultSettingsPage);
}

SettingsPage storedSettingsPage(const UserDefaults& defaults) {
  const std::optional<QString> stored = defaults.string(settingsPageKey);
  // The pointer leads into the local optional, which outlives the call.
  return settingsPageFromStored(stored ? &*stored : nullptr);
}

void storeSettingsPage(UserDefaults& defaults, SettingsPage page) {
  // The length is passed along with the data, so the conversion doesn't rely on a terminating
  // zero. Latin-1 is enough because the raw names are plain ASCII.
  defaults.setString(settingsPageKey, QString::fromLatin1(rawValue(page).data(), qsizetype(rawValue(page).size())));
}

}  // namespace qv
