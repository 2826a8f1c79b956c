#pragma once
// The editor model's exporting: movies of the open take with its edit,
// written on the model's pool into the project's "Exports" folder, their
// progress and how a finished one is shown. Ends are told through the model's
// stateChanged and exportEnded.
//
// Threads: main thread, as its model.

#include "editor/EditExporter.h"
#include "editor/EditorError.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace qv {

class EditorModel;

class EditorExport {
 public:
  explicit EditorExport(EditorModel& model) : model_(model) {}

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
  // captions are set. Refused without a take.
  bool exportEdit(StageAspect aspect, int64_t quality, bool burn, bool srt, const QString& project);
  // Removes, on a worker, what exports cut short in an earlier run left (see
  // removeStalePartialExports); never an export of this run.
  void removeStalePartialExports();
  // Stops every running export; each leaves the folder as it was (its
  // unfinished movie removed).
  void cancelExport();
  // Shows `lastExport` in the file manager (through the revealer when set).
  void showLastExport();
  bool isExporting() const { return running_ > 0; }
  const std::optional<double>& exportProgress() const { return progress_; }
  const std::optional<QString>& lastExport() const { return lastExport_; }
  // The movie an export of the open take would write; nothing without a take.
  std::optional<QString> exportPath(StageAspect aspect, const QString& project) const;
  // "" for 16:9, else a space and the shape ("9x16", "Custom").
  static QString exportTag(StageAspect aspect);
  // How a finished export is shown (the file manager by default; tests watch
  // it). Main thread.
  void setRevealer(std::function<void(const QString& file)> reveal) { reveal_ = std::move(reveal); }

 private:
  // `endedEarly`: the sentence naming a source movie that ended before the
  // take did (told after a finished export); empty when none did.
  void finished(const std::optional<EditorError>& error, const QString& to, bool cancelled, const QString& endedEarly);

  EditorModel& model_;
  std::function<void(const QString&)> reveal_;
  std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
  int running_ = 0;
  QStringList targets_;  // the movies running exports write
  std::optional<double> progress_;
  std::optional<QString> lastExport_;
};

}  // namespace qv
