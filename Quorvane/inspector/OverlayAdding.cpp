/*
 * Builds overlay values for the caller to insert; nothing here touches the settings. Positions and
 * sizes are fractions of the stage, so 0.4 + 0.2 / 2 puts the shape's middle at 0.5. A media
 * overlay gets its name from its path and its top edge from the aspect, while a duplicate starts
 * from an existing overlay.
 */
#include "inspector/OverlayAdding.h"

#include <QFileInfo>

#include <algorithm>
#include "platform/Localization.h"

namespace qv {

namespace {

// A media overlay's height on a 16:9 stage per unit of aspect: its width times 16/9.
double heightOnWideStage(OverlayKind kind) { return (kind == OverlayKind::video ? 0.4 : 0.3) * 16.0 / 9.0; }

}  // namespace

StageOverlay newTextOverlay() {
  StageOverlay o(QStringLiteral("Text"), OverlayKind::text);
  o.text = QStringLiteral(QV_TEXT("Your text here"));
  o.textBackground = true;
  o.fillHex = 0x0B0D10;
  o.fillOpacity = 0.7;
  o.x = 0.06;
  o.y = 0.08;
  return o;
}

StageOverlay newShapeOverlay() {
  StageOverlay o(QStringLiteral("Shape"), OverlayKind::shape);
  o.x = 0.4;
  o.y = 0.4;
  o.width = 0.2;
  o.height = 0.2;
  o.fillOpacity = 0.85;
  return o;
}

double newMediaOverlayY(OverlayKind kind, std::optional<double> aspect) {
  const bool video = kind == OverlayKind::video;
  // An aspect that is no positive number can't place anything.
  if (!aspect || !(*aspect > 0)) return video ? 0.3 : 0.35;
  // A 16:9 video is 0.4 high, giving (1 - 0.4) / 2 = 0.3, the same as the fallback. An image of
  // aspect 0.5 would be about 1.07 high, so its negative top becomes 0.
  return std::max((1 - heightOnWideStage(kind) / *aspect) * 0.5, 0.0);
}

StageOverlay newMediaOverlay(const QString& path, OverlayKind kind, std::optional<double> aspect) {
  const bool video = kind == OverlayKind::video;
  // Any kind but video becomes an image, and the calls below use the same split.
  StageOverlay o(mediaOverlayName(path), video ? OverlayKind::video : OverlayKind::image);
  o.path = path;
  o.aspect = aspect;
  o.width = video ? 0.4 : 0.3;
  o.x = video ? 0.3 : 0.35;
  o.y = newMediaOverlayY(o.kind, aspect);
  return o;
}

QString mediaOverlayName(const QString& path) { return QFileInfo(path).completeBaseName(); }

StageOverlay duplicatedOverlay(const StageOverlay& overlay) {
  StageOverlay copy = overlay;
  // The copied id must be replaced, or two overlays would share one.
  copy.id = QUuid::createUuid();
  copy.name += QStringLiteral(" copy");
  copy.x = std::min(copy.x + 0.02, 0.95);
  copy.y = std::min(copy.y + 0.02, 0.95);
  return copy;
}

}  // namespace qv
