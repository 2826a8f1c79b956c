#pragma once
// The stage's picture while nothing plays: the exact frame of the open edit at
// the playhead, drawn by the editor's compositor from a composition built for
// the current document (its pictures only: no sound is loaded, nor waited
// for), and handed to a player surface's sink. A new document
// builds a new composition in the background when its tracks change, new
// drawing over the one there when only the drawing does, and nothing for a
// volume; a moved playhead asks for one more frame. One build runs at a time
// and the newest document waits: the documents edits passed through meanwhile
// are never built. Requests that pile up while a frame is drawn collapse into
// the newest one, and results for a document or take no longer shown are
// dropped.
//
// Thread: main; builds run on a pool thread of its own and the frames on the
// compositor's queue, whose results come back to the main thread.

#include "app/editorui/PlayerSurface.h"
#include "editor/EditorCompositor.h"
#include "takes/EditDocument.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

namespace qv {

class EditorModel;

class StillFrames : public QObject {
  Q_OBJECT
 public:
  StillFrames(EditorModel& model, std::shared_ptr<PlayerSurface::FrameSink> sink, QObject* parent = nullptr);
  ~StillFrames() override;

  // The edited second of the last frame presented; none before the first.
  std::optional<double> presentedAt() const { return presentedAt_; }
  // How many frames were presented.
  int presented() const { return presentedCount_; }
  // For diagnostics: how many compositions and new drawings were built.
  int compositionsBuilt() const { return compositionsBuilt_; }
  int redrawsMade() const { return redrawsMade_; }
  // True while a composition or a drawing is built.
  bool isBuilding() const { return building_.has_value(); }

 signals:
  // A frame reached the sink (main thread).
  void framePresented();

 private:
  void documentChanged();
  // Builds for the model's document what the stage lacks for it, if anything.
  void startBuild();
  void playheadMoved();
  uint64_t nextGeneration();
  void built(uint64_t generation, std::shared_ptr<const BuiltComposition> composition,
             std::shared_ptr<EditorCompositor> compositor);
  void requestFrame();
  void letGoOfCompositor(std::shared_ptr<EditorCompositor> next = nullptr);
  void frameDone(uint64_t generation, double at);

  EditorModel& model_;
  std::shared_ptr<PlayerSurface::FrameSink> sink_;
  std::optional<EditDocument> builtFor_;  // the document the compositor draws
  QString builtFolder_;
  std::shared_ptr<const BuiltComposition> built_;
  std::shared_ptr<EditorCompositor> compositor_;
  std::optional<EditDocument> building_;  // the document of the build under way
  bool newerWaits_ = false;               // the document changed while it builds
  int compositionsBuilt_ = 0;
  int redrawsMade_ = 0;
  double videoEnd_ = 0;
  uint64_t generation_ = 0;
  // The generation, for the compositor's queue to drop frames of a document gone.
  std::shared_ptr<std::atomic<uint64_t>> live_ = std::make_shared<std::atomic<uint64_t>>(0);
  bool inFlight_ = false;
  bool resumed_ = false;  // the player drew meanwhile: the next still is drawn even at the same time
  std::optional<double> wanted_;
  std::optional<double> presentedAt_;
  int presentedCount_ = 0;
  QThreadPool pool_;  // waited for on destruction
};

}  // namespace qv
