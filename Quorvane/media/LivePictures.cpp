/*
 * Answers at once and decodes on a serial queue: the first ask records a pending entry and queues
 * a job, and a later ask picks up the result. Callers therefore have to ask again until the answer
 * is no longer pending. The maps live in a Shared block that the jobs hold as well, and its mutex
 * is taken only for lookups and stores, not while decoding.
 */
#include "media/LivePictures.h"

#include "media/GIFFrames.h"
#include "platform/SerialQueue.h"


namespace qv {

namespace {

// The size is cut to whole pixels, so 120.9 by 80.2 and 120 by 80 share the key "path|3|120x80"
// for frame 3.
QString frameKey(const QString& path, int index, Size size) {
  return path + u'|' + QString::number(index) + u'|' + QString::number(qint64(size.width)) + u'x' +
         QString::number(qint64(size.height));
}

QString coverKey(const QString& path, int width, int height) {
  return path + u'|' + QString::number(width) + u'x' + QString::number(height);
}

PictureProvider::Picture answer(PixelBuffer pixels) {
  if (pixels.isNull()) return {PictureProvider::State::failed, {}};
  return {PictureProvider::State::ready, std::move(pixels)};
}

}  // namespace

struct LivePictures::Shared {
  mutable std::mutex mutex;
  std::map<QString, Picture> covers;                       // pending or finished
  std::map<QString, std::shared_ptr<GIFFrames>> opened;    // files with their timing
  std::set<QString> opening;                               // files being opened
  std::map<QString, Picture> frames;                       // frames decoding or done
  std::set<QString> decoding;                              // files with a frame decoding
};

LivePictures::LivePictures(PictureDecoder decoder)
    : shared_(std::make_shared<Shared>()),
      decoder_(std::move(decoder)),
      queue_(std::make_unique<SerialQueue>(QStringLiteral("digital.orvel.Quorvane.pictures"))) {}

LivePictures::~LivePictures() = default;

// The queue runs its jobs in order, so an empty one finishes after those queued before it.
void LivePictures::waitUntilIdle() { queue_->sync([] {}); }

std::size_t LivePictures::openedCount() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->opened.size();
}

PictureProvider::Picture LivePictures::cover(const QString& path, int width, int height) {
  const QString key = coverKey(path, width, height);
  {
    std::lock_guard lock(shared_->mutex);
    // A finished cover stays for later asks, and so does a failed one: it isn't tried again until
    // the limit clears it out.
    if (auto found = shared_->covers.find(key); found != shared_->covers.end()) return found->second;
    if (shared_->covers.size() >= coverLimit)  // keep a decode under way; forget finished ones
      std::erase_if(shared_->covers, [](const auto& entry) { return entry.second.state != State::pending; });
    shared_->covers[key] = Picture{};
  }
  // The job captures copies and the Shared block rather than this object, so it doesn't depend on
  // the object's members.
  queue_->async([shared = shared_, cover = decoder_.cover, key, path, width, height] {
    Picture done = answer(cover(path, width, height));
    std::lock_guard lock(shared->mutex);
    shared->covers[key] = std::move(done);
  });
  return Picture{};
}

std::shared_ptr<const GIFFrames> LivePictures::frames(const QString& path) {
  {
    std::lock_guard lock(shared_->mutex);
    if (auto found = shared_->opened.find(path); found != shared_->opened.end()) return found->second;
    // The path is in the set already when a job is opening it, so repeated asks queue only one.
    if (!shared_->opening.insert(path).second) return nullptr;
  }
  queue_->async([shared = shared_, open = decoder_.open, path] {
    std::shared_ptr<GIFFrames> file = open(path);
    std::lock_guard lock(shared->mutex);
    // Erased under the same lock that stores the file, so no ask in between can queue a second
    // opening.
    shared->opening.erase(path);
    if (shared->opened.size() >= openedFilesLimit) shared->opened.clear();
    shared->opened.insert_or_assign(path, std::move(file));
  });
  return nullptr;
}

PictureProvider::Picture LivePictures::frame(const QString& path, int index, Size size) {
  const QString key = frameKey(path, index, size);
  std::shared_ptr<GIFFrames> file;
  {
    std::lock_guard lock(shared_->mutex);
    if (auto found = shared_->frames.find(key); found != shared_->frames.end()) {
      if (found->second.state == State::pending) return Picture{};
      // Handed out once: the caller keeps finished frames, and a failure is tried
      // again on a later ask (the file may yet appear).
      Picture done = std::move(found->second);
      shared_->frames.erase(found);
      return done;
    }
    // One frame per file at a time: while one decodes, asks for the file's other frames get a
    // pending answer but are neither recorded nor queued, so the queue doesn't fill with frames
    // whose time has passed.
    if (!shared_->decoding.insert(path).second) return Picture{};
    if (shared_->frames.size() >= frameLimit)  // frames nobody came back for
      std::erase_if(shared_->frames, [](const auto& entry) { return entry.second.state != State::pending; });
    shared_->frames[key] = Picture{};
    // Stays null when the file hasn't been opened through frames(); the decoder gets the path as
    // well.
    if (auto found = shared_->opened.find(path); found != shared_->opened.end()) file = found->second;
  }
  queue_->async([shared = shared_, decoder = decoder_, file = std::move(file), key, path, index, size] {
    Picture done = answer(decoder.frameOf(file, path, index, size));
    std::lock_guard lock(shared->mutex);
    // Frees the file for its next frame in the same step that stores this one.
    shared->decoding.erase(path);
    shared->frames[key] = std::move(done);
  });
  return Picture{};
}

}  // namespace qv
