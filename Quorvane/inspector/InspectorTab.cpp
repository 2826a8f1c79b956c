/*
 * Maps tabs to raw strings and back, and keeps the chosen one in the defaults. rawValue is the one
 * source of the strings: reading compares against it for each listed tab, so altering a string
 * makes a choice already stored under the old one load as look.
 */
#include "inspector/InspectorTab.h"

#include "platform/UserDefaults.h"

namespace qv {

QString rawValue(InspectorTab tab) {
  switch (tab) {
    case InspectorTab::look: return QStringLiteral("Look");
    case InspectorTab::screen: return QStringLiteral("Screen");
    case InspectorTab::overlays: return QStringLiteral("Overlays");
    case InspectorTab::camera: return QStringLiteral("Camera");
    case InspectorTab::pointer: return QStringLiteral("Pointer");
    case InspectorTab::presenter: return QStringLiteral("Presenter");
  }
  // Reached only by a value outside the enumerators.
  return QStringLiteral("Look");
}

std::optional<InspectorTab> inspectorTabFromRaw(const QString& raw) {
  for (InspectorTab tab : allInspectorTabs) {
    if (rawValue(tab) == raw) return tab;
  }
  return std::nullopt;
}

InspectorTab storedInspectorTab(const UserDefaults& defaults) {
  auto raw = defaults.string(inspectorTabKey);
  if (!raw) return InspectorTab::look;
  return inspectorTabFromRaw(*raw).value_or(InspectorTab::look);
}

void storeInspectorTab(UserDefaults& defaults, InspectorTab tab) {
  defaults.setString(inspectorTabKey, rawValue(tab));
}

}  // namespace qv
