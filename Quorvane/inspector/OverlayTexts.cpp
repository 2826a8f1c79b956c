/*
 * Turns an overlay or its kind into the words and symbols of the list and editor. One format feeds
 * both editor titles: one is filled without translation to serve as a stable key, the other is
 * translated for display.
 */
#include "inspector/OverlayTexts.h"

#include "platform/Localization.h"

namespace qv {

namespace {
// Changing this text, or a kind name put into it, changes the key and so loses the stored open
// state.
const QString editorTitleFormat = QStringLiteral(QV_TEXT("Selected: %1$@"));
}  // namespace

QString overlayKindName(OverlayKind kind) {
  switch (kind) {
    case OverlayKind::text: return QStringLiteral("Text");
    case OverlayKind::shape: return QStringLiteral("Shape");
    case OverlayKind::image: return QStringLiteral(QV_TEXT("Image or GIF"));
    case OverlayKind::video: return QStringLiteral("Video");
  }
  // Reached only by a value outside the listed kinds.
  return {};
}

QString overlayEditorTitle(OverlayKind kind) { return fillFormat(editorTitleFormat, {overlayKindName(kind)}); }

QString shownOverlayEditorTitle(OverlayKind kind) { return localizedFormat(editorTitleFormat, {overlayKindName(kind)}); }

QString overlayRowLabel(const StageOverlay& overlay) {
  // Only the text kind reads `text`; the eye button uses `name` for every kind.
  return localizedName(overlay.kind == OverlayKind::text ? overlay.text : overlay.name);
}

QString overlayEyeName(const StageOverlay& overlay) {
  return localizedFormat(overlay.visible ? QStringLiteral("Hide %1$@") : QStringLiteral("Show %1$@"), {overlay.name});
}

QString overlayKindSymbol(OverlayKind kind) {
  switch (kind) {
    case OverlayKind::text: return QStringLiteral("textformat");
    case OverlayKind::shape: return QStringLiteral("square.on.circle");
    case OverlayKind::image: return QStringLiteral("photo");
    case OverlayKind::video: return QStringLiteral("film");
  }
  return {};
}

}  // namespace qv
