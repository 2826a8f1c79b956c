/*
 * Maps each tab to its label key and its help key, and finds the tab for a label key by comparing
 * it with rawValue() of each entry in allMainTabs, so the two directions cannot drift apart.
 */
#include "app/root/MainTab.h"
#include "platform/Localization.h"

namespace qv {

QString rawValue(MainTab tab) {
  switch (tab) {
    case MainTab::studio: return QStringLiteral(QV_TEXT("Studio"));
    case MainTab::edit: return QStringLiteral("Edit");
    case MainTab::library: return QStringLiteral("Library");
  }
  // Reached only by a value outside the enum. Without a default case, compilers can warn when a
  // new tab is left out.
  return {};
}

std::optional<MainTab> mainTabFromRaw(const QString& raw) {
  for (MainTab tab : allMainTabs)
    if (rawValue(tab) == raw) return tab;
  return std::nullopt;
}

QString helpKey(MainTab tab) {
  switch (tab) {
    case MainTab::studio: return QStringLiteral(QV_TEXT("Set up scenes, record and go live"));
    case MainTab::edit: return QStringLiteral(QV_TEXT("Trim, zoom and caption your takes"));
    case MainTab::library: return QStringLiteral(QV_TEXT("Browse every take you've recorded"));
  }
  return {};
}

}  // namespace qv
