/*
 * Passes the fill on unchanged to the strip painter in imaging.
 */
#include "app/controls/StripFill.h"

#include "imaging/StripPainting.h"

namespace qv {

void stripFill(QPainter& painter, const QRectF& rect, const QColor& colour) { fillRectInStrips(painter, rect, colour); }

}  // namespace qv
