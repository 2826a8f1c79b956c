#pragma once
// The editor model's AI media: pictures, clips and sounds Pelmora makes for
// the open take, kept in its "Generated" folder and placed in the edit, and
// the composed frame sent along as a reference.
//
// Threads: main thread, as its model; the work runs on the model's pool.

#include "editor/AIReference.h"
#include "pelmora/PelmoraRecords.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace qv {

class EditorModel;
class PelmoraClient;

class EditorAI {
 public:
  explicit EditorAI(EditorModel& model) : model_(model) {}

  const std::optional<QString>& aiBusy() const { return aiBusy_; }
  const std::vector<QString>& generated() const { return generated_; }
  const std::optional<double>& lastAICost() const { return lastAICost_; }

  // Has Pelmora make a picture, clip, voice-over, sound or music and stores it
  // in `into` as "<Kind> yyyy-MM-dd HHmmss.<ext>" (UTC). `aiBusy` walks through
  // the progress texts and ends empty; a failure's sentence goes to
  // `errorMessage` and leaves the edit alone. A result that isn't a usable
  // picture, video or sound is removed and refused. The file is placed at take
  // time `at` (music at 0.35) only when the take it was asked for is still
  // open; otherwise it stays in that take's folder. `client` must outlive the
  // request; callbacks run on the main thread.
  void generateMedia(const AIReference& reference, double at, PelmoraClient& client, PelmoraModality modality,
                     const QString& prompt, const std::optional<QString>& modelId,
                     const std::optional<QString>& aspectRatio, std::optional<double> duration, const QString& into);
  // The composed frame of the edit at take time `at` as JPEG (quality 88,
  // within 1920 × 1920), drawn from the player's loaded composition on the
  // model's pool; `done` runs on the main thread with the data or the sentence.
  void frameJPEG(double at, std::function<void(ServiceOutcome<QByteArray>)> done);
  // The progress text; the AI tab sets the first one itself.
  void setAIBusy(std::optional<QString> text);

  // The open take's "Generated" folder (not created), or nothing.
  std::optional<QString> generatedFolder() const;
  // Lists it newest first by creation date, undated last, no hidden names.
  void reloadGenerated();
  // Moves a generated file to the trash (failing quietly), drops the clips
  // playing it and lists the folder again. Refused without a take.
  bool deleteGenerated(const QString& path);

 private:
  EditorModel& model_;
  std::optional<QString> aiBusy_;
  std::vector<QString> generated_;
  std::optional<double> lastAICost_;
};

}  // namespace qv
