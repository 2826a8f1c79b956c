#include "compositor/Compositor.h"

#include "compositor/AwayCard.h"
#include "compositor/CameraStack.h"
#include "compositor/ImageFunctions.h"
#include "compositor/KeystrokeBadge.h"
#include "compositor/LowerThird.h"
#include "compositor/OverlayRenderer.h"
#include "compositor/ScreenLayer.h"
#include "compositor/TimerBadge.h"
#include "imaging/ImageSpace.h"
#include "imaging/Imaging.h"
#include "model/LayoutGeometry.h"
#include "platform/Color.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

QFont systemFont(double sizePx, QFont::Weight weight) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  // Sizes are pixels; QImage paints points at its logical dpi.
  static const double dpi = QImage(1, 1, QImage::Format_ARGB32_Premultiplied).logicalDpiY();
  font.setPointSizeF(std::max(sizePx, 0.5) * 72.0 / dpi);
  font.setWeight(weight);
  return font;
}

// The text drawn on a transparent picture as wide as its advance and as tall as
// the font's line; nothing for an empty text.
PlacedImage drawText(const QString& text, const QFont& font, const QColor& color) {
  QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
  const QFontMetricsF metrics(font, &probe);
  const double w = std::ceil(metrics.horizontalAdvance(text)), h = std::ceil(metrics.height());
  if (text.isEmpty() || !(w >= 1) || !(h >= 1)) return {};
  PlacedImage out{PixelBuffer::make(int(w), int(h)), 0, 0};
  if (out.isEmpty()) return {};
  QImage view = imageView(out.pixels);
  QPainter painter(&view);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(QPointF(0, metrics.ascent()), text);
  return out;
}

// A soft black shadow of `text`'s shape, `offset` px lower, under the text.
void addDropShadow(PlacedImage& text, double blurRadius, double offset) {
  PixelBuffer shadow = text.pixels.deepCopy();
  ColorMatrix black;
  black.r = black.g = black.b = {0, 0, 0, 0};
  black.a = {0, 0, 0, 0.7};
  applyColorMatrix(shadow, black);
  gaussianBlur(shadow, blurRadius / 2, Edges::transparent);
  PixelBuffer combined = PixelBuffer::make(text.pixels.width(), text.pixels.height());
  if (combined.isNull() || shadow.isNull()) return;
  sourceOver(combined, shadow, 0, int(std::lround(offset)));
  sourceOver(combined, text.pixels, 0, 0);
  text.pixels = combined;
}

QString truncatedInt(double v) { return QString::number(std::isfinite(v) ? int64_t(v) : 0); }

}  // namespace

std::vector<OverlayPassItem> overlayPass(const std::vector<OverlayLayer>& sceneOverlays,
                                         const std::vector<OverlayLayer>& globalOverlays) {
  std::vector<OverlayPassItem> items;
  for (const auto* list : {&sceneOverlays, &globalOverlays}) {
    for (const OverlayLayer& layer : *list) {
      if (!layer.overlay.visible || !(layer.opacity > 0.001) || !(layer.overlay.opacity > 0.001)) continue;
      items.push_back({&layer, layer.overlay.opacity * layer.opacity});
    }
  }
  return items;
}

Compositor::Compositor() = default;
Compositor::~Compositor() = default;

std::optional<PixelBuffer> Compositor::makeOutputBuffer(double width, double height) {
  if (!std::isfinite(width) || !std::isfinite(height) || width < 1 || height < 1) return std::nullopt;
  if (!pool_ || poolSize_ != Size{width, height}) {
    if (width > PixelBuffer::maximumSide || height > PixelBuffer::maximumSide) return std::nullopt;
    pool_ = std::make_unique<PixelBufferPool>(int(width), int(height), PixelFormat::bgra32Premultiplied,
                                              minimumPoolBuffers);
    poolSize_ = {width, height};
    shadowCache_.clear();
  }
  return pool_->makeBuffer();
}

