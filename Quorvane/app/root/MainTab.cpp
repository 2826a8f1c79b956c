#include "app/root/MainTab.h"

namespace qv {

QString rawValue(MainTab tab) {
  switch (tab) {
    case MainTab::studio: return QStringLiteral("Studio");
    case MainTab::edit: return QStringLiteral("Edit");
    case MainTab::library: return QStringLiteral("Library");
  }
  return {};
}

std::optional<MainTab> mainTabFromRaw(const QString& raw) {
  for (MainTab tab : allMainTabs)
    if (rawValue(tab) == raw) return tab;
  return std::nullopt;
}

QString helpKey(MainTab tab) {
  switch (tab) {
    case MainTab::studio: return QStringLiteral("Set up scenes, record and go live");
    case MainTab::edit: return QStringLiteral("Trim, zoom and caption your takes");
    case MainTab::library: return QStringLiteral("Browse every take you've recorded");
  }
  return {};
}

}  // namespace qv
