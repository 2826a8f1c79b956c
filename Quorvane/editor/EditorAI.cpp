/*
 * Runs one AI request as a chain of callbacks: get the reference bytes, upload them, generate,
 * download, then check and place the file. File reading, frame rendering and the media check go to
 * the model's pool through onPool, which brings results back to the main thread, where the model
 * is changed. A step that reports an error ends the chain through one shared handler that sets the
 * message and clears the busy text. The list of generated files is read from disk again after each
 * addition or deletion.
 */
#include "editor/EditorAI.h"

#include "editor/EditorBlocks.h"
#include "editor/EditorModel.h"
#include "editor/EditorTransport.h"

#include "editor/CompositionBuilder.h"
#include "editor/EditorCompositor.h"
#include "editor/EditorPlayer.h"
#include "editor/UsableMedia.h"
#include "imaging/Imaging.h"
#include "pelmora/PelmoraClient.h"
#include "platform/OutsideFile.h"
#include "platform/Trash.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <memory>

namespace qv {

namespace {

constexpr int kFrameSide = 1920;
constexpr int kFrameQuality = 88;

// Gives the first word of the stored file's name. The return after the switch covers a value
// outside the enumeration.
QString resultWord(PelmoraModality m) {
  switch (m) {
    case PelmoraModality::image: return QStringLiteral("Image");
    case PelmoraModality::video: return QStringLiteral("Video");
    case PelmoraModality::voice: return QStringLiteral("Voice");
    case PelmoraModality::audio: return QStringLiteral("Sound");
    case PelmoraModality::music: return QStringLiteral("Music");
  }
  return QStringLiteral("Image");
}

QString pictureMimeType(const QString& path) {
  // Goes by the extension alone, ignoring case; whatever isn't png or webp is declared as JPEG.
  const QString extension = QFileInfo(path).suffix().toLower();
  if (extension == QLatin1String("png")) return QStringLiteral("image/png");
  if (extension == QLatin1String("webp")) return QStringLiteral("image/webp");
  return QStringLiteral("image/jpeg");
}

// The reference picture's bytes: its size is checked before anything is read,
// so a large file picked by mistake is refused unread.
ServiceOutcome<QByteArray> readReferencePicture(const QString& path) {
  const QFileInfo info(path);
  const QString name = info.fileName();
  if (!info.exists()) return ServiceError{QStringLiteral("Couldn't read “%1”: there is no such file.").arg(name)};
  if (!isReadableOutsideFile(path))
    return ServiceError{QStringLiteral("Couldn't read “%1”: it isn't a regular file.").arg(name)};
  if (info.size() > PelmoraClient::pictureLimit)
    return ServiceError{QStringLiteral("That picture is larger than Pelmora's 8 MB limit.")};
  // The limit is passed again because the size checked above may have changed by the time the file
  // is read.
  if (auto bytes = readOutsideFile(path, PelmoraClient::pictureLimit)) return std::move(*bytes);
  return ServiceError{QStringLiteral("Couldn't read “%1”.").arg(name)};
}

// Runs on a pool thread with a compositor of its own, working on the copies frameJPEG made.
ServiceOutcome<QByteArray> renderFrameJPEG(const EditorPlayer::Loaded& loaded, const TakeBundle& take, double at) {
  EditorCompositor compositor(*loaded.built);
  // The document may have changed since the composition was built; then only the video composition
  // is made anew, on top of the existing build.
  if (loaded.doc != loaded.builtDoc) compositor.setVideoComposition(videoCompositionFor(*loaded.built, take, loaded.doc));
  // `at` is a take time, while the compositor counts edited seconds. A moment inside a cut becomes
  // the edited time at which that cut sits.
  FrameResult result = compositor.render(editedTime(loaded.doc, at));
  if (auto* e = std::get_if<EditorError>(&result)) return ServiceError{e->description};
  // JPEG has no transparency, so the picture goes to a format without alpha first.
  QImage picture = imageView(std::get<PixelBuffer>(result)).convertToFormat(QImage::Format_RGB32);
  // Only shrinks: 3840 × 2160 becomes 1920 × 1080, and a picture already within the limit keeps
  // its size.
  if (picture.width() > kFrameSide || picture.height() > kFrameSide)
    picture = picture.scaled(kFrameSide, kFrameSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, "JPG", kFrameQuality) || jpeg.isEmpty())
    return ServiceError{QStringLiteral("Couldn't capture the frame.")};
  return jpeg;
}

// Runs `work` on `pool` and hands its result to `then` on the main thread,
// unless `context` is gone by then.
template <typename Result>
void onPool(QThreadPool& pool, QObject* context, std::function<Result()> work, std::function<void(Result)> then) {
  QPointer<QObject> guard(context);
  pool.start([guard, work = std::move(work), then = std::move(then)] {
    // The result is shared because the callable handed to Qt may be copied; this way the copies
    // refer to one result, which is moved out once at the end.
    auto result = std::make_shared<Result>(work());
    // Queued on `context`, so `then` runs in the thread that object lives in, after the event loop
    // gets to it.
    if (QObject* c = guard.data())
      QMetaObject::invokeMethod(c, [guard, then, result] { if (guard) then(std::move(*result)); }, Qt::QueuedConnection);
  });
}

}  // namespace

