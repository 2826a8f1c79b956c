#pragma once
// The take editor's one model: the open take and its edit document, the
// transaction every change goes through, undo and redo, the debounced write of
// "edit.json" and what the views show beside the document (playhead,
// selection, progress and error sentences). The application's root view makes
// one and keeps it; views read it and change the edit only through it.
//
// Threads: a QObject of the main thread; every function, signal and clock task
// runs there. Work for a take that is no longer open is dropped by comparing
// the open generation it started under.

#include "editor/AIReference.h"
#include "editor/CaptionBuilder.h"
#include "editor/EditExporter.h"
#include "editor/EditorClock.h"
#include "editor/EditorPlayback.h"
#include "editor/EditTimeline.h"
#include "editor/EditorSelection.h"
#include "editor/TakeMedia.h"
#include "takes/EditDocument.h"
#include "pelmora/PelmoraRecords.h"
#include "takes/TakeFolders.h"

#include <QObject>
#include <QThreadPool>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qv {

class EditorPlayer;
class PelmoraClient;

class EditorModel : public QObject {
  Q_OBJECT
 public:
  static constexpr std::size_t undoLimit = 100;
  static constexpr double saveDelay = 0.4;

  // Without a clock, real timers; without a playback, nothing plays.
  explicit EditorModel(std::shared_ptr<EditorClock> clock = nullptr, QObject* parent = nullptr);
  ~EditorModel() override;

  void setPlayback(EditorPlayback* playback) { playback_ = playback; }
  // Whether anything can play: a playback is attached.
  bool canPlay() const { return playback_ != nullptr; }
  // Plays through `player` (the caller keeps it alive as long as the model):
  // its 1/30 s reports move the playhead (main thread), and a failed full
  // rebuild shows the builder's sentence. The views draw its frames by
  // attaching a frame sink to it (EditorPlayer::setFrameSink).
  void attachPlayer(EditorPlayer* player);
  EditorPlayer* player() const { return player_; }

  // ---- what the views show --------------------------------------------------
  const std::vector<TakeSummary>& takes() const { return takes_; }
  const std::optional<TakeBundle>& take() const { return take_; }
  const std::optional<EditDocument>& doc() const { return doc_; }
  double playhead() const { return playhead_; }
  bool isPlaying() const { return isPlaying_; }
  const std::optional<EditorSelection>& selection() const { return selection_; }
  const std::vector<float>& waveform() const { return waveform_; }
  // What the editor is busy with, in the interface language.
  const std::optional<QString>& busy() const { return busy_; }
  const std::optional<double>& exportProgress() const { return exportProgress_; }
  const std::optional<QString>& errorMessage() const { return errorMessage_; }
  // Why the open take shows no picture: the sentence of its failed build while
  // nothing of it plays (it stays after the alert is dismissed); none otherwise.
  const std::optional<QString>& unplayable() const { return unplayable_; }
  const std::optional<QString>& lastExport() const { return lastExport_; }
  double cameraAspect() const { return cameraAspect_; }
  const std::optional<QString>& aiBusy() const { return aiBusy_; }
  const std::vector<QString>& generated() const { return generated_; }
  const std::optional<double>& lastAICost() const { return lastAICost_; }
  // Counts the takes opened so far; work started for one take checks it.
  uint64_t openGeneration() const { return generation_; }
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
  // still saves and rebuilds. Nothing without a document.
  void edit(const std::function<void(EditDocument&)>& change);
  void undo();
  void redo();
  bool canUndo() const { return doc_ && !undoStack_.empty(); }
  bool canRedo() const { return doc_ && !redoStack_.empty(); }
  std::size_t undoDepth() const { return undoStack_.size(); }
  std::size_t redoDepth() const { return redoStack_.size(); }
  // One gesture of the user's (a press, a drag, the release) is one undo step,
  // however many edits it makes on the way: a slider's drag as a typed value.
  // Beginning again closes the gesture before; undo and redo close it too.
  void beginGesture();
  void endGesture();

