#pragma once
// The editor inspector's AI tab. Signed out: one "AI" section to connect a
// Pelmora account. Signed in: "Make with Pelmora" (kind, model, prompt, start
// picture, length, Generate and its progress or last cost), then "Added sounds"
// (the edit's audio clips) and "Made for this take" (the take's results) when
// they have entries. A thin view: the service state is the shared Pelmora
// service's, the generation and every change of the edit the editor model's;
// it keeps only its own control values (kind and models in the defaults,
// prompt, start picture and length for as long as the tab lives).
//
// Thread: main. A generation goes on when the tab is closed.

#include "app/editorui/AIChoices.h"

#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace qv {

class AddressToCopy;

struct AudioClip;
class EditorModel;
class InspectorSection;
class PelmoraService;
class SegmentedTrack;
class SliderRow;
class ToneLabel;

class AIInspector : public QWidget {
 public:
  AIInspector(EditorModel& model, PelmoraService& pelmora, QWidget* parent = nullptr);

  PelmoraModality modality() const;
  // As the kind switch does: stores it and sets the kind's length.
  void setModality(PelmoraModality modality);
  double duration() const { return duration_; }
  // As the "Length" slider writes it.
  void setDuration(double seconds);
  const AIReference& reference() const { return reference_; }
  // Step 4 of the tab: hands the request to the editor model.
  void generate();
  // The results menu's "Change it with AI…": a new picture from this one.
  void changeWithAI(const QString& path);

  InspectorSection* connectSection() const { return connect_; }
  InspectorSection* makeSection() const { return make_; }
  InspectorSection* soundsSection() const { return sounds_; }
  InspectorSection* resultsSection() const { return results_; }
  SegmentedTrack* modalitySwitch() const { return modalitySwitch_; }
  QComboBox* modelPicker() const { return modelPicker_; }
  QPlainTextEdit* promptField() const { return prompt_; }
  QComboBox* startFromPicker() const { return startFrom_; }
  SliderRow* lengthRow() const { return length_; }
  QPushButton* generateButton() const { return generate_; }
  ToneLabel* statusLine() const { return status_; }
  ToneLabel* costText() const { return cost_; }
  ToneLabel* serviceError() const { return makeError_; }

 private:
  QWidget* makeConnectContent();
  QWidget* makeGenerationContent();
  void refresh();
  void refreshGeneration();
  void refreshModels();
  void refreshLength(PelmoraModality modality);
  void refreshStartFrom();
  void rebuildSounds();
  void rebuildResults();
  QWidget* soundEntry(const AudioClip& clip);
  QWidget* resultRow(const QString& path);
  void loadModels();

  EditorModel& model_;
  PelmoraService& pelmora_;
  AIReference reference_;
  double duration_ = 5;
  bool modelsAsked_ = false;  // the chosen kind's models asked for since connecting

  InspectorSection* connect_ = nullptr;
  InspectorSection* make_ = nullptr;
  InspectorSection* sounds_ = nullptr;
  InspectorSection* results_ = nullptr;
  QWidget* waiting_ = nullptr;
  AddressToCopy* unopened_ = nullptr;
  QWidget* signIn_ = nullptr;
  ToneLabel* connectError_ = nullptr;
  SegmentedTrack* modalitySwitch_ = nullptr;
  QComboBox* modelPicker_ = nullptr;
  QPlainTextEdit* prompt_ = nullptr;
  QWidget* startFromRow_ = nullptr;
  QComboBox* startFrom_ = nullptr;
  QWidget* lengthSlot_ = nullptr;
  SliderRow* length_ = nullptr;
  std::pair<double, double> lengthRange_;
  QPushButton* generate_ = nullptr;
  QProgressBar* spinner_ = nullptr;
  ToneLabel* status_ = nullptr;
  ToneLabel* cost_ = nullptr;
  ToneLabel* makeError_ = nullptr;
  ToneLabel* note_ = nullptr;
  QVBoxLayout* soundList_ = nullptr;
  QVBoxLayout* resultList_ = nullptr;
  std::vector<QString> shownResults_;
  std::vector<QString> shownSounds_;  // ids, in order
};

}  // namespace qv
