#pragma once
// The take editor's one model: the open take and its edit document, the
// transaction every change goes through, undo and redo, the debounced write of
// "edit.json" and what the views show beside the document (playhead,
// selection, progress and error sentences). The application's root view makes
// one and keeps it; views read it and change the edit only through it or the
// parts it owns (playing, blocks, layout, speech, AI media, exporting), which
// report through its signals.
//
// Every edit answers whether it was accepted. A refused one (no take open, an
// index or id that isn't there, a length too short to be a block) changes
// nothing: not the document, not undo or redo, no save and no docChanged.
//
// Threads: a QObject of the main thread; every function, signal and clock task
// runs there. Work for a take that is no longer open is dropped by comparing
// the open generation it started under.

#include "editor/EditorClock.h"
#include "editor/EditorPlayback.h"
#include "editor/EditTimeline.h"
#include "editor/EditorSelection.h"
#include "editor/TakeMedia.h"
#include "model/DocumentHistory.h"
#include "takes/EditDocument.h"
#include "takes/TakeFolders.h"

#include <QObject>
#include <QThreadPool>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace qv {

class EditorAI;
class EditorBlocks;
class EditorExport;
class EditorLayout;
class EditorSpeech;
class EditorTransport;

class EditorModel : public QObject {
  Q_OBJECT
 public:
  static constexpr std::size_t undoLimit = 100;
  static constexpr double saveDelay = 0.4;

  // Without a clock, real timers.
  explicit EditorModel(std::shared_ptr<EditorClock> clock = nullptr, QObject* parent = nullptr);
  ~EditorModel() override;

  // ---- the parts --------------------------------------------------------------
  EditorTransport& transport() { return *transport_; }
  EditorBlocks& blocks() { return *blocks_; }
  EditorLayout& layout() { return *layout_; }
  EditorSpeech& speech() { return *speech_; }
  EditorAI& ai() { return *ai_; }
  EditorExport& exports() { return *exports_; }

  // ---- what the views show --------------------------------------------------
  const std::vector<TakeSummary>& takes() const { return takes_; }
  const std::optional<TakeBundle>& take() const { return take_; }
  const std::optional<EditDocument>& doc() const { return doc_; }
  double playhead() const { return playhead_; }
  bool isPlaying() const { return isPlaying_; }
  const std::optional<EditorSelection>& selection() const { return selection_; }
  // What the editor is busy with, in the interface language.
  const std::optional<QString>& busy() const { return busy_; }
  const std::optional<QString>& errorMessage() const { return errorMessage_; }
  // Why the open take shows no picture: the sentence of its failed build while
  // nothing of it plays (it stays after the alert is dismissed); none otherwise.
  const std::optional<QString>& unplayable() const { return unplayable_; }
  double cameraAspect() const { return cameraAspect_; }
  // The take whose event log is still being read (a long take's, off the
  // main thread); nothing otherwise. No take is open meanwhile.
  const std::optional<TakeSummary>& opening() const { return opening_; }

  void setSelection(std::optional<EditorSelection> selection);
  // The error sentence was seen: it goes.
  void clearErrorMessage();

  // ---- the edit --------------------------------------------------------------
  // The transaction: applies `change` to a copy, sorts scene, zoom and caption
  // blocks by start (stable), puts the first scene at 0 and assigns the copy.
  // A copy that differs is one undo step; an equal one records nothing but
  // still saves and rebuilds. Refused without a document.
  bool edit(const std::function<void(EditDocument&)>& change);
  // Each refused when there is no step to take.
  bool undo();
  bool redo();
  bool canUndo() const { return doc_ && history_.undoCount() > 0; }
  bool canRedo() const { return doc_ && history_.redoCount() > 0; }
  std::size_t undoDepth() const { return history_.undoCount(); }
  std::size_t redoDepth() const { return history_.redoCount(); }
  // One gesture of the user's (a press, a drag, the release) is one undo step,
  // however many edits it makes on the way: a slider's drag as a typed value.
  // Beginning again closes the gesture before; undo and redo close it too.
  void beginGesture();
  void endGesture();

  // ---- takes -----------------------------------------------------------------
  // The takes of the project whose file-safe name is `project`; none when no
  // project matches.
  void reloadTakes(const QString& project);
  // Opens a take: its manifest (failing: the sentence, and the open take
  // stays), its events, its "edit.json" or, without a readable one, the default
  // document. A long event log is read, and the default document made, off
  // the main thread: the take before closes at once, `opening` names the take
  // meanwhile, and it opens when they are read (unless another was opened). An
  // unreadable "edit.json" is first moved aside under a name that says so. A
  // damaged file is told, and then nothing is written until the user edits. A
  // save still pending for the take open before is written first.
  void open(const TakeSummary& summary);
  // The takes again; a take whose folder vanished closes, and the project's
  // first take (when there is one) opens in its place.
  void showProject(const QString& project);
  // Writes the pending save now (before the take changes, and on quit).
  void flushPendingSave();

