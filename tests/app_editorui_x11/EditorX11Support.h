#pragma once
// What the editor's window tests share: xdotool, the saved edit of a take
// folder, shots kept as artefacts and read by palette colour.
#include "LiveStudioX11.h"

namespace qv::editorx11 {

using namespace livestudio;

inline bool xdo(const std::vector<std::string>& arguments) { return run("xdotool", arguments, 30s); }

// The saved edit of a take folder; none when missing or unreadable.
inline std::optional<EditDocument> savedEdit(const QString& folder) {
  QFile file(folder + QStringLiteral("/edit.json"));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return EditDocument::decode(file.readAll());
}

inline void keep(const QImage& shot, const char* name) {
  shot.save(artefactsDir() + QStringLiteral("/editor-%1.png").arg(QString::fromLatin1(name)));
}

// Pixels of `shot` near `colour` inside `area`.
inline int countNear(const QImage& shot, const QRect& area, const Rgb& colour, int within) {
  int n = 0;
  const QRect r = area.intersected(shot.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (shotPixel(shot, x, y).near(colour, within)) ++n;
  return n;
}

// The window's appearance, read near the bottom: the page's canvas in the
// middle, or the timeline band in the left corner while an edit is open.
inline Appearance appearanceOf(const QImage& shot) {
  const auto dark = [&](double x, double y, const DynamicColor& c) {
    return shotPixel(shot, x, y).near(Rgb::of(c.resolve(Appearance::dark).rgb() & 0xFFFFFF), 6);
  };
  return dark(shot.width() / 2, shot.height() - 40, Palette::canvas) || dark(5, shot.height() - 5, Palette::sunken)
             ? Appearance::dark
             : Appearance::light;
}

inline Rgb paletteRgb(const DynamicColor& colour, Appearance appearance) {
  return Rgb::of(colour.resolve(appearance).rgb() & 0xFFFFFF);
}

}  // namespace qv::editorx11
