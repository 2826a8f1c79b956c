#pragma once
// Drawing and laser strokes over the screen picture. A pen stroke is one line;
// a laser is a glowing coloured line with a white core. Strokes are mapped
// through the screen's rectangles, clipped to the screen picture and drawn into
// one stage-size layer per frame. Pure functions, any thread.

#include "compositor/PointerMarks.h"
#include "compositor/ScreenLayer.h"
#include "imaging/PlacedImage.h"

#include <QColor>

#include <cstdint>
#include <vector>

namespace qv {

// One pass of the pen over a stroke's polyline.
struct StrokePass {
  double width = 0;       // pixels
  QColor color;
  double glowBlur = 0;    // 0: no glow
  QColor glowColor;
  friend bool operator==(const StrokePass&, const StrokePass&) = default;
};

// The base line width on a stage of shorter side `unit`: 0.6 % of it, at least 3 px.
double strokeBaseWidth(double unit);

// The passes for `stroke` (colour `drawColorHex` when it has none of its own).
std::vector<StrokePass> strokePasses(const StrokeMark& stroke, uint32_t drawColorHex, double baseWidth);

// The stroke's points on the stage (image coordinates), those mapping too far
// outside the shown part dropped.
std::vector<Point> mappedStroke(const StrokeMark& stroke, const ScreenPlacement& screen);

// Every stroke drawn into one W x H layer, clipped to the screen picture;
// empty when no stroke has two mapped points.
PlacedImage strokesImage(const std::vector<StrokeMark>& strokes, uint32_t drawColorHex,
                         const ScreenPlacement& screen, int width, int height);

}  // namespace qv