void EditorAI::setAIBusy(std::optional<QString> text) {
  // An empty value means that no request is running; listeners are told either way.
  aiBusy_ = std::move(text);
  emit model_.stateChanged();
}

std::optional<QString> EditorAI::generatedFolder() const {
  const auto& take = model_.take();
  if (!take) return std::nullopt;
  return QDir(take->folder).filePath(QStringLiteral("Generated"));
}

void EditorAI::reloadGenerated() {
  // Cleared before looking for the folder, so that without an open take the list ends up empty
  // rather than showing the previous take's files.
  generated_.clear();
  if (const auto folder = generatedFolder()) {
    // The name order matters after the sort below: being stable, it leaves files with equal or
    // unknown creation dates sorted by name.
    QFileInfoList entries = QDir(*folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Dot names are removed by name, whatever the platform itself counts as hidden.
    entries.removeIf([](const QFileInfo& e) { return e.fileName().startsWith(u'.'); });
    std::stable_sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
      const QDateTime da = a.birthTime(), db = b.birthTime();
      // Some file systems report no creation date. A dated file goes before an undated one and two
      // undated ones count as equal, which keeps the ordering consistent as the sort requires.
      if (!da.isValid() || !db.isValid()) return da.isValid() && !db.isValid();
      return da > db;
    });
    for (const QFileInfo& e : entries) generated_.push_back(e.absoluteFilePath());
  }
  emit model_.stateChanged();
}

bool EditorAI::deleteGenerated(const QString& path) {
  if (!model_.take() || !model_.doc()) return false;
  // The outcome isn't looked at: the clips are dropped either way, and a file that couldn't be
  // moved shows up again when the folder is listed.
  moveToTrash(path);
  model_.edit([&](EditDocument& d) {
    // Clips are matched by the exact path text, so `path` must be spelled as the clip stores it.
    if (d.audioClips) std::erase_if(*d.audioClips, [&](const AudioClip& c) { return c.path == path; });
  });
  reloadGenerated();
  return true;
}

void EditorAI::frameJPEG(double at, std::function<void(ServiceOutcome<QByteArray>)> done) {
  const EditorPlayer* player = model_.transport().player();
  const auto loaded = player ? player->loaded() : std::nullopt;
  const auto& open = model_.take();
  // The player may still hold the previous take just after a switch; comparing folders keeps a
  // frame of the wrong take from being sent.
  if (!open || !model_.doc() || !loaded || loaded->folder != open->folder || !loaded->built) {
    // Queued rather than called directly, so that `done` runs after this method has returned, as
    // it does when the frame is rendered.
    QMetaObject::invokeMethod(&model_, [done] { done(ServiceError{QStringLiteral("The take is still loading.")}); },
                              Qt::QueuedConnection);
    return;
  }
  // The worker gets copies of the take and the loaded state, because the model may move on to
  // another document or take meanwhile.
  const TakeBundle take = *open;
  onPool<ServiceOutcome<QByteArray>>(
      model_.pool_, &model_, [loaded = *loaded, take, at] { return renderFrameJPEG(loaded, take, at); },
      std::move(done));
}