  // ---- playing ---------------------------------------------------------------
  // Pauses a running player; otherwise plays from the playhead, or from the
  // start when the playhead is within 0.05 s of the edited end.
  void togglePlay();
  // The playhead to `takeSeconds` within the take, the player to its edited time.
  void seek(double takeSeconds);
  // The player's periodic report (main thread): its edited time and whether it runs.
  void playerReached(double editedSeconds, bool running);

  // ---- layout (EditorModelLayout.cpp) ----------------------------------------
  // A scene block's layout: its own params, else the take layout (also for an
  // index outside the list); the defaults without a document.
  LayoutParams layoutParams(int scene) const;
  // Per scene: the change lands on the block's effective layout, which then
  // becomes its own (it stops following the take layout). Another index
  // changes nothing. Each commits once, unchanged values too.
  void updateLayout(int scene, const std::function<void(LayoutParams&)>& change);
  // A corner always clears the camera shift, so the camera lands in it.
  void setCameraCorner(CameraCorner corner, int scene);
  enum class ShiftTarget { camera, screen };
  void setShift(Point shift, ShiftTarget target, int scene);
  void resetShift(int scene, ShiftTarget target);
  void resetPositions(int scene);
  // Every block gets block `scene`'s effective layout as its own, and the take
  // layout becomes it too: one step.
  void useLayoutInAllScenes(int scene);
  // Take-wide: the take layout and the own params of the blocks that have
  // them; blocks without follow the take layout anyway.
  void updateLayoutEverywhere(const std::function<void(LayoutParams&)>& change);
  void setCameraCorner(CameraCorner corner);
  void setPaddingY(double padding);

  // ---- blocks (EditorModelBlocks.cpp) -----------------------------------------
  // The scene block under take time t: the last starting by t + 0.0001 s, else
  // the first; -1 without blocks.
  int sceneIndexAt(double t) const;
  // An audio file becomes a clip at `at` (the playhead when absent); a picture
  // or video an overlay, 40 % of the frame wide in its middle, added to the
  // scene under that time (or to every scene without blocks).
  void addMedia(const QString& path, std::optional<double> at, double volume);
  // Moves a generated file to the trash (failing quietly), drops the clips
  // playing it and lists the folder again.
  void deleteGenerated(const QString& path);
  void setVolume(double volume, QUuid clip);
  void updateAudioClip(QUuid clip, const std::function<void(AudioClip&)>& change);
  void removeAudioClip(QUuid clip);
  // Splits the block under the playhead there, when more than 0.2 s stays on
  // each side; selects the new block.
  void splitScene();
  // The base layout of the selected scene block, else of the one under the playhead.
  void setScene(StageScene scene);
  // A following zoom of up to 3 s at the playhead, aimed at the smoothed
  // pointer there; only when it would last more than 0.3 s. Selects it.
  void addZoom();
  // Trims block `scene`'s head or tail to t through its cuts and selects it; a
  // playhead left inside a new cut moves to the first kept instant after it
  // (the player is not moved).
  void trimScene(int scene, TrimEdge edge, double t);
  // A manual cut between a and b (either order) when more than 0.05 s apart; selected.
  void addCut(double a, double b);
  // Removes the selected block (never the first scene) and clears the selection.
  void deleteSelection();

