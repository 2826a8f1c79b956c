#include "app/editorui/Ruler.h"

#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "platform/Localization.h"

#include <QPainter>
#include <QRectF>

#include <array>
#include <cmath>

namespace qv {

double Ruler::step(double pps) {
  static constexpr std::array steps{1.0, 2.0, 5.0, 10.0, 15.0, 30.0, 60.0, 120.0, 300.0, 600.0};
  for (double s : steps)
    if (s * pps >= minStepWidth) return s;
  return fallbackStep;
}

QString Ruler::label(double t) {
  const long whole = long(t);
  const QByteArray format = localized(QStringLiteral("%d:%02d")).toUtf8();
  return QString::asprintf(format.constData(), int(whole / 60), int(whole % 60));
}

std::vector<double> Ruler::ticks() const {
  std::vector<double> out;
  if (duration < 0) return out;
  const double s = step(pps);
  // Counted, not summed, so the last tick of an exact multiple is kept.
  for (long i = 0; double(i) * s <= duration; ++i) out.push_back(double(i) * s);
  return out;
}

void Ruler::paint(QPainter& painter, const QWidget& on, const QRectF& rect, double fromX, double toX) const {
  if (duration < 0) return;
  const QColor ink = Palette::textTertiary.resolve(on);
  static const QFont font = ControlFont{10.5, QFont::Normal, true}.font();
  painter.setFont(font);
  painter.setPen(ink);
  const double s = step(pps);
  // A label reaches at most one step to the right of its tick.
  const long first = std::max(0L, long(std::floor((fromX - s * pps) / (s * pps))));
  for (long i = first; double(i) * s <= duration; ++i) {
    const double t = double(i) * s, x = rect.left() + t * pps;
    if (x > toX) break;
    painter.fillRect(QRectF(x, rect.bottom() - tickHeight, 1, tickHeight), ink);
    painter.drawText(QRectF(x + 3, rect.top() + 6, s * pps, rect.height() - 6), Qt::AlignLeft | Qt::AlignTop,
                     label(t));
  }
}

}  // namespace qv
