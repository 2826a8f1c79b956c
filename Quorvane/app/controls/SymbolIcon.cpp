#include "app/controls/SymbolIcon.h"

#include <array>
#include <utility>

namespace qv {

QString themeIconName(const QString& symbol) {
  static const std::array<std::pair<const char*, const char*>, 14> names{{
      {"plus.magnifyingglass", "zoom-in"},
      {"light.max", "weather-clear"},
      {"pencil.tip", "draw-freehand"},
      {"wand.and.rays", "draw-brush"},
      {"text.alignleft", "format-justify-left"},
      {"timer", "chronometer"},
      {"seal", "emblem-default"},
      {"gearshape", "preferences-system"},
      {"plus", "list-add"},
      {"square.stack.3d.up", "view-list-details"},
      {"newspaper", "internet-news-reader"},
      {"folder", "folder"},
      {"chevron.down", "go-down"},
      {"aspectratio", "transform-scale"},
  }};
  for (const auto& [from, to] : names)
    if (symbol == QLatin1String(from)) return QString::fromLatin1(to);
  return {};
}

QIcon symbolIcon(const QString& symbol) {
  const QString name = themeIconName(symbol);
  return name.isEmpty() ? QIcon() : QIcon::fromTheme(name);
}

}  // namespace qv