std::optional<PixelBuffer> Compositor::compose(const CompositeInputs& inputs, double width, double height) {
  auto buffer = makeOutputBuffer(width, height);
  if (!buffer) return std::nullopt;
  composeInto(inputs, *buffer);
  return buffer;
}

void Compositor::composeInto(const CompositeInputs& inputs, PixelBuffer& target) {
  if (target.isNull() || target.format() != PixelFormat::bgra32Premultiplied) return;
  Canvas canvas(target);
  drawBackdrop(canvas, inputs);
  drawScreenBlock(canvas, inputs);
  drawCameraBlock(canvas, inputs);
  drawLowerThird(canvas, inputs);
  drawAwayCard(canvas, inputs);
  drawOverlays(canvas, inputs);
  drawKeystroke(canvas, inputs);
  drawCaption(canvas, inputs);
  drawTimer(canvas, inputs);
  drawFade(canvas, inputs);
  // The canvas is exactly (0, 0, W, H): nothing reaches past it.
}

void Compositor::drawBackdrop(Canvas& canvas, const CompositeInputs& inputs) {
  const auto picture = backdrop_.backdropImage(inputs.settings, inputs.anim.time, canvas.width(), canvas.height());
  if (!picture) {
    canvas.clear();
    return;
  }
  if (picture->under) {
    canvas.replace(*picture->under);
    canvas.draw(PlacedImage{picture->top, 0, 0}, picture->topAlpha);
  } else {
    canvas.replace(picture->top);
  }
}

void Compositor::drawScreenBlock(Canvas& canvas, const CompositeInputs& inputs) {
  const auto screen = drawScreenLayer(canvas, inputs, [this](const Rect& rect, double radius, double unit) {
    return shadowImage(rect, radius, unit);
  });
  // Strokes, click marks, the pointer and the spotlight follow the drawn picture.
  if (screen) marks_.draw(canvas, inputs, *screen);
}

std::optional<CameraLayerResult> Compositor::cameraLayer(const PixelBuffer& frame,
                                                         const std::optional<PixelBuffer>& mask,
                                                         const CompositeInputs& inputs, int, int height) {
  return camera_.cameraLayer(frame, mask, inputs.frame, inputs.settings, inputs.anim, height);
}

void Compositor::drawCameraBlock(Canvas& canvas, const CompositeInputs& inputs) {
  if (!(inputs.frame.cameraOpacity > 0.001) || !inputs.camera) return;
  const auto current = cameraLayer(*inputs.camera, inputs.cameraMask, inputs, canvas.width(), canvas.height());
  if (!current) return;
  CameraLayerResult picture = *current;
  if (!inputs.outgoingCameras.empty() && inputs.cameraBlend < 0.999) {
    std::vector<WeightedCamera> outgoing;
    for (const OutgoingCamera& camera : inputs.outgoingCameras) {
      if (auto layer = cameraLayer(camera.frame, camera.mask, inputs, canvas.width(), canvas.height()))
        outgoing.push_back({*layer, camera.weight});
    }
    picture = stackCameras(*current, outgoing, inputs.cameraBlend);
  }
  drawCamera(canvas, picture, inputs.frame);
}

void Compositor::drawCamera(Canvas& canvas, const CameraLayerResult& picture, const LayoutFrame& frame) {
  const double W = canvas.width(), H = canvas.height(), m = std::min(W, H);
  const double b = std::clamp(picture.removal, 0.0, 1.0);
  const bool coversStage = frame.camera.width >= W - 1 && frame.camera.height >= H - 1;
  if (1 - b > 0.01 && !coversStage) {
    const double k = 1 - b;
    const double t = std::max(roundHalfAway(m * 0.003), 2.0);
    canvas.draw(shadowImage(picture.rect, frame.cameraRadius, m), 0.8 * frame.cameraOpacity * k);
    const Rect rim{picture.rect.x - t, picture.rect.y - t, picture.rect.width + 2 * t, picture.rect.height + 2 * t};
    QColor white(Qt::white);
    white.setAlphaF(0.92f);
    canvas.fillRoundedRect(white, rim, frame.cameraRadius + t, k * frame.cameraOpacity);
  }
  canvas.draw(picture.image, frame.cameraOpacity);
}

