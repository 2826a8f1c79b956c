#pragma once
// The stage's picture while nothing plays: the exact frame of the open edit at
// the playhead, drawn by the editor's compositor from a composition built for
// the current document, and handed to a player surface's sink. A document
// that changes only the drawing gives the compositor its new drawing and asks
// for the frame again; any other builds a new composition in the background
// (only the newest of those waiting), and nothing is drawn meanwhile. A moved
// playhead asks for one more frame. Requests that pile up while a frame is
// drawn collapse into the newest one, and results for a document or take no
// longer shown are dropped, so every change ends on its own picture.
//
// Thread: main; the build runs on a pool thread of its own and the frames on
// the compositor's queue, whose results come back to the main thread.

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

 signals:
  // A frame reached the sink (main thread).
  void framePresented();

 private:
  void documentChanged();
  void playheadMoved();
  uint64_t nextGeneration();
  void built(uint64_t generation, std::shared_ptr<const BuiltComposition> composition,
             std::shared_ptr<EditorCompositor> compositor);
  void requestFrame();
  void frameDone(uint64_t generation, double at);

  EditorModel& model_;
  std::shared_ptr<PlayerSurface::FrameSink> sink_;
  std::optional<EditDocument> builtFor_;
  QString builtFolder_;
  std::shared_ptr<const BuiltComposition> composition_;
  std::shared_ptr<EditorCompositor> compositor_;
  double videoEnd_ = 0;
  uint64_t generation_ = 0;
  uint64_t drawnFor_ = 0;  // the generation the compositor draws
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
