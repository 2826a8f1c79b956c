#include "app/inspector/AudioSourceSection.h"

#include "app/controls/InlineRow.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/SwitchRow.h"
#include "app/controls/ToneLabel.h"
#include "app/inspector/InspectorForm.h"
#include "app/inspector/SettingsBinding.h"
#include "app/pickers/DeviceMenu.h"
#include "app/pickers/MicMeter.h"
#include "app/pickers/PickerControls.h"
#include "engine/SourceCatalog.h"
#include "engine/StudioEngine.h"
#include "inspector/SourceChoices.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

AudioSourceSection::AudioSourceSection(StudioEngine& engine, QWidget* parent) : QWidget(parent), engine_(engine) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  section_ = new InspectorSection(QStringLiteral(QV_TEXT("Audio")), true, makeContent(), nullptr, this);
  column->addWidget(section_);
  connect(&engine_, &StudioEngine::settingsChanged, this, &AudioSourceSection::showState);
  connect(&engine_, &StudioEngine::changed, this, &AudioSourceSection::showState);
  connect(&engine_, &StudioEngine::micLevelChanged, this,
          [this](float level) { meter_->setLevel(level, engine_.settings().micMuted); });
  connect(&engine_.sources(), &SourceCatalog::devicesChanged, this, &AudioSourceSection::showState);
  showState();
}

QWidget* AudioSourceSection::makeContent() {
  StageDocument& doc = engine_.document();
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  menu_ = new DeviceMenu;
  menu_->setToolTip(localized(QStringLiteral("Microphone used in this scene. Each scene can use a different one")));
  menu_->onChosen = [this](const QString& id) {
    editSettings(engine_.document(), [&](StudioSettings& s) { s.microphoneID = id; });
  };
  column->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Microphone")),
                                  QStringLiteral("Microphone used in this scene. Each scene can use a different one"),
                                  menu_));
  meter_ = new MicMeter;
  column->addWidget(meter_);
  mute_ = new SwitchRow(QStringLiteral(QV_TEXT("Mute microphone in this scene")), fieldBinding(doc, &StudioSettings::micMuted),
                        QStringLiteral(QV_TEXT("Silence your voice while this scene is on \u2014 handy for an away card. "
                                       "Recordings keep a silent track")));
  systemAudio_ = new SwitchRow(
      QStringLiteral(QV_TEXT("Include sound from this computer")), fieldBinding(doc, &StudioSettings::captureSystemAudio),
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
  connect(everyScene_, &QPushButton::clicked, this,
          [this] { editSettings(engine_.document(), [](StudioSettings& s) { s.useAudioInAllScenes(); }); });
  column->addWidget(everyScene_, 0, Qt::AlignLeft);
  return content;
}

void AudioSourceSection::showState() {
  const StudioSettings& s = engine_.settings();
  const auto& microphones = engine_.sources().microphones();
  menu_->showItems(deviceMenuItems(microphones, s.microphoneID, QStringLiteral(QV_TEXT("No microphone found"))),
                   deviceSelection(s.microphoneID, microphones));
  meter_->setLevel(engine_.micLevel(), s.micMuted);
  recordingHint_->setVisible(engine_.isRecording());
  everyScene_->setVisible(offersEveryScene(s));
  mute_->update();
  systemAudio_->update();
}

}  // namespace qv
