/*
 * `setPicture()` stores what to show and asks for a repaint; `paintEvent()` gets the geometry from
 * `areaPreviewPlacement()` and paints in layers: picture or well, then either the sentence or the
 * dimming and outline. After the translation all coordinates count from the fitted picture's
 * top-left corner.
 */
#include "app/pickers/AreaPreview.h"

#include "app/controls/ControlFont.h"
#include "app/pickers/PickerPalette.h"
#include "inspector/SourceChoices.h"
#include "platform/Localization.h"

#include <QPainter>
#include <QPainterPath>

namespace qv {

AreaPreview::AreaPreview(QWidget* parent) : QWidget(parent) {
  setFixedHeight(140);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setToolTip(localized(QStringLiteral("The highlighted part is what this scene sends")));
}

void AreaPreview::setPicture(const QImage& image, Size displaySize, std::optional<Rect> area) {
  image_ = image;
  displaySize_ = displaySize;
  area_ = area;
  update();
}

void AreaPreview::paintEvent(QPaintEvent*) {
  const AreaPreviewPlacement place = areaPreviewPlacement(displaySize_, area_, Size{double(width()), double(height())});
  const QRectF layer(0, 0, place.fit.width, place.fit.height);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(place.fit.x, place.fit.y);
  QPainterPath clip;
  clip.addRoundedRect(layer, 6, 6);
  // The clip holds for everything below, the outline too: where the area touches the picture's
  // edge, the outer half of the 2-point stroke is cut and 1 point remains.
  p.setClipPath(clip);
  if (image_.isNull()) {
    p.fillRect(layer, PickerPalette::well.resolve(*this));
  } else {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched to the layer, whose shape comes from the display size, so the image's own pixel
    // size doesn't matter.
    p.drawImage(layer, image_);
  }
  if (!place.area) {
    p.setFont(ControlFont{11}.font());
    const QString text = localized(QStringLiteral("No area chosen yet"));
    // Over the display's picture the sentence sits on a plate of the well, so
    // it reads whatever the screen shows.
    if (!image_.isNull()) {
      const QRectF words = p.fontMetrics().boundingRect(layer.toRect(), Qt::AlignCenter, text);
      p.setPen(Qt::NoPen);
      p.setBrush(PickerPalette::well.resolve(*this));
      p.drawRoundedRect(words.adjusted(-8, -4, 8, 4), 5, 5);
    }
    p.setPen(PickerPalette::secondaryText.resolve(*this));
    p.drawText(layer, Qt::AlignCenter, text);
    return;
  }
  const QRectF area(place.area->x, place.area->y, place.area->width, place.area->height);
  QPainterPath dim;
  // A point inside the area lies in both rectangles, an even count, and stays clear; one outside
  // it lies in one and is darkened.
  dim.setFillRule(Qt::OddEvenFill);
  dim.addRect(layer);
  dim.addRect(area);
  p.fillPath(dim, QColor::fromRgbF(0, 0, 0, dimOpacity));
  p.setPen(QPen(PickerPalette::accent.resolve(*this), outlineWidth));
  p.setBrush(Qt::NoBrush);
  p.drawRect(area);
}

}  // namespace qv
