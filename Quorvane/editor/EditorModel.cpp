/*
 * Carries each change of the edit document along one path: a copy is changed and put in order,
 * then assigned, which records the undo step, tells the views, schedules the save and asks the
 * player to rebuild. Undo, redo and opening a take use the same assignment with recording switched
 * off. Opening reads the take's files at once or on a worker, and both ways end in finishOpen.
 * Work on the pool carries the generation it started under, so raising that number makes late
 * results for an earlier take fall away.
 */
#include "editor/EditorModel.h"

#include "editor/EditorAI.h"
#include "editor/EditorBlocks.h"
#include "editor/EditorExport.h"
#include "editor/EditorLayout.h"
#include "editor/EditorSpeech.h"
#include "editor/EditorTransport.h"
#include "media/VideoFileReader.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "takes/TakeFiles.h"
#include "takes/TakeEvent.h"
#include "takes/TakeManifest.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace qv {

namespace {

// Stable, so blocks with the same start keep the order they had in the list.
template <typename Block> void sortByStart(std::vector<Block>& blocks) {
  std::stable_sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) { return a.start < b.start; });
}

}  // namespace

namespace {

// The same clips at the same places, whatever their volumes.
bool sameClipsButVolumes(const std::optional<std::vector<AudioClip>>& a, const std::optional<std::vector<AudioClip>>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  // The clip on the left is taken by value so its volume can be overwritten before comparing.
  // Lists of different lengths are unequal.
  return std::equal(a->begin(), a->end(), b->begin(), b->end(), [](AudioClip x, const AudioClip& y) {
    x.volume = y.volume;
    return x == y;
  });
}

}  // namespace

// Compares from the most far-reaching kind down and answers with the first that fits. A changed
// cut gives composition even if volumes changed too; a moved zoom alone gives drawing.
RebuildKind rebuildKindFor(const EditDocument& from, const EditDocument& to) {
  if (from.cuts != to.cuts || from.cleanVoice != to.cleanVoice || !sameClipsButVolumes(from.audioClips, to.audioClips) ||
      from.settings.aspect != to.settings.aspect || from.settings.quality != to.settings.quality ||
      from.settings.outputSize() != to.settings.outputSize())
    return RebuildKind::composition;
  // Clips that still differ here differ in volume only, as the test above has caught every other
  // difference.
  if (from.audioClips != to.audioClips || from.micVolume != to.micVolume || from.systemVolume != to.systemVolume)
    return RebuildKind::sound;
  return RebuildKind::drawing;
}

// The parts are built before pool_, which is declared after them, so a part's constructor must not
// start work on the pool.
EditorModel::EditorModel(std::shared_ptr<EditorClock> clock, QObject* parent)
    : QObject(parent),
      clock_(clock ? std::move(clock) : std::make_shared<TimedEditorClock>()),
      transport_(std::make_unique<EditorTransport>(*this)),
      blocks_(std::make_unique<EditorBlocks>(*this)),
      layout_(std::make_unique<EditorLayout>(*this)),
      speech_(std::make_unique<EditorSpeech>(*this)),
      ai_(std::make_unique<EditorAI>(*this)),
      exports_(std::make_unique<EditorExport>(*this)) {}

// Exports and speech are told to stop first, so the wait for the pool is not for their full run.
// The pending save is written last, while the clock and the document's copy still exist.
EditorModel::~EditorModel() {
  exports_->cancelExport();
  speech_->stop();
  pool_.waitForDone();
  flushPendingSave();
}

void EditorModel::setSelection(std::optional<EditorSelection> selection) {
  if (selection == selection_) return;
  selection_ = std::move(selection);
  emit stateChanged();
}

void EditorModel::clearErrorMessage() {
  if (!errorMessage_) return;
  errorMessage_.reset();
  emit stateChanged();
}

void EditorModel::setPlayheadValue(double seconds) {
  playhead_ = seconds;
  emit stateChanged();
}

void EditorModel::setPlayingValue(bool playing) {
  isPlaying_ = playing;
  emit stateChanged();
}

void EditorModel::setWaveformValue(std::vector<float> levels) { speech_->setLevels(std::move(levels)); }

void EditorModel::setErrorMessage(QString sentence) {
  errorMessage_ = std::move(sentence);
  emit stateChanged();
}

// ---- the edit ------------------------------------------------------------------

bool EditorModel::edit(const std::function<void(EditDocument&)>& change) {
  return editIf([&](EditDocument& d) {
    change(d);
    return true;
  });
}