// The steps are written last to first, since each lambda captures the next by value and so needs
// it to exist already. They outlive this call, which is why they hold copies of the arguments and
// guarded pointers to the model and client, never references to the parameters.
void EditorAI::generateMedia(const AIReference& reference, double at, PelmoraClient& client, PelmoraModality modality,
                             const QString& prompt, const std::optional<QString>& modelId,
                             const std::optional<QString>& aspectRatio, std::optional<double> duration,
                             const QString& into) {
  // Remembered now, because another take may be open by the time the result arrives.
  const QString takeFolder = model_.take() ? model_.take()->folder : QString();
  // The model owns this part: guarding the model guards the part.
  QPointer<EditorModel> self(&model_);
  QPointer<PelmoraClient> service(&client);
  // The shared end for a failed step. Clearing the busy text here matters, or the interface would
  // go on showing progress for a request that has stopped.
  const auto fail = [self](const QString& sentence) {
    if (!self) return;
    self->setErrorMessage(sentence);
    self->ai().setAIBusy(std::nullopt);
  };

  // 4. The result is checked, listed and placed (only on the take it was made for).
  const auto place = [self, fail, takeFolder, at, modality](const QString& path, std::optional<double> cost) {
    if (!self) return;
    // The check runs on the pool to keep the main thread free. Its callback uses `self` without
    // testing it, because onPool calls it only while the model exists.
    onPool<bool>(self->pool_, self, [path] { return isUsableMedia(path); }, [self, fail, path, takeFolder, at,
                                                                              modality, cost](bool usable) {
      if (!usable) {
        QFile::remove(path);
        return fail(QStringLiteral("Pelmora's result isn't a picture, video or sound Quorvane can use."));
      }
      EditorAI& ai = self->ai();
      ai.reloadGenerated();
      // The model's open take is compared by folder; if it differs, the file stays where it was
      // downloaded and no edit is changed.
      if (self->take() && self->take()->folder == takeFolder)
        self->blocks().addMedia(path, at, modality == PelmoraModality::music ? 0.35 : 1.0);
      // A missing or zero cost leaves the last known one in place.
      if (cost && *cost > 0) ai.lastAICost_ = cost;
      ai.setAIBusy(std::nullopt);
    });
  };
  // 3. Download under "<Kind> <UTC time>".
  const auto download = [self, service, fail, place, modality, into](const PelmoraGeneration& generation) {
    if (!self || !service) return;
    self->ai().setAIBusy(QStringLiteral("Downloading the result…"));
    // The time is written without colons, which Windows doesn't allow in file names.
    const QString base =
        resultWord(modality) + u' ' + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HHmmss"));
    // Copied out now, since `generation` is only a reference and the download finishes later.
    const auto cost = generation.asset.costUSD;
    service->download(generation.asset, into, base, [fail, place, cost](ServiceOutcome<QString> stored) {
      if (auto* e = std::get_if<ServiceError>(&stored)) return fail(e->message);
      place(std::get<QString>(stored), cost);
    });
  };
  // 2. Generate with whatever reference was uploaded.
  PelmoraClient::Generate request{prompt, modality, modelId, aspectRatio, duration, {}};
  const auto generate = [self, service, fail, download, request](std::optional<QString> assetId) {
    if (!self || !service) return;
    self->ai().setAIBusy(request.modality == PelmoraModality::video
                        ? QStringLiteral("Pelmora is making the video (this can take a few minutes)…")
                        : QStringLiteral("Pelmora is working on it…"));
    // The captured request is constant inside the lambda, so the uploaded picture's id goes into a
    // copy. Without a reference the list of ids stays empty.
    PelmoraClient::Generate withReference = request;
    if (assetId) withReference.referenceAssetIds = {*assetId};
    service->generate(withReference, [fail, download](ServiceOutcome<PelmoraGeneration> outcome) {
      if (auto* e = std::get_if<ServiceError>(&outcome)) return fail(e->message);
      download(std::get<PelmoraGeneration>(outcome));
    });
  };
  // 1. The reference, uploaded first when there is one.
  const auto upload = [service, fail, generate](ServiceOutcome<QByteArray> bytes, QString filename,
                                                QString mimeType) {
    // Receives the bytes from either source, so a failed frame capture and an unreadable file both
    // end here with their own sentence.
    if (auto* e = std::get_if<ServiceError>(&bytes)) return fail(e->message);
    if (!service) return;
    service->uploadAsset(std::get<QByteArray>(bytes), filename, mimeType,
                         [fail, generate](ServiceOutcome<QString> id) {
                           if (auto* e = std::get_if<ServiceError>(&id)) return fail(e->message);
                           generate(std::get<QString>(id));
                         });
  };
  switch (reference.kind) {
    // With nothing to upload the chain starts at the second step, which sets its own busy text.
    case AIReference::Kind::none: generate(std::nullopt); return;
    case AIReference::Kind::frame:
      setAIBusy(QStringLiteral("Uploading the frame…"));
      // The frame is taken at the same take time at which the result will later be placed.
      frameJPEG(at, [upload](ServiceOutcome<QByteArray> jpeg) {
        upload(std::move(jpeg), QStringLiteral("frame.jpg"), QStringLiteral("image/jpeg"));
      });
      return;
    case AIReference::Kind::file: {
      setAIBusy(QStringLiteral("Uploading the picture…"));
      // A copy, because `reference` belongs to the caller and the file is read after this method
      // returns.
      const QString path = reference.file;
      onPool<ServiceOutcome<QByteArray>>(model_.pool_, &model_, [path] { return readReferencePicture(path); },
                                         [upload, path](ServiceOutcome<QByteArray> bytes) {
                                           upload(std::move(bytes), QFileInfo(path).fileName(), pictureMimeType(path));
                                         });
      return;
    }
  }
}

}  // namespace qv
