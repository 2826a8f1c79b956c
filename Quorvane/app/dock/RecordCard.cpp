/*
 * Turns the recording state into the card's text, colours and knob, and its click into start or
 * stop. Reading::of() copies the live values, look(const Reading&) builds the look from that copy,
 * and the signals joined in the constructor run this path again. The knob, the click and the menu
 * ask the status directly at the moment they are used.
 */
#include "app/dock/RecordCard.h"

#include "app/controls/LiteralText.h"

#include "app/controls/Palette.h"
#include "engine/StudioStatus.h"
#include "engine/TakeControl.h"
#include "model/StageDocument.h"
#include "platform/Localization.h"
#include "platform/Paths.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace qv {

namespace {

constexpr double markSize = 14;
constexpr double stopCornerRadius = 3;

void paintKnob(const StudioStatus& status, QPainter& painter, const QWidget& knob, const QRectF& bounds) {
  const bool recording = status.isRecording();
  painter.setPen(Qt::NoPen);
  painter.setBrush((recording ? Palette::red : Palette::control).resolve(knob));
  painter.drawEllipse(bounds);
  // Centred by stepping back half the mark: a centre of 20 puts it from 13 to 27.
  const QRectF mark(bounds.center() - QPointF(markSize / 2, markSize / 2), QSizeF(markSize, markSize));
  if (recording) {
    painter.setBrush(Palette::onRed.resolve(knob));
    painter.drawRoundedRect(mark, stopCornerRadius, stopCornerRadius);
  } else {
    painter.setBrush(Palette::red.resolve(knob));
    painter.drawEllipse(mark);
  }
}

}  // namespace

RecordCard::Reading RecordCard::Reading::of(const StudioStatus& status, const TakeControl& takes,
                                            const StudioSettings& settings) {
  return {status.isRecording(),    status.isPaused(), status.recordElapsed(),
          takes.isFinishingTake(), settings.quality,  settings.fps};
}

CardLook RecordCard::look(const Reading& r) {
  CardLook look;
  OutputCard::Content& c = look.content;
  // The paused flag is read only while recording. The state line is then taken by the clock, so
  // the title tells paused from running.
  if (r.isRecording)
    c.title = localized(r.isPaused ? QStringLiteral("Paused") : QStringLiteral(QV_TEXT_AS("in progress", "Recording")));
  else c.title = localized(QStringLiteral("Record"));
  if (r.isRecording) c.state = clockText(r.recordElapsed);
  else c.state = localized(r.isFinishingTake ? QStringLiteral("Saving") : QStringLiteral("Ready"));
  // 2160 and above reads 4K, anything lower 1080p.
  const QString resolution = r.quality >= 2160 ? QStringLiteral("4K") : QStringLiteral("1080p");
  // A quality of 2160 at 30 gives "4K · 30 fps · separate tracks" before translation.
  c.detail = localizedFormat(QStringLiteral("%1$@ · %2$@ fps · separate tracks"),
                             {leftToRight(localized(resolution)), leftToRight(QString::number(r.fps))});
  c.shortcut = QStringLiteral("Ctrl+Shift+R");
  c.active = r.isRecording;
  c.accent = Palette::red;
  c.accentSoft = Palette::redText;
  // While the last take is being saved the card is disabled, and its help says why.
  c.disabled = r.isFinishingTake;

  look.accessibilityLabel = r.isRecording ? QStringLiteral(QV_TEXT("Stop recording")) : QStringLiteral(QV_TEXT("Start recording"));
  if (r.isFinishingTake) look.help = localized(QString::fromUtf8("Saving the last take…"));
  else if (r.isRecording)
    look.help = localized(
        QStringLiteral("Stop recording and save the take (Ctrl+Shift+R). Right-click to pause (Ctrl+Shift+P)"));
  else look.help = localized(QStringLiteral("Start recording the stage to a new take (Ctrl+Shift+R)"));
  return look;
}

// The lambda captures the status parameter because the DockCard base is built before status_ is.
RecordCard::RecordCard(const StudioStatus& status, const TakeControl& takes, const StageDocument& document,
                       StudioActions actions, QWidget* parent)
    : DockCard([&status](QPainter& painter, const QWidget& knob, const QRectF& bounds,
                         double) { paintKnob(status, painter, knob, bounds); },
               parent),
      status_(status),
      takes_(takes),
      document_(document),
      actions_(std::move(actions)) {
  // The take's state and clock, its saving, and the quality and rate it records at.
  refreshOn(&status_, &StudioStatus::recordingChanged);
  refreshOn(&status_, &StudioStatus::takesChanged);
  refreshOnSettings(document_);
  refresh();
}

CardLook RecordCard::look() const { return look(Reading::of(status_, takes_, document_.settings())); }

void RecordCard::act() {
  // The live status decides, not the text last shown, so a click right after a change does what
  // the state now calls for.
  if (status_.isRecording()) actions_.stopRecording();
  else actions_.startRecording();
}

std::unique_ptr<QMenu> RecordCard::makeMenu() {
  // Null makes contextMenuEvent() open nothing, as there is no take to pause.
  if (!status_.isRecording()) return nullptr;
  // With the card as parent, a menu still open when the card goes is deleted with it, even after
  // the unique_ptr has been released.
  auto menu = std::make_unique<QMenu>(this);
  const bool paused = status_.isPaused();
  QAction* item = addMenuItem(*menu, paused ? QStringLiteral("Resume") : QStringLiteral("Pause"),
                              paused ? QStringLiteral(QV_TEXT("Continue recording (Ctrl+Shift+P)"))
                                     : QStringLiteral(QV_TEXT("Pause recording without ending the take (Ctrl+Shift+P)")));
  connect(item, &QAction::triggered, this, [this] { actions_.togglePause(); });
  return menu;
}

}  // namespace qv
