#include "WalkContrast.h"

#include "WalkReading.h"
#include "app/controls/SliderRow.h"
#include "app/controls/SliderTrack.h"
#include "app/controls/TrackSlider.h"
#include "app/pickers/BackdropSwatch.h"
#include "app/shell/ApplicationAppearance.h"
#include "app_windows/WindowAudit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace qv::walk {
namespace {

constexpr int ring = 3;         // pixels around a text read as what is behind it
constexpr int symbolMost = 64;  // larger pictures are photographs, not symbols

double linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

bool isLarge(const QFont& font) {
  const double px = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
  return px >= 24 || (px >= 18.66 && font.weight() >= QFont::Bold);
}

// The colour most pixels of `area` outside `inner` have.
QColor commonColour(const QImage& image, const QRect& area, const QRect& inner) {
  std::unordered_map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (!inner.contains(x, y)) ++counts[image.pixel(x, y) | 0xff000000u];
  if (counts.empty()) return {};
  return QColor::fromRgb(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                           return a.second < b.second;
                         })->first);
}

// The ink of `inner` against `behind`: the third most contrasting pixel, so a
// stray pixel of a neighbour does not speak for the text, while the stems of a
// small antialiased text still carry its full colour.
QColor inkOf(const QImage& image, const QRect& inner, const QColor& behind) {
  std::vector<std::pair<double, QRgb>> pixels;
  for (int y = inner.top(); y <= inner.bottom(); ++y)
    for (int x = inner.left(); x <= inner.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      pixels.emplace_back(contrastRatio(QColor::fromRgb(p), behind), p);
    }
  if (pixels.empty()) return behind;
  const size_t k = std::min<size_t>(2, pixels.size() - 1);
  std::nth_element(pixels.begin(), pixels.begin() + long(k), pixels.end(), [](auto& a, auto& b) { return a.first > b.first; });
  return QColor::fromRgb(pixels[k].second);
}

// A menu's disabled entries and a list's disabled rows, which need no contrast,
// as a disabled control needs none.
std::vector<QRect> disabledEntries(QWidget& w) {
  std::vector<QRect> entries;
  if (auto* menu = qobject_cast<QMenu*>(&w))
    for (QAction* action : menu->actions())
      if (!action->isEnabled() && !action->isSeparator()) entries.push_back(menu->actionGeometry(action));
  if (auto* view = qobject_cast<QAbstractItemView*>(w.parentWidget()); view && view->viewport() == &w && view->model())
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
      const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
      if (!(view->model()->flags(index) & Qt::ItemIsEnabled)) entries.push_back(view->visualRect(index));
    }
  return entries;
}

bool readable(const QWidget& w, const QWidget& window) {
  return w.isVisible() && w.isEnabled() && (&w == &window || !w.isWindow());
}

// Where a small picture is no symbol: a button that paints its title beside a
// symbol is read by its title, the symbol only decorating it (as WCAG exempts
// such graphics; the settings sidebar's white symbols on their pages' coloured
// tiles), and a backdrop's swatch or a colour's dot shows the colour itself,
// which is what it offers, whatever the panel behind it.
bool paintsNoNeededSymbol(const QWidget& w, const std::vector<test::PaintedItem>& items) {
  if (dynamic_cast<const ColorDot*>(&w)) return true;
  if (auto* swatch = dynamic_cast<const BackdropSwatch*>(&w); swatch && !swatch->picture().isNull()) return true;
  return qobject_cast<const QAbstractButton*>(&w) &&
         std::any_of(items.begin(), items.end(), [](const test::PaintedItem& i) { return !i.text.trimmed().isEmpty(); });
}

// The program's sliders paint their knob, which alone shows the value, as shapes
// rather than a picture: it is read as a symbol.
std::optional<test::PaintedItem> knobOf(const QWidget& w) {
  std::optional<QPointF> centre;
  if (auto* slider = dynamic_cast<const TrackSlider*>(&w)) centre = slider->pointFor(slider->sliderPosition());
  if (auto* row = dynamic_cast<const SliderRow*>(&w)) centre = row->knobCentre();
  if (!centre) return std::nullopt;
  const double half = sliderKnobSize / 2;
  return test::PaintedItem{QString(), QRectF(centre->x() - half, centre->y() - half, sliderKnobSize, sliderKnobSize), {}};
}

void readWidget(QWidget& w, QWidget& window, const QImage& image, std::vector<ContrastFault>& faults) {
  const QPoint origin = w.mapTo(&window, QPoint(0, 0));
  const QRect shown = w.visibleRegion().boundingRect().translated(origin) & image.rect();
  const std::vector<QRect> disabled = disabledEntries(w);
  std::vector<test::PaintedItem> items = test::paintedItems(w);
  if (const auto knob = knobOf(w)) items.push_back(*knob);
  const bool decorative = paintsNoNeededSymbol(w, items);
  for (const test::PaintedItem& item : items) {
    if (std::any_of(disabled.begin(), disabled.end(), [&](const QRect& r) { return r.contains(item.box.center().toPoint()); }))
      continue;
    const bool symbol = item.text.isEmpty();
    if (symbol && (decorative || item.box.width() > symbolMost || item.box.height() > symbolMost || item.box.width() < 4))
      continue;
    const QRect box = item.box.translated(origin).toAlignedRect();
    const QRect inner = box & shown;
    // Scrolled out of sight, or mostly: what shows is read where it shows.
    if (inner.width() * inner.height() * 2 < box.width() * box.height()) continue;
    const QColor behind = commonColour(image, inner.adjusted(-ring, -ring, ring, ring) & shown, inner);
    if (!behind.isValid()) continue;
    const QColor ink = inkOf(image, inner, behind);
    const double ratio = contrastRatio(ink, behind);
    const double needed = symbol || isLarge(item.font) ? 3.0 : 4.5;
    if (ratio < needed)
      faults.push_back({test::widgetPath(w), symbol ? QStringLiteral("symbol") : item.text, ink, behind, ratio, needed});
  }
}

}  // namespace

double relativeLuminance(const QColor& colour) {
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<ContrastFault> lowContrast(QWidget& root) {
  QWidget& window = *root.window();
  const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  std::vector<ContrastFault> faults;
  if (readable(root, window)) readWidget(root, window, image, faults);
  for (QWidget* w : root.findChildren<QWidget*>())
    if (readable(*w, window) && w->isVisibleTo(&root)) readWidget(*w, window, image, faults);
  return faults;
}

QStringList describe(const std::vector<ContrastFault>& faults) {
  QStringList out;
  for (const ContrastFault& f : faults)
    out << QStringLiteral("%1: \"%2\" %3 on %4 is %5:1, needs %6:1")
               .arg(f.where, f.text, f.ink.name(), f.behind.name())
               .arg(f.ratio, 0, 'f', 2)
               .arg(f.needed, 0, 'f', 1);
  return out;
}

QStringList contrastFindings(QWidget& root, Appearance now) {
  QStringList found = describe(lowContrast(root));
  const Appearance other = now == Appearance::dark ? Appearance::light : Appearance::dark;
  const char* switched = other == Appearance::dark ? "after a switch to dark: " : "after a switch to light: ";
  QGuiApplication::setPalette(other == Appearance::dark ? darkPalette() : lightPalette());
  settleEvents(60);
  for (const QString& f : describe(lowContrast(root))) found << QString::fromLatin1(switched) + f;
  QGuiApplication::setPalette(now == Appearance::dark ? darkPalette() : lightPalette());
  settleEvents(60);
  return found;
}

}  // namespace qv::walk