// Works on a copy, so a change that answers false may already have altered it without harm.
// Sorting can move blocks, so an index held from before the edit may name another block
// afterwards.
bool EditorModel::editIf(const std::function<bool(EditDocument&)>& change) {
  if (!doc_) return false;
  EditDocument copy = *doc_;
  if (!change(copy)) return false;
  sortByStart(copy.scenes);
  // Must follow the sort, so that the earliest block is the one moved: starts 5 and 2 become 2 and
  // 5, then 0 and 5.
  if (!copy.scenes.empty()) copy.scenes.front().start = 0;
  sortByStart(copy.zooms);
  sortByStart(copy.captions);
  assignDoc(std::move(copy));
  return true;
}

bool EditorModel::undo() {
  // Closed before stepping back, or the next edit of an open gesture would amend a step instead of
  // recording its own.
  endGesture();
  if (!doc_ || !history_.nextUndo()) return false;
  restore(history_.undo()->before);
  return true;
}

bool EditorModel::redo() {
  endGesture();
  if (!doc_ || !history_.nextRedo()) return false;
  restore(history_.redo()->after);
  return true;
}

// The first edit that changes something records the step, later ones only move its end. A drag
// through 0.1, 0.2 and 0.3 leaves one step ending at 0.3, and undo returns to the value before the
// drag.
void EditorModel::beginGesture() { gesture_ = Gesture::open; }
void EditorModel::endGesture() { gesture_ = Gesture::none; }

// Only the recording is held back; the restored document is still saved and rebuilt like an edit.
void EditorModel::restore(EditDocument doc) {
  suppressUndo_ = true;
  assignDoc(std::move(doc));
  suppressUndo_ = false;
}

// Every assignment of the document passes here: the undo step, the debounced
// save and the player's rebuild.
void EditorModel::assignDoc(std::optional<EditDocument> next, bool rebuild) {
  std::optional<EditDocument> old = std::move(doc_);
  doc_ = std::move(next);
  // Needs a document on both sides, so opening the first take or closing one is never an undo
  // step.
  const bool changed = doc_ && old && *old != *doc_;
  if (changed && !suppressUndo_) {
    // A gesture's later edits move the end of its one step along.
    if (gesture_ == Gesture::recorded) {
      history_.amendLatest(*doc_);
    } else {
      history_.record({}, *old, *doc_);
      if (gesture_ == Gesture::open) gesture_ = Gesture::recorded;
    }
  }
  // After the step is recorded: views re-read the stacks with the document.
  emit docChanged();
  if (!doc_ || !take_) return;
  scheduleSave();
  // Without an earlier document there is nothing to rebuild from here; opening a take asks for its
  // full build itself.
  if (old && rebuild) requestRebuild(false);
}

void EditorModel::requestRebuild(bool forceFull) {
  EditorPlayback* playback = transport_->playback();
  if (!playback || !take_ || !doc_) return;
  const std::optional<EditDocument> built = playback->builtFrom();
  // Compared with the document the player was last built from, not with the previous edit. If a
  // cut is not yet in that build when a zoom changes, the second request still asks for
  // composition.
  const RebuildKind kind = forceFull || !built ? RebuildKind::composition : rebuildKindFor(*built, *doc_);
  playback->rebuild(*take_, *doc_, kind);
}

void EditorModel::closeInPlayer() {
  if (EditorPlayback* playback = transport_->playback()) {
    playback->pause();
    playback->clear();
  }
}

// ---- saving ----------------------------------------------------------------------

void EditorModel::scheduleSave() {
  // Each assignment restarts the wait: edits at 0, 0.3 and 0.5 s lead to one write at 0.9 s.
  cancelPendingSave();
  if (keepUnsaved_) return;
  // Holds its own folder and document, so the write does not depend on which take is open when it
  // comes due.
  PendingSave save{0, take_->folder, *doc_};
  save.timer = clock_->after(saveDelay, [this] {
    if (!pendingSave_) return;
    // Taken out before writing, so a flush cannot write the same save a second time.
    const PendingSave due = std::move(*pendingSave_);
    pendingSave_.reset();
    writeSave(due.folder, due.doc);
  });
  pendingSave_ = std::move(save);
}

void EditorModel::cancelPendingSave() {
  if (pendingSave_) clock_->cancel(pendingSave_->timer);
  pendingSave_.reset();
}

void EditorModel::flushPendingSave() {
  if (!pendingSave_) return;
  const PendingSave due = std::move(*pendingSave_);
  pendingSave_.reset();
  clock_->cancel(due.timer);
  writeSave(due.folder, due.doc);
}

