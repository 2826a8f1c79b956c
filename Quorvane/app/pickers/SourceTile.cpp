/*
 * Paints a picture tile from a cached pixmap and sizes it so that the picture box keeps its
 * proportions. The setters store one property and ask for a repaint. On a repaint, look() gathers
 * what the drawing depends on, and the cached face is drawn again when that differs from the look
 * it was made for. The size functions and drawFace() share the same paddings, pictureBox() and
 * nameRowHeight(), so a change to the layout has to be made on both sides.
 */
#include "app/pickers/SourceTile.h"

#include "app/controls/ControlFont.h"
#include "app/controls/SymbolIcon.h"
#include "app/pickers/PickerPalette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

const ControlFont titleFont{11.5, QFont::Medium};
const ControlFont subtitleFont{10};
constexpr int rowGap = 5;
constexpr int symbolSide = 10;

QPainterPath rounded(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

}  // namespace

// A zero, negative or NaN aspect becomes 1, because pictureBox() and heightForWidth() divide by
// it.
SourceTile::SourceTile(double aspect, QString placeholderSymbol, QWidget* parent)
    : QAbstractButton(parent), aspect_(aspect > 0 ? aspect : 1), placeholder_(std::move(placeholderSymbol)) {
  setCursor(Qt::PointingHandCursor);
  // Its height follows its width (the picture box keeps its proportions).
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  // Tab reaches the tile, while a click leaves the focus where it was.
  setFocusPolicy(Qt::TabFocus);
  setCheckable(false);
}

// Compares identity, not pixels: copies that share their data have the same key, while an equal
// picture built separately counts as new. Two null images both have key 0, so clearing twice costs
// nothing.
void SourceTile::setImage(const QImage& image) {
  // The pickers set the picture again on every change of the engine's state.
  if (image.cacheKey() == image_.cacheKey()) return;
  image_ = image;
  update();
}

void SourceTile::setTitle(const QString& title) {
  if (title_ == title) return;
  title_ = title;
  // The title is painted by hand and is not the button's text, so a screen reader has to be given
  // it here.
  setAccessibleName(title);
  update();
}

void SourceTile::setSubtitle(const QString& subtitle) {
  if (subtitle_ == subtitle) return;
  subtitle_ = subtitle;
  // Gaining or losing the subtitle changes the name row's height, so the layout must ask again. A
  // title needs no such call: its line is counted even when it is empty.
  updateGeometry();
  update();
}

void SourceTile::setTrailingSymbol(const QString& symbol) {
  trailing_ = symbol;
  update();
}

void SourceTile::setSelected(bool selected) {
  if (selected_ == selected) return;
  selected_ = selected;
  setAccessibleDescription(selected ? QStringLiteral("selected") : QString());
  update();
}

int SourceTile::nameRowHeight() const {
  const double title = QFontMetricsF(titleFont.font()).height();
  const double subtitle = subtitle_.isEmpty() ? 0 : 1 + QFontMetricsF(subtitleFont.font()).height();
  return int(std::ceil(title + subtitle));
}

// A tile 200 wide with aspect 2 gets a box of 200 - 12 = 188 by 94. A tile narrower than its
// padding gets an empty box, not a negative one.
QRectF SourceTile::pictureBox() const {
  const double width = std::max(0, this->width() - 2 * padding);
  return {double(padding), double(padding), width, width / aspect_};
}

// Adds up the same parts that drawFace() stacks: at width 200, aspect 2 and a name row of 28, that
// is 12 + 94 + 5 + 28 = 139.
int SourceTile::heightForWidth(int width) const {
  const double box = std::max(0, width - 2 * padding) / aspect_;
  return int(std::ceil(2 * padding + box + rowGap + nameRowHeight()));
}

QSize SourceTile::sizeHint() const { return {200, heightForWidth(200)}; }
QSize SourceTile::minimumSizeHint() const { return {60, heightForWidth(60)}; }

// Whatever drawFace() reads and can change must be included here, or the tile keeps showing an old
// face. Colours go in resolved, so a change of theme counts as a new look. The placeholder is left
// out because it is set once, at construction.
SourceTile::Look SourceTile::look() const {
  const QColor colours[] = {PickerPalette::selectedFill.resolve(*this), PickerPalette::well.resolve(*this),
                            PickerPalette::mutedText.resolve(*this),    PickerPalette::accent.resolve(*this),
                            PickerPalette::hairline.resolve(*this),     palette().color(QPalette::WindowText)};
  Look look{size(), devicePixelRatioF(), selected_, title_, subtitle_, trailing_, image_.cacheKey(), {}};
  for (const QColor& c : colours) look.colours.push_back(c.rgba());
  return look;
}

