/*
 * Reduces a list of loudness levels to one peak per bar and draws the bars that a given horizontal
 * span touches. bars does the costly pass over the levels; paint works from its result through
 * barRect.
 */
#include "app/editorui/Waveform.h"

#include "app/controls/Palette.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qv {

std::vector<Waveform::Bar> Waveform::bars(const std::vector<float>& levels, double duration, double width) {
  if (levels.empty() || duration <= 0) return {};
  const long count = std::max(1L, long(std::floor(width / barPitch)));
  // Levels per bar, kept fractional so the shares cover the whole list: 10 levels in 4 bars give
  // 2.5, hence shares 0–1, 2–4, 5–6 and 7–9. With fewer levels than bars, `first + 1` makes
  // neighbours repeat a level.
  const double c = double(levels.size()) / double(count);
  const long n = long(levels.size());
  std::vector<Bar> out(static_cast<size_t>(count));
  for (long i = 0; i < count; ++i) {
    const long first = long(std::floor(c * double(i)));
    const long last = std::min(n, std::max(first + 1, long(std::floor(c * double(i + 1)))));
    float peak = 0;
    for (long k = first; k < last; ++k) peak = k == first ? levels[size_t(k)] : std::max(peak, levels[size_t(k)]);
    out[size_t(i)].peak = first < last ? double(peak) : 0.0;
  }
  return out;
}

QRectF Waveform::barRect(int i, const Bar& bar, double height) {
  // A full peak leaves 3 points above and below; silence still shows as a 2-point dash.
  const double h = std::max(bar.peak * (height - 6), 2.0);
  return {barPitch * i, (height - h) / 2, 2, h};
}

void Waveform::paint(QPainter& painter, const QWidget& on, const std::vector<Bar>& bars, const QRectF& lane,
                     double fromX, double toX) {
  if (bars.empty()) return;
  const QColor quiet = Palette::waveformSoft.resolve(on), loud = Palette::waveformLoud.resolve(on);
  const long first = std::max(0L, long(std::floor((fromX - lane.left()) / barPitch)));
  // A span outside the lane gives last < first, so nothing is drawn.
  const long last = std::min(long(bars.size()) - 1, long(std::ceil((toX - lane.left()) / barPitch)));
  // Bars 2 points wide: a corner of radius 1 is no more than the edge pixels' blend.
  for (long i = first; i <= last; ++i) {
    const Bar& bar = bars[size_t(i)];
    painter.fillRect(barRect(int(i), bar, lane.height()).translated(lane.topLeft()), bar.loud() ? loud : quiet);
  }
}

}  // namespace qv