// A failure is shown once per run of failures; the next change tries again.
void EditorModel::writeSave(const QString& folder, const EditDocument& doc) {
  const std::optional<AppError> failed = writeTakeEdit(folder, doc);
  if (!failed) {
    saveFailing_ = false;
    return;
  }
  if (saveFailing_) return;
  saveFailing_ = true;
  setErrorMessage(QStringLiteral("Couldn't save the edits: ") + failed->description);
}

// ---- takes -------------------------------------------------------------------------

void EditorModel::reloadTakes(const QString& project) {
  const QString wanted = sanitizedName(project);
  takes_.clear();
  for (const ProjectSummary& listed : listProjects()) {
    if (listed.name != wanted) continue;
    takes_ = listed.takes;
    break;
  }
  emit stateChanged();
}

// What opening reads from the take's folder.
struct EditorModel::OpenedFiles {
  TakeFileRead<std::vector<TakeEvent>> events;
  TakeFileRead<EditDocument> edit;
  std::optional<EditDocument> recorded;  // the default document, made when the edit can't be used
};

// Touches no member of the model, which lets it run on a worker. The default document is made
// whenever the edit gave no value, missing or unreadable, and from no events when the log gave
// none.
EditorModel::OpenedFiles EditorModel::readOpened(const QString& folder, const TakeManifest& manifest) {
  OpenedFiles files{loadTakeEvents(folder), loadTakeEdit(folder), std::nullopt};
  if (!files.edit.value)
    files.recorded = EditDocument::makeDefault(manifest, files.events.value.value_or(std::vector<TakeEvent>{}));
  return files;
}

std::optional<EditDocument> EditorModel::useEditDocument(const TakeSummary& summary, const TakeBundle& bundle,
                                                         TakeFileRead<EditDocument> read, bool& damaged) {
  // A missing file is no damage: it gives nothing back and the caller takes the default document.
  // Only a file that is there but unreadable goes on below.
  if (read.value || read.missing) return std::move(read.value);
  damaged = true;
  // Never write over edits we can't read (a newer version's, or one bad
  // value): they go aside first, and without that nothing is saved over them.
  const std::variant<QString, AppError> aside = keepTakeEditAside(bundle.folder);
  const QString problem = read.problem.value_or(QString());
  if (const auto* kept = std::get_if<QString>(&aside)) {
    setErrorMessage(localizedFormat(
        QStringLiteral("The edits of %1$@ couldn't be read, so it opened as recorded; they were kept as “%2$@”. %3$@"),
        {summary.name, QFileInfo(*kept).fileName(), problem}));
  } else {
    // Makes scheduleSave return without a save for as long as this take is open; the next open
    // clears it.
    keepUnsaved_ = true;
    setErrorMessage(localizedFormat(
        QStringLiteral("The edits of %1$@ couldn't be read or kept aside (%2$@), so changes to it won't be saved. %3$@"),
        {summary.name, std::get<AppError>(aside).description, problem}));
  }
  return std::nullopt;
}

std::vector<TakeEvent> EditorModel::useEvents(const TakeSummary& summary, TakeFileRead<std::vector<TakeEvent>> read,
                                              bool& damaged) {
  // Keeps a damage already noted by the caller instead of overwriting it.
  damaged = damaged || read.problem.has_value();
  if (read.problem)
    setErrorMessage(localizedFormat(QStringLiteral("The event log of %1$@ is damaged, so what it recorded (scenes, "
                                                   "zooms, the pointer) is left out; nothing is saved until you edit. %2$@"),
                                    {summary.name, *read.problem}));
  return std::move(read.value).value_or(std::vector<TakeEvent>{});
}

namespace {

// An event log this long takes more than a frame to decode (about 30 events a
// second of take): it is read off the main thread.
constexpr qint64 readAtOnceBelow = 512 * 1024;

}  // namespace

