/*
 * Arranges the live picture, its border, its shadow and the overlays, and follows the engine.
 * Status and document signals run refresh, which updates colour and visibility and ends in layOut;
 * a resize goes to layOut directly. layOut redoes the mask and border only when the picture's
 * rectangle changed, then places the overlays in any case. The shadow is a cached image: it is
 * emptied when the rectangle or palette changes and built again by the next paint.
 */
#include "app/stage/ProgramPreview.h"

#include "app/controls/Palette.h"
#include "app/stage/CallPlaybackBanner.h"
#include "app/stage/CapturePrompt.h"
#include "app/stage/LivePreviewWidget.h"
#include "app/controls/StagePicture.h"
#include "app/stage/PerformanceHUD.h"
#include "app/stage/PreviewBorder.h"
#include "app/stage/PreviewShadow.h"
#include "app/stage/StageDragOverlay.h"
#include "engine/CallPlayback.h"
#include "engine/StudioStatus.h"
#include "model/StageDocument.h"
#include "platform/Localization.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <cmath>

namespace qv {

// Child widgets stack in the order they are created, which is the members' declaration order: the
// border lies over the picture, and the prompt, read-out and banner over the border. parts_ must
// come first, as the later members are built from it.
ProgramPreview::ProgramPreview(Parts parts, QWidget* parent)
    : QWidget(parent),
      parts_(std::move(parts)),
      live_(new LivePreviewWidget(this)),
      border_(new PreviewBorder(this)),
      prompt_(new CapturePrompt(this)),
      hud_(new PerformanceHUD(parts_.status, parts_.document, this)),
      banner_(new CallPlaybackBanner(parts_.callPlayback, parts_.status, this)) {
  // The stage is a picture: it never mirrors, whatever the interface language.
  setLayoutDirection(Qt::LeftToRight);
  setAccessibleName(localized(QStringLiteral("Program preview")));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMinimumSize(160, 90);
  // Lifts the live widget's own 160x90 minimum, which would keep it from taking a narrower fitted
  // size: a 9:16 output in a 160x90 space is only 51 px wide.
  live_->setMinimumSize(0, 0);
  live_->setObjectName(QLatin1String(stagePictureName));
  live_->attach(parts_.preview);
  // Set before the first refresh, so a preview made during a take starts out red without easing.
  wasRecording_ = parts_.status.isRecording();
  border_->setColour(borderColour(parts_.status.isRecording(), parts_.status.virtualCameraOn()), false);
  // The frame's colour, whether the stage is staged, the capture prompt.
  for (auto group : {&StudioStatus::recordingChanged, &StudioStatus::virtualCameraChanged,
                     &StudioStatus::sourcesChanged, &StudioStatus::callPlaybackChanged})
    connect(&parts_.status, group, this, &ProgramPreview::refresh);
  connect(&parts_.document, &StageDocument::changed, this, &ProgramPreview::refresh);
  refresh();
}

// A 1920x1080 output in an 800x600 area gives 800x450, 75 px from the top. An empty size or area
// gives an empty rectangle.
QRect ProgramPreview::pictureRect(Size outputSize, const QRect& area) {
  const QSize frame(int(std::lround(outputSize.width)), int(std::lround(outputSize.height)));
  return LivePreviewWidget::fittedRect(frame, area);
}

DynamicColor ProgramPreview::borderColour(bool isRecording, bool virtualCameraOn) {
  if (isRecording) return Palette::red;
  if (virtualCameraOn) return Palette::accent;
  return Palette::wash(0.10);
}

StageDragOverlay* ProgramPreview::dragOverlay() const { return drag_; }

void ProgramPreview::refresh() {
  const bool recording = parts_.status.isRecording();
  // Only a take starting or stopping eases the frame's colour.
  border_->setColour(borderColour(recording, parts_.status.virtualCameraOn()), recording != wasRecording_);
  wasRecording_ = recording;

  const bool staging = parts_.status.sourcesRunning() && !parts_.callPlayback.playing();
  if (staging && !drag_) {
    drag_ = parts_.makeDragOverlay(this);
    // A new child starts on top, so it has to be moved below the prompt.
    drag_->stackUnder(prompt_);
    drag_->show();
  } else if (!staging && drag_) {
    // Gone with whatever drag it held; deleted later, as this may run inside its
    // own event handler.
    drag_->hide();
    drag_->deleteLater();
    // The QPointer would clear itself only once the deletion happens. Clearing it now lets a
    // refresh before then make a new layer.
    drag_ = nullptr;
  }
  // Depends on the sources alone: while they run and a file plays into the call, neither the
  // prompt nor the drag layer shows.
  prompt_->setVisible(!parts_.status.sourcesRunning());
  hud_->setVisible(parts_.document.settings().showPerformanceHUD);
  // The document's output size may have changed, and a new drag layer has no geometry yet.
  layOut();
}

void ProgramPreview::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layOut();
}