void SourceTile::paintEvent(QPaintEvent*) {
  // Drawn once per look: the inspector repaints its forms on every change of
  // the document, and a tile's rounded paths, elided names and scaled picture
  // cost more than the rest of a form.
  const Look now = look();
  if (face_.isNull() || now != faceLook_) {
    // The pixmap is sized in device pixels, 400 by 278 for a 200 by 139 tile at scale 2, and then
    // told its ratio so that drawing stays in widget coordinates.
    face_ = QPixmap(now.size * now.scale);
    face_.setDevicePixelRatio(now.scale);
    // A new pixmap's pixels are undefined, and the corners outside the rounded border are not
    // painted later.
    face_.fill(Qt::transparent);
    QPainter p(&face_);
    drawFace(p);
    faceLook_ = now;
  }
  QPainter(this).drawPixmap(0, 0, face_);
}

void SourceTile::drawFace(QPainter& p) const {
  p.setRenderHint(QPainter::Antialiasing);
  // The inset of 1 keeps the 2-wide selected border, which is centred on this path, wholly inside
  // the widget.
  const QRectF whole = QRectF(rect()).adjusted(1, 1, -1, -1);
  if (selected_) p.fillPath(rounded(whole, tileRadius), PickerPalette::selectedFill.resolve(*this));

  const QRectF box = pictureBox();
  // The clip must end with the box, since the name row and the border lie outside it.
  p.save();
  p.setClipPath(rounded(box, boxRadius));
  p.fillRect(box, PickerPalette::well.resolve(*this));
  if (!image_.isNull()) {
    // Fits the whole picture and leaves the well showing beside it: 1600 by 900 in a box of 188 by
    // 94 becomes about 167 by 94, with some 10 left free on each side.
    const QSizeF size = image_.deviceIndependentSize().scaled(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, image_);
  } else {
    // Half the box's height, at most 22: a box 94 high gets 22, one 30 high gets 15.
    const int side = int(std::min(22.0, box.height() / 2));
    const QPixmap symbol = symbolPixmap(placeholder_, side, PickerPalette::mutedText.resolve(*this), devicePixelRatioF());
    p.drawPixmap(QPointF(box.center().x() - side / 2.0, box.center().y() - side / 2.0), symbol);
  }
  p.restore();

  // The name row.
  const QFontMetricsF titleMetrics(titleFont.font());
  // A trailing symbol takes 10 + 6 = 16 from both text lines, so long names are elided before they
  // reach it.
  double trailingWidth = trailing_.isEmpty() ? 0 : symbolSide + 6;
  const double textLeft = padding;
  const double textWidth = std::max(0.0, width() - 2 * padding - trailingWidth);
  double y = box.bottom() + rowGap;
  p.setFont(titleFont.font());
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(QRectF(textLeft, y, textWidth, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
             titleMetrics.elidedText(title_, Qt::ElideRight, textWidth));
  const double titleBottom = y + titleMetrics.height();
  if (!subtitle_.isEmpty()) {
    const QFontMetricsF metrics(subtitleFont.font());
    p.setFont(subtitleFont.font());
    p.setPen(PickerPalette::mutedText.resolve(*this));
    p.drawText(QRectF(textLeft, titleBottom + 1, textWidth, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
               metrics.elidedText(subtitle_, Qt::ElideRight, textWidth));
  }
  if (!trailing_.isEmpty()) {
    // Centred on title and subtitle together, not on the title's line alone.
    const double rowMiddle = y + nameRowHeight() / 2.0;
    const QPixmap symbol = symbolPixmap(trailing_, symbolSide, PickerPalette::mutedText.resolve(*this), devicePixelRatioF());
    p.drawPixmap(QPointF(width() - padding - symbolSide, rowMiddle - symbolSide / 2.0), symbol);
  }

  // The border over everything.
  QPen border(selected_ ? PickerPalette::accent.resolve(*this) : PickerPalette::hairline.resolve(*this),
              selected_ ? 2 : 1);
  p.setPen(border);
  p.setBrush(Qt::NoBrush);
  p.drawPath(rounded(whole, tileRadius));
}

}  // namespace qv
