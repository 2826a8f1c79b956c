/*
 * Builds the audio controls once, then keeps them in step with three sources: the document's
 * settings, the live side and the device catalog. User choices go into the document through
 * bindings. Change signals from the three sources lead back to showState, which reads the current
 * values again instead of tracking what changed. Microphone levels take a shorter path straight to
 * the meter.
 */
#include "app/inspector/AudioSourceSection.h"

#include "app/controls/InlineRow.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/SwitchRow.h"
#include "app/controls/ToneLabel.h"
#include "app/inspector/InspectorForm.h"
#include "app/controls/DocumentBinding.h"
#include "app/pickers/DeviceMenu.h"
#include "app/pickers/MicMeter.h"
#include "app/pickers/PickerControls.h"
#include "engine/SourceCatalog.h"
#include "app/controls/LiveSide.h"
#include "inspector/SourceChoices.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

AudioSourceSection::AudioSourceSection(StageDocument& document, LiveSide& live, SourceCatalog& sources, QWidget* parent)
    : QWidget(parent), document_(document), live_(live), sources_(sources) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  // makeContent runs before the section is constructed, so the child pointers are set before the
  // connections below and the first showState use them.
  section_ = new InspectorSection(QStringLiteral(QV_TEXT("Audio")), true, makeContent(), nullptr, this);
  column->addWidget(section_);
  connect(&document_, &StageDocument::changed, this, &AudioSourceSection::showState);
  connect(&live_, &LiveSide::changed, this, &AudioSourceSection::showState);
  // A level report touches the meter alone and skips rebuilding the menu. The mute flag is read
  // when the signal arrives, so the meter gets the current scene's setting.
  connect(&live_, &LiveSide::micLevelChanged, this,
          [this](float level) { meter_->setLevel(level, document_.settings().micMuted); });
  connect(&sources_, &SourceCatalog::devicesChanged, this, &AudioSourceSection::showState);
  showState();
}

// sectionContent fills in column through its reference parameter, so it has to run before the
// first addWidget. The order of the addWidget calls is the order of the rows on screen.
QWidget* AudioSourceSection::makeContent() {
  StageDocument& doc = document_;
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  menu_ = new DeviceMenu;
  menu_->setToolTip(localized(QStringLiteral("Microphone used in this scene. Each scene can use a different one")));
  // Writes the chosen id to the settings without touching the menu. The menu's items and selection
  // are set in showState from the stored id.
  menu_->onChosen = [this](const QString& id) {
    DocumentBinding(document_).edit([&](StudioSettings& s) { s.microphoneID = id; });
  };
  column->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Microphone")),
                                  QStringLiteral("Microphone used in this scene. Each scene can use a different one"),
                                  menu_));
  meter_ = new MicMeter;
  column->addWidget(meter_);
  mute_ = new SwitchRow(QStringLiteral(QV_TEXT("Mute microphone in this scene")), DocumentBinding(doc).field(&StudioSettings::micMuted),
                        QStringLiteral(QV_TEXT("Silence your voice while this scene is on \u2014 handy for an away card. "
                                       "Recordings keep a silent track")));
  systemAudio_ = new SwitchRow(
      QStringLiteral(QV_TEXT("Include sound from this computer")), DocumentBinding(doc).field(&StudioSettings::captureSystemAudio),
      QStringLiteral(QV_TEXT("Also send sounds playing on your computer, like videos and app alerts, in this scene")));
  column->addWidget(mute_);
  column->addWidget(systemAudio_);
  recordingHint_ = makeHint(QStringLiteral(QV_TEXT("Turning the computer's sound on mid-recording reaches streams right "
                                           "away; the recording only has it if the take started with it on.")));
  column->addWidget(recordingHint_);
  everyScene_ = makePlainPickerButton(
      {}, QStringLiteral(QV_TEXT("Use this audio in every scene")),
      QStringLiteral(QV_TEXT("Same microphone, mute and computer sound in all scenes (each keeps its own screen and camera)")),
      content);
  // The whole copy to other scenes happens inside a single edit, not one edit per scene.
  connect(everyScene_, &QPushButton::clicked, this,
          [this] { DocumentBinding(document_).edit([](StudioSettings& s) { s.useAudioInAllScenes(); }); });
  column->addWidget(everyScene_, 0, Qt::AlignLeft);
  return content;
}

// Safe to repeat, as it reads state and writes widgets but leaves the settings alone. It needs
// makeContent to have run, because it dereferences the child pointers without a check.
void AudioSourceSection::showState() {
  const StudioSettings& s = document_.settings();
  const auto& microphones = sources_.microphones();
  // Items and selection are worked out from the same microphone list and stored id, so a device
  // that comes or goes updates both together.
  menu_->showItems(deviceMenuItems(microphones, s.microphoneID, QStringLiteral(QV_TEXT("No microphone found"))),
                   deviceSelection(s.microphoneID, microphones));
  // Pushes the last known level again, so a mute change shows at once instead of waiting for the
  // next level report.
  meter_->setLevel(live_.micLevel(), s.micMuted);
  recordingHint_->setVisible(live_.isRecording());
  everyScene_->setVisible(offersEveryScene(s));
  // The switches got bindings to their fields at construction, so no value is passed here; a
  // repaint is requested instead.
  mute_->update();
  systemAudio_->update();
}

}  // namespace qv
