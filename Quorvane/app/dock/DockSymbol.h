#pragma once
// The small line pictures the dock draws on its cards: a video camera, a dot with
// radio waves and a microphone. Drawn as paths so they follow the palette and scale
// with the text size they stand beside.
//
// Thread: main (painting).

#include <QColor>
#include <QPointF>

class QPainter;

namespace qv {

enum class DockSymbol { video, radioWaves, microphone };

// Draws `symbol` centred on `centre`, sized like a glyph of a `points`-point font.
void drawDockSymbol(QPainter& painter, DockSymbol symbol, QPointF centre, double points, const QColor& colour);

}  // namespace qv
