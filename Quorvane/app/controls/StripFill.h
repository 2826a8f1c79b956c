#pragma once
// A solid fill kept on the painting thread (imaging/StripPainting.h): for the
// thin rules and marks views draw, handing the fill to Qt's thread pool costs
// far more than the fill.
//
// Thread: whichever paints.

class QColor;
class QPainter;
class QRectF;

namespace qv {

void stripFill(QPainter& painter, const QRectF& rect, const QColor& colour);

}  // namespace qv
