/*
 * Builds the form for cutting silences and filler words, cleaning up the voice and setting two
 * export volumes. The document's cut list decides what the two cut buttons do: each looks at it
 * when clicked, restores if cuts of its kind exist, and otherwise asks the model's speech part to
 * find them. refresh() uses the same test for the labels and tooltips, so text and action agree.
 * The switch and the sliders read the document through bindings.
 */
#include "app/editorui/CleanupInspector.h"

#include "app/controls/InlineRow.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/SliderRow.h"
#include "app/controls/SwitchRow.h"
#include "app/controls/ToneLabel.h"
#include "app/editorui/EditorFormKit.h"
#include "editor/EditorModel.h"
#include "editor/EditorSpeech.h"
#include "platform/Localization.h"

#include <QPushButton>
#include <QVBoxLayout>


namespace qv {

namespace {

QPushButton* smallButton(QWidget* parent) {
  auto* b = new QPushButton(parent);
  b->setAttribute(Qt::WA_MacSmallSize);
  // Tab reaches the button, but a click leaves the keyboard focus where it was.
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}

// A volume of the document; dropped without one.
Binding<double> volumeBinding(EditorModel& model, double EditDocument::*field, double fallback) {
  // The member pointer lets one function serve both volumes. The fallback is only shown, not
  // stored, while no document is open.
  return documentBinding<double>(
      model, [field](const EditDocument& d) { return d.*field; }, [field](EditDocument& d, const double& v) { d.*field = v; },
      fallback);
}

}  // namespace

CleanupInspector::CleanupInspector(EditorModel& model, QWidget* parent)
    : QWidget(parent), model_(model), silence_(smallButton(this)), filler_(smallButton(this)) {
  setObjectName(QStringLiteral("cleanupInspector"));
  silence_->setObjectName(QStringLiteral("cleanup.silences"));
  filler_->setObjectName(QStringLiteral("cleanup.fillers"));
  connect(silence_, &QPushButton::clicked, this, [this] {
    // Tested at click time rather than remembered from the last refresh, so the choice follows the
    // cuts as they are now.
    if (hasCut(int(CutReason::silence)))
      model_.speech().removeSilenceCuts();
    else
      model_.speech().cutSilences();
  });
  connect(filler_, &QPushButton::clicked, this, [this] {
    // Restoring is a plain edit of the document, while finding fillers needs a transcription;
    // refresh() enables the button by the same split.
    if (hasCut(int(CutReason::filler)))
      restoreFillers();
    else
      model_.speech().transcribe(true);
  });
  // The state is read from the document, but a change goes through the speech part instead of a
  // direct edit here.
  cleanVoice_ = new SwitchRow(QStringLiteral(QV_TEXT("Clean up voice")),
                              {[this] { return model_.doc() && model_.doc()->cleanVoice; },
                               [this](const bool& on) { model_.speech().setCleanVoice(on); }},
                              QStringLiteral(QV_TEXT("Rumble filter, presence lift, noise gate and gentle compression.")));
  cleanVoice_->setObjectName(QStringLiteral("cleanup.voice"));

  auto* tools = new QWidget;
  auto* toolColumn = new QVBoxLayout(tools);
  toolColumn->setContentsMargins(0, 0, 0, 0);
  toolColumn->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Remove silences")), std::nullopt, silence_));
  toolColumn->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Remove filler words")), std::nullopt, filler_));
  toolColumn->addWidget(makeHint(QStringLiteral(
      QV_TEXT("Speech recognition runs on this computer. It catches “um”, “uh”, “é”, “ãh” when the recognizer hears them."))));
  toolColumn->addWidget(cleanVoice_);

  auto* volumes = new QWidget;
  auto* volumeColumn = new QVBoxLayout(volumes);
  volumeColumn->setContentsMargins(0, 0, 0, 0);
  // The range 0 to 2 reads as 0% to 200%. Without a document this slider stands at 100% and the
  // system audio one at 80%.
  volumeColumn->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Microphone")), volumeBinding(model_, &EditDocument::micVolume, 1.0),
                                        {0, 2}, truncatedPercentText, QStringLiteral(QV_TEXT("Loudness of your voice in the export"))));
  volumeColumn->addWidget(new SliderRow(QStringLiteral(QV_TEXT("System audio")),
                                        volumeBinding(model_, &EditDocument::systemVolume, 0.8), {0, 2}, truncatedPercentText,
                                        QStringLiteral(QV_TEXT("Loudness of sounds from your computer in the export"))));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new InspectorSection(QStringLiteral(QV_TEXT("Clean up")), true, tools));
  column->addWidget(new InspectorSection(QStringLiteral(QV_TEXT("Volume")), true, volumes));
  column->addStretch(1);
  followDocument(this, model_, [this] { refresh(); });
  refresh();
}

// Takes the reason as an int, so the header can declare it without knowing CutReason. No document
// counts as no cuts, which leaves the buttons on Remove and Find.
bool CleanupInspector::hasCut(int reason) const {
  if (!model_.doc()) return false;
  for (const CutRange& c : model_.doc()->cuts)
    if (int(c.reason) == reason) return true;
  return false;
}

void CleanupInspector::restoreFillers() {
  if (!model_.doc()) return;
  // Cuts made for other reasons, such as silences, stay and keep their order.
  model_.edit([](EditDocument& d) { std::erase_if(d.cuts, [](const CutRange& c) { return c.reason == CutReason::filler; }); });
}

void CleanupInspector::refresh() {
  const bool silences = hasCut(int(CutReason::silence)), fillers = hasCut(int(CutReason::filler));
  silence_->setText(localized(silences ? QStringLiteral("Restore") : QStringLiteral("Remove")));
  silence_->setToolTip(localized(silences ? QStringLiteral("Bring back the silent parts that were cut")
                                          : QStringLiteral("Detect long pauses and cut them out")));
  filler_->setText(localized(fillers ? QStringLiteral("Restore") : QStringLiteral("Find")));
  filler_->setToolTip(localized(fillers ? QStringLiteral("Bring back the filler words that were cut")
                                        : QStringLiteral("Transcribe the take and cut filler words like “um” and “uh”")));
  // With filler cuts present a click only restores them, so the button stays usable during other
  // work; without them it would start a transcription and has to wait until the model is no longer
  // busy.
  filler_->setEnabled(fillers || !model_.busy());
  // Slider and switch values aren't set here; the repaint has them read their bindings again.
  repaintControls(this);
}

}  // namespace qv