void Compositor::drawLowerThird(Canvas& canvas, const CompositeInputs& inputs) {
  if (!(inputs.frame.nameOpacity > 0.001) || !inputs.settings.showLowerThird ||
      inputs.settings.presenterName.isEmpty())
    return;
  if (auto card = lowerThirdImage(*this, inputs.settings, canvas.width(), canvas.height()))
    canvas.draw(*card, inputs.frame.nameOpacity);
}

void Compositor::drawAwayCard(Canvas& canvas, const CompositeInputs& inputs) {
  if (!(inputs.frame.cardOpacity > 0.001)) return;
  if (auto card = awayCardImage(*this, inputs.settings, canvas.width(), canvas.height()))
    canvas.draw(*card, inputs.frame.cardOpacity);
}

std::optional<PlacedImage> Compositor::overlayImage(const OverlayLayer& layer, const VideoFrameProvider& videoFrames,
                                                    int width, int height) {
  if (!overlayRenderer_) overlayRenderer_ = std::make_unique<OverlayRenderer>(overlayMediaDecoding_);
  return overlayRenderer_->render(layer, videoFrames, Size{double(width), double(height)});
}

void Compositor::drawOverlays(Canvas& canvas, const CompositeInputs& inputs) {
  for (const OverlayPassItem& item : overlayPass(inputs.sceneOverlays, inputs.globalOverlays)) {
    if (auto image = overlayImage(*item.layer, inputs.videoFrames, canvas.width(), canvas.height())) {
      const double alpha = std::max(item.alpha, 0.0);
      canvas.draw(*image, alpha < 0.999 ? alpha : 1.0);
    }
  }
}

void Compositor::drawKeystroke(Canvas& canvas, const CompositeInputs& inputs) {
  const auto& key = inputs.overlays.keystroke;
  if (!key || key->isEmpty() || !(inputs.overlays.keystrokeOpacity > 0.01)) return;
  const PillText pill = keystrokePill(*key, canvas.width(), canvas.height());
  const PlacedImage text = pillTextImage(pill);
  if (text.isEmpty()) return;
  const Size textSize{double(text.pixels.width()), double(text.pixels.height())};
  const KeystrokeBadge badge = keystrokeBadge(pill, textSize, canvas.width(), canvas.height());
  canvas.draw(pillImage(pill, badge.box.origin()), inputs.overlays.keystrokeOpacity);
}

void Compositor::drawCaption(Canvas& canvas, const CompositeInputs& inputs) {
  if (!inputs.overlays.caption || inputs.overlays.caption->isEmpty()) return;
  const CaptionStyle& style = inputs.settings.captionStyle;
  const double W = canvas.width(), H = canvas.height();
  PlacedImage caption = captions_.image(*inputs.overlays.caption, style,
                                        captionActiveWord(style, inputs.overlays.captionWord), W, H);
  if (caption.isEmpty()) return;
  const Point at = captionOrigin({double(caption.pixels.width()), double(caption.pixels.height())},
                                 style.position, W, H);
  caption.x = int(at.x);
  caption.y = int(at.y);
  canvas.draw(caption);
}

void Compositor::drawTimer(Canvas& canvas, const CompositeInputs& inputs) {
  if (!inputs.overlays.timerText) return;
  canvas.draw(timerBadgeImage(*this, *inputs.overlays.timerText, inputs.overlays.timerStyle,
                              inputs.overlays.timerOvertime, canvas.width(), canvas.height()));
}

void Compositor::drawFade(Canvas& canvas, const CompositeInputs& inputs) {
  const auto& from = inputs.anim.fadeFrom;
  if (!from || from->isNull() || !(inputs.anim.fadeAmount > 0.01)) return;
  const double W = canvas.width(), H = canvas.height();
  const Rect fitted = aspectFitRect(double(from->width()) / std::max(from->height(), 1), Rect{0, 0, W, H});
  canvas.draw(scaledInto(*from, stageToImage(fitted, H)), inputs.anim.fadeAmount);
}