void ProgramPreview::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The shadow's colour follows the appearance.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) shadow_ = QImage();
}

void ProgramPreview::layOut() {
  const QRect picture = pictureRect(parts_.document.settings().outputSize(), rect());
  if (picture != picture_) {
    picture_ = picture;
    // Dropped even when the picture only moved, because the fade at the edges depends on the space
    // around it.
    shadow_ = QImage();
    live_->setGeometry(picture);
    // Corners cut to the frame's rounding; the frame's line covers the step edge.
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, picture.width(), picture.height()), cornerRadius, cornerRadius);
    // The mask is in the live widget's own coordinates, hence a path that starts at 0, 0.
    live_->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    border_->outline(picture);
    update();
  }
  placeOverlays();
}

void ProgramPreview::placeOverlays() {
  if (drag_) drag_->setGeometry(picture_);
  QRect prompt(QPoint(), prompt_->sizeHint());
  prompt.moveCenter(picture_.center());
  prompt_->setGeometry(prompt);
  hud_->adjustSize();
  hud_->move(picture_.topLeft() + QPoint(hudInset, hudInset));
  // The banner takes its preferred width but keeps 12 px free on each side: a 300 px picture
  // allows 276. The lower bound of 0 covers pictures narrower than 24 px.
  const int bannerWidth = std::min(banner_->sizeHint().width(), std::max(0, picture_.width() - 2 * bannerInset));
  banner_->setGeometry(picture_.center().x() - bannerWidth / 2, picture_.top() + bannerInset, bannerWidth,
                       CallPlaybackBanner::bannerHeight);
  // The banner is raised last, so it wins where the two overlap.
  hud_->raise();
  banner_->raise();
}

void ProgramPreview::paintEvent(QPaintEvent*) {
  if (picture_.isEmpty()) return;
  // The shadow image reaches 30 px past the picture and sits 12 px lower: a picture at (100, 50)
  // puts it at (70, 32).
  const QPoint shadowAt = picture_.topLeft() + QPoint(-shadowBlur, shadowOffsetY - shadowBlur);
  if (shadow_.isNull()) {
    shadow_ = previewShadow(picture_.size(), cornerRadius, shadowBlur, Palette::shadow.resolve(*this));
    // Translating by the negated position gives the widget's bounds in the shadow image's
    // coordinates.
    fadeToEdges(shadow_, rect().translated(-shadowAt));
  }
  QPainter painter(this);
  painter.drawImage(shadowAt, shadow_);
}

void ProgramPreview::fadeToEdges(QImage& shadow, const QRect& bounds) {
  // A widget can't paint past its bounds: where the space ends inside the shadow,
  // the shadow fades out before the edge instead of stopping at a hard line.
  constexpr int fade = 12;
  QPainter painter(&shadow);
  // DestinationIn multiplies what is already there by the brush's alpha: black keeps the shadow
  // and transparent erases it.
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  auto ramp = [&](QPointF from, QPointF to, const QRect& band) {
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(1, Qt::transparent);
    painter.fillRect(band, gradient);
  };
  const QRect all = shadow.rect();
  // With the bottom bound at 100, the shadow is full at row 88 and gone at row 101. The gradient
  // holds its last colour beyond its end, so the rows below are erased too. The other three sides
  // work the same way, and a corner cut on two sides gets both fades.
  if (bounds.bottom() < all.bottom()) {
    ramp({0, double(bounds.bottom() - fade)}, {0, double(bounds.bottom() + 1)},
         all.adjusted(0, bounds.bottom() - fade, 0, 0));
  }
  if (bounds.top() > all.top())
    ramp({0, double(bounds.top() + fade)}, {0, double(bounds.top())}, QRect(0, 0, all.width(), bounds.top() + fade));
  if (bounds.left() > all.left())
    ramp({double(bounds.left() + fade), 0}, {double(bounds.left()), 0},
         QRect(0, 0, bounds.left() + fade, all.height()));
  if (bounds.right() < all.right())
    ramp({double(bounds.right() - fade), 0}, {double(bounds.right() + 1), 0},
         all.adjusted(bounds.right() - fade, 0, 0, 0));
}

}  // namespace qv
