#pragma once
// The live inspector's tabs. The chosen tab is kept in the user defaults under
// "inspector.tab" by raw value; the stage drag overlay turns it to `overlays`
// when an overlay is clicked, so the panel follows the selection.
//
// Thread: main (the defaults themselves may be read anywhere).

#include <QString>

#include <array>
#include <optional>

namespace qv {

class UserDefaults;

enum class InspectorTab { look, screen, overlays, camera, pointer, presenter };

inline constexpr std::array<InspectorTab, 6> allInspectorTabs = {
    InspectorTab::look,    InspectorTab::screen,  InspectorTab::overlays,
    InspectorTab::camera,  InspectorTab::pointer, InspectorTab::presenter};

inline const QString inspectorTabKey = QStringLiteral("inspector.tab");

QString rawValue(InspectorTab tab);
// Exactly the six raw values, case-sensitive; anything else is no tab.
std::optional<InspectorTab> inspectorTabFromRaw(const QString& raw);

// The stored tab; `look` when absent or unknown.
InspectorTab storedInspectorTab(const UserDefaults& defaults);
void storeInspectorTab(UserDefaults& defaults, InspectorTab tab);

}  // namespace qv
