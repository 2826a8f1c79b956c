#include "editor/EditorExport.h"

#include "editor/EditorModel.h"

#include "platform/FileManagerReveal.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "takes/TakeFolders.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace qv {

QString EditorExport::exportTag(StageAspect aspect) {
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

std::optional<QString> EditorExport::exportPath(StageAspect aspect, const QString& project) const {
  const auto& take = model_.take();
  if (!take) return std::nullopt;
  const QString base = sanitizedName(takeTitle(take->folder).value_or(QFileInfo(take->folder).fileName()));
  return QDir(projectFolder(project)).filePath(QStringLiteral("Exports/") + base + exportTag(aspect) +
                                               QStringLiteral(".mp4"));
}

bool EditorExport::exportEdit(StageAspect aspect, int64_t quality, bool burn, bool srt, const QString& project) {
  const std::optional<QString> wanted = exportPath(aspect, project);
  if (!wanted || !model_.doc()) return false;
  QDir().mkpath(QFileInfo(*wanted).absolutePath());  // a failure shows when the movie is written
  // Another take of the same name, or an earlier export of this one, keeps its
  // movie and its captions: this one takes the next free name.
  const std::optional<QString> to = freeExportPath(*wanted, targets_);
  targets_.append(*to);
  progress_ = 0.0;
  ++running_;
  emit model_.stateChanged();

  const ExportOptions options{aspect, quality, burn, srt};
  const std::shared_ptr<std::atomic<bool>> cancel = cancel_;
  model_.pool_.start([this, take = *model_.take(), doc = *model_.doc(), options, to = *to, cancel] {
    const auto progress = [this, cancel](double fraction) {
      QMetaObject::invokeMethod(
          &model_,
          [this, fraction, cancel] {
            if (cancel->load() || !progress_) return;
            progress_ = fraction;
            emit model_.stateChanged();
          },
          Qt::QueuedConnection);
    };
    QString endedEarly;
    const std::optional<EditorError> error = qv::exportEdit(take, doc, options, to, progress, *cancel, &endedEarly);
    QMetaObject::invokeMethod(
        &model_, [this, error, to, cancel, endedEarly] { finished(error, to, cancel->load(), endedEarly); },
        Qt::QueuedConnection);
  });
  return true;
}

void EditorExport::removeStalePartialExports() {
  // Anything an export of this run writes is newer than now.
  const QDateTime startedAt = QDateTime::currentDateTimeUtc();
  model_.pool_.start([startedAt] {
    for (const QString& removed : qv::removeStalePartialExports(startedAt))
      std::fprintf(stderr, "quorvane: removed the unfinished export %s\n", qPrintable(removed));
  });
}

void EditorExport::finished(const std::optional<EditorError>& error, const QString& to, bool cancelled,
                            const QString& endedEarly) {
  targets_.removeOne(to);
  if (--running_ == 0) progress_.reset();
  if (!error) {
    lastExport_ = to;
    showLastExport();
    // The movie is there, but not all of the take is in it: the user hears which file.
    if (!endedEarly.isEmpty())
      model_.errorMessage_ = localizedFormat(QStringLiteral("Exported “%1$@”, but it is incomplete."), {QFileInfo(to).fileName()}) +
                      u' ' + endedEarly;
  } else if (!cancelled) {
    // The reason under a general sentence is what the user can act on.
    model_.errorMessage_ = QStringLiteral("Export failed: ") + error->description +
                    (error->underlying ? QStringLiteral(" ") + *error->underlying : QString());
  }
  emit model_.stateChanged();
  emit model_.exportEnded(error ? std::nullopt : std::optional<QString>(to));
}

void EditorExport::showLastExport() {
  if (!lastExport_) return;
  if (reveal_)
    reveal_(*lastExport_);
  else
    revealInFileManager(*lastExport_);
}

void EditorExport::cancelExport() {
  cancel_->store(true);
  cancel_ = std::make_shared<std::atomic<bool>>(false);
}

}  // namespace qv
