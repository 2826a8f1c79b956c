#include "app/editorui/EditorStage.h"

#include "app/editorui/EditorStageDragOverlay.h"
#include "app/editorui/PlayerSurface.h"
#include "app/editorui/StillFrames.h"
#include "app/stage/CallPlaybackBanner.h"
#include "app/stage/LivePreviewWidget.h"
#include "app/controls/Palette.h"
#include "app/controls/ToneLabel.h"
#include "platform/Localization.h"
#include "editor/EditorModel.h"
#include "editor/EditorTransport.h"
#include "editor/EditorPlayer.h"
#include "engine/StudioStatus.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Light ink on the stage's black in either appearance.
constexpr DynamicColor noteInk = Palette::dynamic(0xECEEF2, 1, 0xECEEF2, 1);
const ControlFont noteFont{15, QFont::Medium};

}  // namespace

EditorStage::EditorStage(CallPlayback& playback, const StudioStatus& status, EditorModel& model, QWidget* parent)
    : QWidget(parent),
      model_(model),
      surface_(new PlayerSurface(this)),
      overlay_(new EditorStageDragOverlay(model, this)),
      banner_(new CallPlaybackBanner(playback, status, this)) {
  // The stage is a picture: it never mirrors, whatever the interface language.
  setLayoutDirection(Qt::LeftToRight);
  // The player's frames while it plays; the exact frame at the playhead otherwise.
  stills_ = new StillFrames(model, surface_->sink(), this);
  // Why a take shows no picture, kept over the black stage after its alert goes.
  note_ = new ToneLabel(noteInk, noteFont, this);
  note_->setObjectName(QStringLiteral("editorStageNote"));
  note_->setAlignment(Qt::AlignCenter);
  note_->setWordWrap(true);
  note_->setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(&model_, &EditorModel::stateChanged, this, &EditorStage::showNote);
  if (EditorPlayer* player = model_.transport().player())
    player->setFrameSink([&model = model_, sink = surface_->sink()](const PixelBuffer& frame, double) {
      if (model.isPlaying()) sink->present(frame);
    });
  setObjectName(QStringLiteral("editorStage"));
  setMinimumSize(160, 90);
  connect(&model_, &EditorModel::docChanged, this, &EditorStage::place);
  // The banner's width follows its sentence.
  connect(&status, &StudioStatus::callPlaybackChanged, this, &EditorStage::place);
  place();
}

QRect EditorStage::pictureRect() const {
  Size output{1920, 1080};
  if (model_.doc()) output = model_.doc()->settings.outputSize();
  const double ratio = output.width / std::max(output.height, 1.0);
  // The output's shape in whole pixels, fitted as the surface fits the frame.
  const QSize shape(int(std::lround(ratio * 1080)), 1080);
  return LivePreviewWidget::fittedRect(shape, rect());
}

void EditorStage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  place();
}

void EditorStage::place() {
  surface_->setGeometry(rect());
  overlay_->setGeometry(pictureRect());
  const QSize banner = banner_->sizeHint();
  banner_->setGeometry((width() - banner.width()) / 2, bannerTop, banner.width(), banner.height());
  const int margin = std::min(width() / 8, 80);
  note_->setGeometry(margin, 0, std::max(width() - 2 * margin, 1), height());
  overlay_->raise();
  note_->raise();
  banner_->raise();
  showNote();
}

void EditorStage::showNote() {
  const std::optional<QString>& why = model_.unplayable();
  const QString text = why ? localizedName(*why) : QString();
  if (note_->text() != text) note_->setText(text);
  note_->setVisible(why.has_value());
}

}  // namespace qv