PlacedImage Compositor::shadowImage(const Rect& rect, double radius, double unit) {
  const QString key = truncatedInt(rect.x) + QLatin1Char(',') + truncatedInt(rect.y) + QLatin1Char(',') +
                      truncatedInt(rect.width) + QLatin1Char(',') + truncatedInt(rect.height) + QLatin1Char(',') +
                      truncatedInt(radius);
  if (auto it = shadowCache_.find(key); it != shadowCache_.end()) return it->second;

  const double grow = 0.08 * unit;
  const Rect crop{rect.x - grow, rect.y - grow, rect.width + 2 * grow, rect.height + 2 * grow};
  const Rect lowered{rect.x, rect.y - 0.017 * unit, rect.width, rect.height};  // image space: down is -y
  QColor black(Qt::black);
  black.setAlphaF(0.45f);
  const IntRect box = IntRect::enclosing(crop);
  PlacedImage shadow{PixelBuffer::make(box.width, box.height), box.x, box.y};
  if (!shadow.isEmpty()) {
    // The canvas over the box has its own image space, origin at the box's corner.
    const Rect local{lowered.x - box.x, lowered.y - box.y, lowered.width, lowered.height};
    Canvas(shadow.pixels).fillRoundedRect(black, local, radius);
    gaussianBlur(shadow.pixels, 0.022 * unit, Edges::transparent);
  }
  if (shadowCache_.size() > shadowCacheLimit) shadowCache_.clear();
  shadowCache_[key] = shadow;
  return shadow;
}

PlacedImage Compositor::cachedText(const QString& key, const std::function<PlacedImage()>& make) {
  if (auto it = textCache_.find(key); it != textCache_.end()) return it->second;
  PlacedImage image = make();
  if (textCache_.size() > textCacheLimit) textCache_.clear();
  textCache_[key] = image;
  return image;
}

PlacedImage Compositor::textImage(const QString& text, const QColor& color, double size, QFont::Weight weight) {
  const QString key = text + QLatin1Char('|') + truncatedInt(size) + QLatin1Char('|') + QString::number(int(weight)) +
                      QLatin1Char('|') + color.name(QColor::HexArgb);
  return cachedText(key, [&] { return drawText(text, systemFont(size, weight), color); });
}

PlacedImage Compositor::pillTextImage(const PillText& pill) {
  const QString key = QStringLiteral("pill|") + pill.text + QLatin1Char('|') + truncatedInt(pill.size) +
                      QLatin1Char('|') + QString::number(int(pill.weight)) + QLatin1Char('|') +
                      QLatin1String(pill.monospacedDigits ? "true" : "false") + QLatin1Char('|') +
                      (pill.colorHex ? QString::number(*pill.colorHex) : QStringLiteral("-")) + QLatin1Char('|') +
                      QLatin1String(pill.background ? "true" : "false");
  return cachedText(key, [&] {
    // The system face's digits are already of one width; nothing to switch on.
    const QColor color = pill.colorHex ? colorFromHex(*pill.colorHex) : QColor::fromRgbF(0.96f, 0.96f, 0.96f);
    PlacedImage text = drawText(pill.text, systemFont(pill.size, pill.weight), color);
    if (!pill.background && !text.isEmpty()) addDropShadow(text, 0.12 * pill.size, 0.04 * pill.size);
    return text;
  });
}

PlacedImage Compositor::pillImage(const PillText& pill, Point origin) {
  PlacedImage text = pillTextImage(pill);
  if (text.isEmpty()) return {};
  const double mx = 0.7 * pill.size, my = 0.4 * pill.size;
  const Rect box{origin.x, origin.y, text.pixels.width() + 2 * mx, text.pixels.height() + 2 * my};
  text.x = int(std::lround(origin.x + mx));
  text.y = int(std::lround(origin.y + my));
  if (!pill.background) return text;
  const QColor shade = QColor::fromRgbF(0.043f, 0.051f, 0.063f, 0.85f);
  return composited(text, roundedRectImage(shade, box, 0.3 * box.height));
}

}  // namespace qv