  // ---- exporting (EditorModelExport.cpp) ---------------------------------------
  // Exports the open take with its edit to "<take> <aspect tag>.mp4" in the
  // project's "Exports" folder (made when missing), on a worker. Main thread:
  // `exportProgress` goes from 0 towards 1 (about every 0.2 s), then back to
  // none; on success `lastExport` is the movie and the file manager shows it;
  // on failure `errorMessage` is "Export failed: " and the reason. A cancelled
  // export reports nothing. A finished export of a take whose screen, camera
  // or microphone recording ends early (a file cut short) says which, and
  // where, in `errorMessage`. Nothing already there is replaced: when the name
  // is taken (by a movie, its ".srt" or a running export) a number is added
  // ("Take 1 2.mp4"); ".srt" of the same name beside it when `srt` and
  // captions are set.
  void exportEdit(StageAspect aspect, int64_t quality, bool burn, bool srt, const QString& project);
  // Removes, on a worker, what exports cut short in an earlier run left (see
  // removeStalePartialExports); never an export of this run.
  void removeStalePartialExports();
  // Stops every running export; each leaves the folder as it was (its
  // unfinished movie removed).
  void cancelExport();
  // Shows `lastExport` in the file manager (through the revealer when set).
  void showLastExport();
  bool isExporting() const { return runningExports_ > 0; }
  // The movie an export of the open take would write; nothing without a take.
  std::optional<QString> exportPath(StageAspect aspect, const QString& project) const;
  // "" for 16:9, else a space and the shape ("9x16", "Custom").
  static QString exportTag(StageAspect aspect);
  // How a finished export is shown (the file manager by default; tests watch
  // it). Main thread.
  void setRevealer(std::function<void(const QString& file)> reveal) { reveal_ = std::move(reveal); }

  // ---- speech (EditorModelSpeech.cpp) -------------------------------------------
  static constexpr double levelsPerSecond = 50;
  // Quiet stretches (levels below 0.3 for at least 0.7 s) become silence cuts,
  // 0.15 s of quiet left at each side; they replace the earlier silence cuts.
  void cutSilences();
  void removeSilenceCuts();
  // Recognises the take's speech on a worker; when it ends, still on the same
  // take, the captions are rebuilt from the words (fillers left out) and, with
  // `cutFillers`, the filler cuts replaced: one undo step.
  void transcribe(bool cutFillers);
  // On: renders "mic-clean.caf" unless it exists, then switches to it; off:
  // switches back at once and keeps the file.
  void setCleanVoice(bool on);
  // The open take's waveform: its microphone's levels, 50 a second (main
  // thread, when read); empty when the take has no readable microphone.
  void loadWaveform();

  // ---- takes -----------------------------------------------------------------
  // The takes of the project whose file-safe name is `project`; none when no
  // project matches.
  void reloadTakes(const QString& project);
  // Opens a take: its manifest (failing: the sentence, and the open take
  // stays), its events, its "edit.json" or, without a readable one, the default
  // document. A long event log is read, and the default document made, off
  // the main thread: the take before closes at once, `opening` names the take
  // meanwhile, and it opens when they are read (unless another was opened). An unreadable "edit.json" is first moved aside under a name that
  // says so. A damaged file is told, and then nothing is written until the
  // user edits. A save still pending for the take open before is written first.
  void open(const TakeSummary& summary);
  // The takes again; a take whose folder vanished closes, and the project's
  // first take (when there is one) opens in its place.
  void showProject(const QString& project);
  // The camera picture's width ÷ height as stored (rotation not applied),
  // read off the main thread; kept when the movie can't be read.
  void loadCameraAspect();
  // The key colour from the camera picture at the playhead (upright), stored
  // in the document's chroma settings as one edit.
  void sampleChromaKeyAtPlayhead();
  // Writes the pending save now (before the take changes, and on quit).
  void flushPendingSave();
  // The open take's "Generated" folder (not created), or nothing.
  std::optional<QString> generatedFolder() const;
  // Lists it newest first by creation date, undated last, no hidden names.
  void reloadGenerated();

  // ---- AI media (EditorModelAI.cpp) --------------------------------------------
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
  struct PendingSave {
    uint64_t timer = 0;
    QString folder;
    EditDocument doc;
  };

