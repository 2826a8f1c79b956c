#include "app/editorui/Ruler.h"

#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <array>
#include <climits>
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

namespace {

// The index of the last tick by `seconds`, within [-1, limit].
long lastTickBy(double seconds, double step, long limit) {
  if (!(seconds >= 0)) return -1;
  return long(std::min(std::floor(seconds / step), double(limit)));
}

}  // namespace

std::vector<double> Ruler::ticks() const {
  std::vector<double> out;
  if (!std::isfinite(duration)) return out;
  const double s = step(pps);
  // Counted, not summed, so the last tick of an exact multiple is kept.
  const long last = lastTickBy(duration, s, maximumTicks - 1);
  for (long i = 0; i <= last; ++i) out.push_back(double(i) * s);
  return out;
}

void Ruler::paint(QPainter& painter, const QWidget& on, const QRectF& rect, double fromX, double toX) const {
  if (!std::isfinite(duration) || duration < 0 || !(pps > 0) || !std::isfinite(pps)) return;
  const QColor ink = Palette::textTertiary.resolve(on);
  // The thin strokes of the small figures never reach their full ink: they take
  // the darker secondary one, the ticks the tertiary.
  const QColor figures = Palette::textSecondary.resolve(on);
  static const QFont font = ControlFont{10.5, QFont::Normal, true}.font();
  painter.setFont(font);
  painter.setPen(figures);
  const double s = step(pps);
  // A label reaches at most one step to the right of its tick.
  const double stepX = s * pps;
  const double firstAt = std::floor((fromX - rect.left() - stepX) / stepX);
  const long first = long(std::clamp(firstAt, 0.0, double(LONG_MAX / 2)));
  const long visible = lastTickBy((toX - rect.left()) / pps, s, LONG_MAX / 2);
  const long last = std::min({lastTickBy(duration, s, LONG_MAX / 2), visible, first + maximumTicks - 1});
  for (long i = first; i <= last; ++i) {
    const double t = double(i) * s, x = rect.left() + t * pps;
    painter.fillRect(QRectF(x, rect.bottom() - tickHeight, 1, tickHeight), ink);
    const QString text = label(t);
    // The label of a tick at the lanes' end would run past it: it sits left of its tick.
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    if (x + 3 + width > rect.right() + 1)
      painter.drawText(QRectF(x - 3 - width, rect.top() + 6, width, rect.height() - 6), Qt::AlignRight | Qt::AlignTop, text);
    else
      painter.drawText(QRectF(x + 3, rect.top() + 6, s * pps, rect.height() - 6), Qt::AlignLeft | Qt::AlignTop, text);
  }
}

}  // namespace qv
