#pragma once
// One line of text that must stay whole in a fixed width (tab and tile labels): when
// the font, already shrunk as far as the control allows, is still too wide for the
// desktop's font, the line is narrowed horizontally rather than cut or wrapped.
//
// Thread: main (painting).

#include <Qt>
#include <QRectF>
#include <QString>

class QPainter;

namespace qv {

// Draws `text` in `area` (centred, or at its leading edge) with the painter's font,
// squeezed to fit its width.
void drawFittedLine(QPainter& painter, const QRectF& area, const QString& text,
                    Qt::Alignment horizontal = Qt::AlignHCenter);

}  // namespace qv
