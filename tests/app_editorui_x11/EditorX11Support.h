#pragma once
// What the editor's window tests share: xdotool, the saved edit of a take
// folder, shots kept as artefacts and read by palette colour.
#include "LiveStudioX11.h"

#include "app/editorui/EditorTimeline.h"
#include "app/editorui/EditorView.h"
#include "app/editorui/TimelineLanes.h"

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

// Where the timeline's lanes lie in a shot of the window, at zoom 1.
struct TimelineSpot {
  int bandTop = 0;
  double x0 = 0, y0 = 0;  // the lane area's top-left corner
  double pps = 1;

  double x(double seconds) const { return x0 + seconds * pps; }
  int laneY(TimelineLane lane) const {
    return int(y0 + TimelineLanes::laneTop(lane) + TimelineLanes::laneH / 2);
  }
  int rulerY() const { return int(y0 + TimelineLanes::rulerH / 2); }
};

inline std::optional<TimelineSpot> timelineIn(const QImage& shot, double duration) {
  const Rgb band = paletteRgb(Palette::sunken, appearanceOf(shot));
  if (!shotPixel(shot, 5, shot.height() - 20).near(band, 3)) return std::nullopt;
  int top = shot.height() - 20;
  while (top > 0 && shotPixel(shot, 5, top - 1).near(band, 3)) --top;
  TimelineSpot spot;
  // The hairline over the band's top edge is drawn in the line colour.
  const int expected = shot.height() - EditorTimeline::bandHeight;
  spot.bandTop = std::abs(top - expected) <= 1 ? expected : top;
  spot.x0 = EditorTimeline::sidePadding + EditorTimeline::labelW + EditorTimeline::columnSpacing;
  spot.y0 = top + EditorTimeline::topPadding + EditorTimeline::toolRowHeight + EditorTimeline::rowSpacing;
  const double width = shot.width() - 2 * EditorTimeline::sidePadding - EditorTimeline::labelW -
                       EditorTimeline::columnSpacing;
  spot.pps = TimelineLanes::pointsPerSecond(width, duration, 1);
  return spot;
}

// The transport's Export button: the rightmost long run of the strong fill in
// the bottom band of the middle column.
inline std::optional<QRect> exportButton(const QImage& shot, Appearance appearance) {
  const Rgb fill = paletteRgb(Palette::textPrimary, appearance);
  const int right = shot.width() - EditorView::inspectorWidth - 1;
  QRect found;
  // The transport bar sits right over the timeline band.
  const int bandTop = shot.height() - EditorTimeline::bandHeight;
  for (int y = bandTop - 100; y < bandTop; ++y) {
    int run = 0;
    for (int x = right; x > right - 300; --x) {
      if (shotPixel(shot, x, y).near(fill, 6)) {
        ++run;
      } else {
        if (run >= 40) found |= QRect(x + 1, y, run, 1);
        run = 0;
      }
    }
  }
  return found.isEmpty() ? std::nullopt : std::optional(found);
}

// The application on the file camera `clip`, with an xdg-open in `scratch`
// that notes in `noted` each file it is asked to show (an export shows its
// movie through it).
inline StudioApp startWithNotingOpener(const QString& clip, const QTemporaryDir& scratch, const QString& noted) {
  return StudioApp({"QV_FILE_CAMERA=" + clip.toStdString(), test::notingOpenerPath(scratch, noted)});
}

}  // namespace qv::editorx11
