/*
 * Asks for one media file in a modal dialog and turns a chosen picture into an overlay that sits
 * on every scene. A cancelled dialog travels up as an empty optional, and the document is changed
 * only in the last step, after the picture has passed the check.
 */
#include "app/inspector/OverlayFileChooser.h"

#include "app/controls/FileTypeFilters.h"
#include "app/controls/PictureRefusalAlert.h"
#include "model/StageDocument.h"
#include "inspector/Watermark.h"
#include "media/MediaProbe.h"
#include "platform/Localization.h"

#include <QFileDialog>
#include <QFileInfo>

namespace qv {

std::optional<QString> DialogOverlayFileChooser::choose(OverlayKind kind, QWidget* parent) {
  const bool video = kind == OverlayKind::video;
  QFileDialog dialog(parent, localized(video ? QStringLiteral("Choose a video to play in the scene")
                                             : QStringLiteral("Choose an image, SVG or animated GIF")));
  dialog.setFileMode(QFileDialog::ExistingFile);
  offerFileTypes(dialog, localized(video ? QStringLiteral("All videos") : QStringLiteral("All images")),
                 video ? StageOverlay::videoTypes() : StageOverlay::imageTypes());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

void addWatermarkOverlay(StageDocument& document, OverlayFileChooser& chooser, QWidget* parent) {
  const std::optional<QString> chosen = chooser.choose(OverlayKind::image, parent);
  if (!chosen) return;
  // An absolute path keeps the overlay pointing at the same file whatever the working directory is
  // later.
  const QString path = QFileInfo(*chosen).absoluteFilePath();
  if (refuseUnshowablePicture(path, parent)) return;
  document.addOverlay(watermarkOverlay(path, mediaAspect(path, MediaKind::picture), document.settings().outputSize()),
                      true);
}

}  // namespace qv
