#include "editor/EditorModel.h"

#include "platform/FileManagerReveal.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "takes/TakeFolders.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace qv {

QString EditorModel::exportTag(StageAspect aspect) {
  switch (aspect) {
    case StageAspect::landscape: return {};
    case StageAspect::portrait: return QStringLiteral(" 9x16");
    case StageAspect::square: return QStringLiteral(" 1x1");
    case StageAspect::standard: return QStringLiteral(" 4x3");
    case StageAspect::standardPortrait: return QStringLiteral(" 3x4");
    case StageAspect::custom: return QStringLiteral(" Custom");
  }
  return {};
}

std::optional<QString> EditorModel::exportPath(StageAspect aspect, const QString& project) const {
  if (!take_) return std::nullopt;
  const QString base = sanitizedName(takeTitle(take_->folder).value_or(QFileInfo(take_->folder).fileName()));
  return QDir(projectFolder(project)).filePath(QStringLiteral("Exports/") + base + exportTag(aspect) +
                                               QStringLiteral(".mp4"));
}

void EditorModel::exportEdit(StageAspect aspect, int64_t quality, bool burn, bool srt, const QString& project) {
  const std::optional<QString> wanted = exportPath(aspect, project);
  if (!wanted || !doc_) return;
  QDir().mkpath(QFileInfo(*wanted).absolutePath());  // a failure shows when the movie is written
  // Another take of the same name, or an earlier export of this one, keeps its
  // movie and its captions: this one takes the next free name.
  const std::optional<QString> to = freeExportPath(*wanted, exportTargets_);
  exportTargets_.append(*to);
  exportProgress_ = 0.0;
  ++runningExports_;
  emit stateChanged();

  const ExportOptions options{aspect, quality, burn, srt};
  const std::shared_ptr<std::atomic<bool>> cancel = exportCancel_;
  pool_.start([this, take = *take_, doc = *doc_, options, to = *to, cancel] {
    const auto progress = [this, cancel](double fraction) {
      QMetaObject::invokeMethod(
          this,
          [this, fraction, cancel] {
            if (cancel->load() || !exportProgress_) return;
            exportProgress_ = fraction;
            emit stateChanged();
          },
          Qt::QueuedConnection);
    };
    QString endedEarly;
    const std::optional<EditorError> error = qv::exportEdit(take, doc, options, to, progress, *cancel, &endedEarly);
    QMetaObject::invokeMethod(
        this, [this, error, to, cancel, endedEarly] { exportFinished(error, to, cancel->load(), endedEarly); },
        Qt::QueuedConnection);
  });
}

void EditorModel::removeStalePartialExports() {
  // Anything an export of this run writes is newer than now.
  const QDateTime startedAt = QDateTime::currentDateTimeUtc();
  pool_.start([startedAt] {
    for (const QString& removed : qv::removeStalePartialExports(startedAt))
      std::fprintf(stderr, "quorvane: removed the unfinished export %s\n", qPrintable(removed));
  });
}

void EditorModel::exportFinished(const std::optional<EditorError>& error, const QString& to, bool cancelled,
                                 const QString& endedEarly) {
  exportTargets_.removeOne(to);
  if (--runningExports_ == 0) exportProgress_.reset();
  if (!error) {
    lastExport_ = to;
    showLastExport();
    // The movie is there, but not all of the take is in it: the user hears which file.
    if (!endedEarly.isEmpty())
      errorMessage_ = localizedFormat(QStringLiteral("Exported “%1$@”, but it is incomplete."), {QFileInfo(to).fileName()}) +
                      u' ' + endedEarly;
  } else if (!cancelled) {
    // The reason under a general sentence is what the user can act on.
    errorMessage_ = QStringLiteral("Export failed: ") + error->description +
                    (error->underlying ? QStringLiteral(" ") + *error->underlying : QString());
  }
  emit stateChanged();
  emit exportEnded(error ? std::nullopt : std::optional<QString>(to));
}

void EditorModel::showLastExport() {
  if (!lastExport_) return;
  if (reveal_)
    reveal_(*lastExport_);
  else
    revealInFileManager(*lastExport_);
}

void EditorModel::cancelExport() {
  exportCancel_->store(true);
  exportCancel_ = std::make_shared<std::atomic<bool>>(false);
}

}  // namespace qv
