/*
 * Turns a symbol name into an icon or a tinted pixmap. The name is first translated to an
 * icon-theme name; the theme's icon is preferred, with the bundled drawing as the fallback. The
 * pixmap path draws that icon once, replaces its colours with the ink and keeps the result in Qt's
 * pixmap cache.
 */
#include "app/controls/SymbolIcon.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>

#include <array>
#include <cmath>
#include <utility>

namespace qv {

QString themeIconName(const QString& symbol) {
  // The length is part of the type, so it has to be raised with each entry added, or the table
  // does not compile.
  static const std::array<std::pair<const char*, const char*>, 21> names{{
      {"plus.magnifyingglass", "zoom-in"},
      {"light.max", "weather-clear"},
      {"pencil.tip", "draw-freehand"},
      {"wand.and.rays", "draw-brush"},
      {"text.alignleft", "format-justify-left"},
      {"timer", "chronometer"},
      {"seal", "emblem-default"},
      {"gearshape", "preferences-system"},
      {"plus", "list-add"},
      {"square.stack.3d.up", "view-list-details"},
      {"newspaper", "internet-news-reader"},
      {"folder", "folder"},
      {"chevron.down", "go-down"},
      {"aspectratio", "transform-scale"},
      {"xmark", "window-close"},
      {"record.circle", "media-record"},
      {"video", "camera-video"},
      {"dot.radiowaves.left.and.right", "network-wireless"},
      {"paperplane", "mail-send"},
      {"command", "input-keyboard"},
      {"lock.shield", "security-high"},
  }};
  for (const auto& [from, to] : names)
    if (symbol == QLatin1String(from)) return QString::fromLatin1(to);
  return {};
}

QString bundledSymbolPath(const QString& symbol) { return QStringLiteral(":/symbols/%1.svg").arg(symbol); }

QIcon symbolIcon(const QString& symbol) {
  const QString name = themeIconName(symbol);
  const QString bundled = bundledSymbolPath(symbol);
  const QIcon fallback = QFile::exists(bundled) ? QIcon(bundled) : QIcon();
  // A symbol missing from the table skips the theme and can still have a bundled drawing; with
  // neither, the icon is null.
  return name.isEmpty() ? fallback : QIcon::fromTheme(name, fallback);
}

QPixmap symbolPixmap(const QString& symbol, int side, const QColor& ink, qreal devicePixelRatio) {
  // Painted on every repaint of a header or button: the drawing is read and
  // rendered once per symbol, size, ink and icon theme, then kept.
  const QString key = QStringLiteral("qv.symbol/%1/%2/%3/%4/%5")
                          .arg(symbol)
                          .arg(side)
                          .arg(ink.rgba(), 8, 16, QLatin1Char('0'))
                          .arg(devicePixelRatio)
                          .arg(QIcon::themeName());
  // The key holds whatever changes the pixels, so a new ink, scale or theme misses here and is
  // drawn afresh.
  if (QPixmap kept; QPixmapCache::find(key, &kept)) return kept;
  const QIcon icon = symbolIcon(symbol);
  // A null result is not cached, so an unknown symbol is looked up again at the next call.
  if (icon.isNull() || side <= 0) return {};
  // Rounded up to whole device pixels: a side of 15 at a ratio of 1.25 is 18.75, so 19.
  const int pixels = int(std::ceil(side * devicePixelRatio));
  QPixmap tinted(pixels, pixels);
  tinted.fill(Qt::transparent);
  {
    QPainter painter(&tinted);
    icon.paint(&painter, QRect(0, 0, pixels, pixels));
    // Source-in keeps the icon's coverage, soft edges included, and takes the colour from the ink.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(tinted.rect(), ink);
  }
  // Set after the painter has ended, so that the drawing above counts in device pixels and the
  // result still measures in points.
  tinted.setDevicePixelRatio(devicePixelRatio);
  QPixmapCache::insert(key, tinted);
  return tinted;
}

}  // namespace qv
