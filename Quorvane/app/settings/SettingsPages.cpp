/*
 * Turns a page value into a new widget in two steps: a switch picks a maker, and
 * makeSettingsPage() calls it with the environment. Most makers hand the environment on to their
 * view; the AI and social ones take a shared service instead, and transcription takes nothing.
 */
#include "app/settings/SettingsPages.h"

#include "app/settings/AISettingsPage.h"
#include "app/settings/AutomationSettings.h"
#include "app/settings/GeneralSettings.h"
#include "app/settings/PermissionSettings.h"
#include "app/settings/PresetSettings.h"
#include "app/settings/RecordingSettings.h"
#include "app/settings/SettingsEnvironment.h"
#include "app/settings/SocialSettings.h"
#include "app/settings/StreamingSettings.h"
#include "app/settings/TranscriptionSettings.h"
#include "app/settings/VirtualCameraSettings.h"
#include "drovik/DrovikService.h"
#include "pelmora/PelmoraService.h"

#include <QWidget>

#include <functional>

namespace qv {
namespace {

using PageMaker = std::function<QWidget*(const SettingsEnvironment&)>;

// The view of each page.
PageMaker makerOf(SettingsPage page) {
  // Without a default label the compiler can warn when a page is added to the enum but not here.
  switch (page) {
    case SettingsPage::general: return [](const SettingsEnvironment& e) { return new GeneralSettings(e); };
    case SettingsPage::recording: return [](const SettingsEnvironment& e) { return new RecordingSettings(e); };
    case SettingsPage::virtualCamera: return [](const SettingsEnvironment& e) { return new VirtualCameraSettings(e); };
    case SettingsPage::streaming: return [](const SettingsEnvironment& e) { return new StreamingSettings(e); };
    case SettingsPage::automation: return [](const SettingsEnvironment& e) { return new AutomationSettings(e); };
    case SettingsPage::ai: return [](const SettingsEnvironment&) { return new AISettingsPage(PelmoraService::shared()); };
    case SettingsPage::social: return [](const SettingsEnvironment&) { return new SocialSettings(DrovikService::shared()); };
    case SettingsPage::transcription: return [](const SettingsEnvironment&) { return new TranscriptionSettings; };
    case SettingsPage::presets: return [](const SettingsEnvironment& e) { return new PresetSettings(e); };
    case SettingsPage::permissions: return [](const SettingsEnvironment& e) { return new PermissionSettings(e); };
  }
  // Reached for a value that matches no case; the empty maker tells the caller that there is no
  // view.
  return {};
}

}  // namespace

QWidget* makeSettingsPage(SettingsPage page, const SettingsEnvironment& environment) {
  const PageMaker maker = makerOf(page);
  // Calling an empty std::function would throw, so a plain widget stands in and the caller still
  // gets a view. No maker passes a parent, so the caller has to give the view one.
  return maker ? maker(environment) : new QWidget;
}

}  // namespace qv
