#pragma once
// The tabs of the working window, in the tab chooser's order. The raw value is
// the segment's label key.
//
// Thread: values, any thread.

#include <QString>

#include <array>
#include <optional>

namespace qv {

enum class MainTab { studio, edit, library };

inline constexpr std::array<MainTab, 3> allMainTabs = {MainTab::studio, MainTab::edit, MainTab::library};

QString rawValue(MainTab tab);
// Exactly the three raw values, case-sensitive; anything else is no tab.
std::optional<MainTab> mainTabFromRaw(const QString& raw);
// The segment's hover help key.
QString helpKey(MainTab tab);

}  // namespace qv