  // `rebuild` false: the caller rebuilds fully itself (opening a take).
  void assignDoc(std::optional<EditDocument> next, bool rebuild = true);
  void scheduleSave();
  void cancelPendingSave();
  void writeSave(const QString& folder, const EditDocument& doc);
  void requestRebuild(bool forceFull);
  void stepHistory(std::vector<EditDocument>& from, std::vector<EditDocument>& to);
  struct OpenedFiles;
  // Reads what opening needs from the folder. Blocking; any thread.
  static OpenedFiles readOpened(const QString& folder, const TakeManifest& manifest);
  void finishOpen(const TakeSummary& summary, TakeManifest manifest, OpenedFiles files);
  // Each sets `damaged` when its file is there but can't be used (and says so).
  std::optional<EditDocument> useEditDocument(const TakeSummary& summary, const TakeBundle& bundle,
                                              TakeFileRead<EditDocument> read, bool& damaged);
  // The take's events; none when "events.json" is damaged.
  std::vector<TakeEvent> useEvents(const TakeSummary& summary, TakeFileRead<std::vector<TakeEvent>> read, bool& damaged);

  // Runs `work` on the model's pool and hands its result to `apply` on the main
  // thread, unless another take was opened meanwhile.
  template <typename Result>
  void offMain(std::function<Result()> work, std::function<void(Result)> apply);

  // `endedEarly`: the sentence naming a source movie that ended before the
  // take did (told after a finished export); empty when none did.
  void exportFinished(const std::optional<EditorError>& error, const QString& to, bool cancelled,
                      const QString& endedEarly);

  // Like offMain, but `done` always runs (with whether the same take is still
  // open), so a progress text it owns can be taken down.
  template <typename Result>
  void offMainForTake(std::function<Result()> work, std::function<void(Result, bool sameTake)> done);
  // Busy texts of the runs under way; the newest is shown.
  int beginBusy(const QString& text);
  void endBusy(int run);
  void applyWords(const std::vector<CaptionWord>& words, bool cutFillers);

  std::shared_ptr<EditorClock> clock_;
  EditorPlayback* playback_ = nullptr;
  EditorPlayer* player_ = nullptr;
  std::function<void(const QString&)> reveal_;
  std::shared_ptr<std::atomic<bool>> exportCancel_ = std::make_shared<std::atomic<bool>>(false);
  int runningExports_ = 0;
  QStringList exportTargets_;  // the movies running exports write

  std::vector<TakeSummary> takes_;
  std::optional<TakeBundle> take_;
  std::optional<TakeSummary> opening_;
  std::optional<EditDocument> doc_;
  double playhead_ = 0;
  bool isPlaying_ = false;
  std::optional<EditorSelection> selection_;
  std::vector<float> waveform_;
  std::optional<QString> busy_;
  std::vector<std::pair<int, QString>> busyRuns_;
  int nextBusyRun_ = 0;
  std::optional<QString> waveformError_;  // why the open take has no waveform
  std::shared_ptr<std::atomic<bool>> speechStop_ = std::make_shared<std::atomic<bool>>(false);
  std::optional<double> exportProgress_;
  std::optional<QString> errorMessage_;
  std::optional<QString> unplayable_;
  std::optional<QString> lastExport_;
  double cameraAspect_ = 16.0 / 9.0;
  std::optional<QString> aiBusy_;
  std::vector<QString> generated_;
  std::optional<double> lastAICost_;

  std::vector<EditDocument> undoStack_;
  std::vector<EditDocument> redoStack_;
  bool suppressUndo_ = false;
  enum class Gesture { none, open, recorded };  // recorded: its one step is on the stack
  Gesture gesture_ = Gesture::none;
  std::optional<PendingSave> pendingSave_;
  bool saveFailing_ = false;       // the failure sentence was shown for this run of failures
  bool keepUnsaved_ = false;       // the unreadable "edit.json" couldn't be moved aside
  uint64_t generation_ = 0;
  QThreadPool pool_;  // waited for first on destruction, so its work never outlives the model
};

}  // namespace qv