 signals:
  // The document was assigned (an edit, undo, redo, opening).
  void docChanged();
  // Anything else the views show changed.
  void stateChanged();
  // An export ended: the movie on success, nothing on failure or cancel.
  void exportEnded(std::optional<QString> movie);

 protected:
  // For the player side of the model.
  void setPlayheadValue(double seconds);
  void setPlayingValue(bool playing);
  void setErrorMessage(QString sentence);
  // The take's speech levels as the analysis publishes them.
  void setWaveformValue(std::vector<float> levels);

 private:
  friend class EditorAI;
  friend class EditorBlocks;
  friend class EditorExport;
  friend class EditorLayout;
  friend class EditorSpeech;
  friend class EditorTransport;

  struct PendingSave {
    uint64_t timer = 0;
    QString folder;
    EditDocument doc;
  };

  // The transaction of `edit`, refused (nothing assigned) when `change`
  // answers false.
  bool editIf(const std::function<bool(EditDocument&)>& change);
  // `rebuild` false: the caller rebuilds fully itself (opening a take).
  void assignDoc(std::optional<EditDocument> next, bool rebuild = true);
  // Assigns a document from the history: no step is recorded.
  void restore(EditDocument doc);
  void scheduleSave();
  void cancelPendingSave();
  void writeSave(const QString& folder, const EditDocument& doc);
  void requestRebuild(bool forceFull);
  // The take closes in the player: it stops and shows nothing.
  void closeInPlayer();
  struct OpenedFiles;
  // Reads what opening needs from the folder. Blocking; any thread.
  static OpenedFiles readOpened(const QString& folder, const TakeManifest& manifest);
  void finishOpen(const TakeSummary& summary, TakeManifest manifest, OpenedFiles files);
  // Each sets `damaged` when its file is there but can't be used (and says so).
  std::optional<EditDocument> useEditDocument(const TakeSummary& summary, const TakeBundle& bundle,
                                              TakeFileRead<EditDocument> read, bool& damaged);
  // The take's events; none when "events.json" is damaged.
  std::vector<TakeEvent> useEvents(const TakeSummary& summary, TakeFileRead<std::vector<TakeEvent>> read, bool& damaged);
  // The camera picture's width ÷ height as stored (rotation not applied),
  // read off the main thread; kept when the movie can't be read.
  void loadCameraAspect();

  // Runs `work` on the model's pool and hands its result to `apply` on the main
  // thread, unless another take was opened meanwhile.
  template <typename Result>
  void offMain(std::function<Result()> work, std::function<void(Result)> apply);
  // Like offMain, but `done` always runs (with whether the same take is still
  // open), so a progress text it owns can be taken down.
  template <typename Result>
  void offMainForTake(std::function<Result()> work, std::function<void(Result, bool sameTake)> done);
  // Busy texts of the runs under way; the newest is shown.
  int beginBusy(const QString& text);
  void endBusy(int run);

  std::shared_ptr<EditorClock> clock_;

  std::vector<TakeSummary> takes_;
  std::optional<TakeBundle> take_;
  std::optional<TakeSummary> opening_;
  std::optional<EditDocument> doc_;
  double playhead_ = 0;
  bool isPlaying_ = false;
  std::optional<EditorSelection> selection_;
  std::optional<QString> busy_;
  std::vector<std::pair<int, QString>> busyRuns_;
  int nextBusyRun_ = 0;
  std::optional<QString> errorMessage_;
  std::optional<QString> unplayable_;
  double cameraAspect_ = 16.0 / 9.0;

  DocumentHistory<EditDocument> history_{undoLimit};
  bool suppressUndo_ = false;
  enum class Gesture { none, open, recorded };  // recorded: its one step is the newest
  Gesture gesture_ = Gesture::none;
  std::optional<PendingSave> pendingSave_;
  bool saveFailing_ = false;       // the failure sentence was shown for this run of failures
  bool keepUnsaved_ = false;       // the unreadable "edit.json" couldn't be moved aside
  uint64_t generation_ = 0;

  std::unique_ptr<EditorTransport> transport_;
  std::unique_ptr<EditorBlocks> blocks_;
  std::unique_ptr<EditorLayout> layout_;
  std::unique_ptr<EditorSpeech> speech_;
  std::unique_ptr<EditorAI> ai_;
  std::unique_ptr<EditorExport> exports_;
  QThreadPool pool_;  // waited for first on destruction, so its work never outlives the model
};

template <typename Result>
void EditorModel::offMain(std::function<Result()> work, std::function<void(Result)> apply) {
  offMainForTake<Result>(std::move(work), [apply = std::move(apply)](Result result, bool sameTake) {
    if (sameTake) apply(std::move(result));
  });
}

template <typename Result>
void EditorModel::offMainForTake(std::function<Result()> work, std::function<void(Result, bool)> done) {
  const uint64_t generation = generation_;
  pool_.start([this, generation, work = std::move(work), done = std::move(done)] {
    Result result = work();
    QMetaObject::invokeMethod(
        this, [this, generation, done, result = std::move(result)] { done(result, generation == generation_); },
        Qt::QueuedConnection);
  });
}

}  // namespace qv
