/*
 * Keeps one process-wide callback and stores the requested page before calling it, so the window
 * finds its page already chosen when it opens.
 */
#include "app/settings/SettingsOpener.h"

#include "platform/UserDefaults.h"

namespace qv {

namespace {

std::function<void()>& opener() {
  static std::function<void()> open;
  return open;
}

}  // namespace

void setSettingsOpener(std::function<void()> open) { opener() = std::move(open); }

bool canOpenSettings() { return static_cast<bool>(opener()); }

void openSettingsOn(SettingsPage page) {
  storeSettingsPage(UserDefaults::standard(), page);
  if (opener()) opener()();
}

}  // namespace qv
