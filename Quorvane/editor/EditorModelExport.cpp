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
    const std::optional<EditorError> error = qv::exportEdit(take, doc, options, to, progress, *cancel);
    // The movies were measured for the export: asking again reads no packet.
    std::vector<EarlyEnd> early;
    if (!error)
      if (const auto sources = loadTakeSources(take, doc); const auto* loaded = std::get_if<TakeSources>(&sources))
        early = sourcesEndingEarly(*loaded);
    QMetaObject::invokeMethod(
        this, [this, error, to, cancel, early] { exportFinished(error, to, cancel->load(), early); },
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

namespace {

QString seconds(double value) { return QString::number(value, 'f', 1); }

// What the user is told of the recordings that ended early, one sentence each.
QString earlyEndSentence(const std::vector<EarlyEnd>& early, const QString& movie) {
  QStringList said;
  for (const EarlyEnd& e : early)
    said << localizedFormat(QStringLiteral("“%1$@” of this take ends at %2$@ s, before the rest of the take (%3$@ s): "
                                           "the exported movie lacks it from there. The file was cut short, perhaps "
                                           "when it was recorded or copied."),
                            {e.file, seconds(e.end), seconds(e.takeEnd)});
  return localizedFormat(QStringLiteral("Exported “%1$@”, but it is incomplete."), {QFileInfo(movie).fileName()}) +
         u' ' + said.join(u' ');
}

}  // namespace

void EditorModel::exportFinished(const std::optional<EditorError>& error, const QString& to, bool cancelled,
                                 const std::vector<EarlyEnd>& early) {
  exportTargets_.removeOne(to);
  if (--runningExports_ == 0) exportProgress_.reset();
  if (!error) {
    lastExport_ = to;
    if (!early.empty()) errorMessage_ = earlyEndSentence(early, to);
    if (reveal_)
      reveal_(to);
    else
      revealInFileManager(to);
  } else if (!cancelled) {
    // The reason under a general sentence is what the user can act on.
    errorMessage_ = QStringLiteral("Export failed: ") + error->description +
                    (error->underlying ? QStringLiteral(" ") + *error->underlying : QString());
  }
  emit stateChanged();
  emit exportEnded(error ? std::nullopt : std::optional<QString>(to));
}

void EditorModel::cancelExport() {
  exportCancel_->store(true);
  exportCancel_ = std::make_shared<std::atomic<bool>>(false);
}

}  // namespace qv