void EditorModel::open(const TakeSummary& summary) {
  const QString folder = summary.folder;
  // Read before anything of the open take is touched, so a failure can return with that take
  // intact.
  TakeFileRead<TakeManifest> manifest = loadTakeManifest(folder);
  if (!manifest.value) {
    const QString why = manifest.problem.value_or(localizedFormat(QStringLiteral("“%1$@” is missing."), {kTakeManifestFile}));
    setErrorMessage(localizedFormat(QStringLiteral("Couldn't open %1$@: %2$@"), {summary.name, why}));
    return;
  }
  // The movies are measured while the take's log is read: its builds need both.
  measureTakeMoviesAhead(folder);
  // The take open so far keeps its last edit.
  flushPendingSave();
  // Raised before any work for the new take starts, since that work remembers the number. It also
  // drops the result of another take's log still being read.
  ++generation_;
  speech_->takeGoes();
  keepUnsaved_ = false;
  opening_.reset();
  unplayable_.reset();
  // The limit is 524288 bytes; a missing log has size 0 and is read at once.
  if (QFileInfo(takeFilePath(folder, kTakeEventsFile)).size() < readAtOnceBelow) {
    OpenedFiles files = readOpened(folder, *manifest.value);
    return finishOpen(summary, std::move(*manifest.value), std::move(files));
  }

  // The take before closes while this one is read.
  closeInPlayer();
  isPlaying_ = false;
  take_.reset();
  opening_ = summary;
  selection_.reset();
  assignDoc(std::nullopt);
  emit stateChanged();
  const TakeManifest read = *manifest.value;
  // The files travel by shared pointer because offMainForTake copies the result when it hands it
  // over.
  offMain<std::shared_ptr<OpenedFiles>>(
      [folder, read] { return std::make_shared<OpenedFiles>(readOpened(folder, read)); },
      [this, summary, read](std::shared_ptr<OpenedFiles> files) {
        opening_.reset();
        finishOpen(summary, read, std::move(*files));
      });
}

void EditorModel::finishOpen(const TakeSummary& summary, TakeManifest manifest, OpenedFiles files) {
  // What a damaged file said stays on screen, and nothing is written over the
  // take's files until the user changes something.
  bool damaged = false;
  const QString folder = summary.folder;
  TakeBundle bundle{folder, std::move(manifest), useEvents(summary, std::move(files.events), damaged)};
  // Set before the document is assigned: assignDoc saves into this take's folder, and listeners to
  // docChanged find the matching take.
  take_ = bundle;

  std::optional<EditDocument> doc = useEditDocument(summary, bundle, std::move(files.edit), damaged);
  if (!doc) doc = std::move(files.recorded);
  suppressUndo_ = true;
  // Assigning also schedules a save, so an undamaged take has its "edit.json" written shortly
  // after opening even without an edit. For a damaged one that save is cancelled below.
  assignDoc(std::move(doc), false);
  suppressUndo_ = false;
  if (damaged) cancelPendingSave();
  // Steps left from the take before would let undo put its document into this one.
  history_.clear();
  gesture_ = Gesture::none;
  selection_.reset();
  playhead_ = 0;
  speech_->waveform_.clear();
  speech_->loadWaveform();
  // Forced full, as comparing with the former take's build could find equal cuts and settings and
  // ask for drawing only.
  requestRebuild(true);
  loadCameraAspect();
  ai_->reloadGenerated();
  emit stateChanged();
}

void EditorModel::showProject(const QString& project) {
  reloadTakes(project);
  // A take whose folder still exists stays open, even when it belongs to another project than the
  // one listed.
  if (!take_ || QFileInfo::exists(take_->folder)) return;
  cancelPendingSave();  // its folder is gone: nothing to write into
  closeInPlayer();
  // Results still under way for the vanished take are dropped from here on, even if no other take
  // opens.
  ++generation_;
  speech_->takeGoes();
  take_.reset();
  unplayable_.reset();
  assignDoc(std::nullopt);
  selection_.reset();
  emit stateChanged();
  if (!takes_.empty()) open(takes_.front());
}

void EditorModel::loadCameraAspect() {
  if (!take_) return;
  const QString movie = takeMoviePath(take_->folder, TakeMovie::camera);
  offMain<std::optional<double>>(
      [movie]() -> std::optional<double> {
        // The movie's index is read once: by measuring it, which opening the take began.
        awaitMovieMeasured(movie);
        VideoFileReader reader;
        reader.setSharesDemuxer(true);
        if (!reader.open(movie)) return std::nullopt;
        const Size size = reader.frameSize();
        // Without a usable height there is no ratio, and the aspect known so far stays.
        if (!(size.height > 0)) return std::nullopt;
        return size.width / size.height;
      },
      [this](std::optional<double> aspect) {
        if (!aspect) return;
        cameraAspect_ = *aspect;
        emit stateChanged();
      });
}

int EditorModel::beginBusy(const QString& text) {
  const int run = nextBusyRun_++;
  const QString shown = localized(text);
  busyRuns_.emplace_back(run, shown);
  busy_ = shown;
  emit stateChanged();
  return run;
}

// Runs may end in any order. With run 0 and then run 1 under way, ending 1 shows the text of 0
// again, while ending 0 first leaves the text of 1 up.
void EditorModel::endBusy(int run) {
  std::erase_if(busyRuns_, [run](const auto& r) { return r.first == run; });
  busy_ = busyRuns_.empty() ? std::nullopt : std::optional<QString>(busyRuns_.back().second);
  emit stateChanged();
}

}  // namespace qv
