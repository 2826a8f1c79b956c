/*
 * Lets several cursors read one open movie through a single demuxer. An open goes through a
 * process-wide list that hands out a demuxer already open, waits for one being opened, or opens a
 * new one. Reads and seeks take the movie's mutex, and positionedFor records which cursor the
 * demuxer's position belongs to. A cursor that finds another one there first seeks back to its own
 * place, worked out from its last seek or from the index entry after its last packet. Streams that
 * no cursor has chosen are discarded in the demuxer.
 */
#include "media/DemuxerCursor.h"

#include "media/OutsideMedia.h"
#include "platform/FileStamp.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/avstring.h>
}

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <optional>
#include <vector>

namespace qv {

struct DemuxerCursor::Movie {
  QString path;
  std::optional<FileStamp> stamp;  // the file as the demuxer read it
  bool shared = false;             // other cursors may join
  MediaFormatContext format;
  std::mutex mutex;
  const DemuxerCursor* positionedFor = nullptr;  // whose next packet the demuxer stands at
  std::vector<int> readers;                      // cursors reading each stream

  // Runs when the last cursor lets go, since the list of live movies holds only weak pointers.
  ~Movie() { keepOutsideMediaOpen(path, std::move(format)); }

  // Call with the mutex held and after each new choice of stream: the flags belong to the demuxer,
  // so they must follow the counts of all its cursors, not just the caller's.
  void chooseStreams() {
    for (unsigned i = 0; i < format->nb_streams; ++i)
      format->streams[i]->discard = readers[i] > 0 ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
  }
};

namespace {

using Movie = std::shared_ptr<DemuxerCursor::Movie>;

// The demuxers cursors read now, and those being opened: a cursor that comes
// while its file is being opened waits for that rather than read the index too.
class OpenMovies {
 public:
  // The lock is held only to look things up and to register, never while a file is opened or
  // waited for, so a slow file doesn't hold up opens of other paths.
  Movie join(const QString& path, const char* formats, QString* error, int* errorNumber) {
    const std::optional<FileStamp> onDisk = fileStampOf(path);
    // A shared movie has a stamp, so a file whose stamp can't be read now matches none and is
    // opened anew.
    const auto fits = [&](const Movie& movie) {
      return movie && movie->shared && movie->stamp == onDisk &&
             av_match_list(movie->format->iformat->name, formats, ',') > 0;
    };
    std::shared_future<Movie> pending;
    std::promise<Movie> promise;
    {
      const std::lock_guard lock(mutex_);
      std::erase_if(live_, [](const Live& l) { return l.movie.expired(); });
      for (const Live& l : live_)
        if (Movie movie = l.movie.lock(); l.path == path && fits(movie)) return joined(std::move(movie));
      for (const Opening& o : opening_)
        if (o.path == path) pending = o.movie;
      // First to come for this path: later cursors find this entry and wait on its future. There
      // is at most one entry per path, which lets the erase below go by path alone.
      if (!pending.valid()) opening_.push_back({path, promise.get_future().share()});
    }
    if (pending.valid()) {
      Movie movie = pending.get();
      // The awaited open may have failed, or given a demuxer that can't be shared or is of another
      // state of the file. This cursor then opens one for itself, unshared, without registering
      // it.
      return fits(movie) ? joined(std::move(movie)) : openMovie(path, formats, false, error, errorNumber);
    }
    Movie movie = openMovie(path, formats, true, error, errorNumber);
    {
      // Both lists change under one lock, so a cursor coming now finds the movie either as opening
      // or as live and doesn't open it a second time.
      const std::lock_guard lock(mutex_);
      std::erase_if(opening_, [&](const Opening& o) { return o.path == path; });
      if (movie && movie->shared) live_.push_back({path, movie});
    }
    // Set on failure too, with null; otherwise the waiting cursors would block on.
    promise.set_value(movie);
    return movie;
  }
  int64_t joinedCount() const { return joined_; }

 private:
  Movie joined(Movie movie) {
    ++joined_;
    return movie;
  }
  static Movie openMovie(const QString& path, const char* formats, bool mayShare, QString* error, int* errorNumber) {
    auto movie = std::make_shared<DemuxerCursor::Movie>();
    movie->path = path;
    movie->format = openOutsideMedia(path, formats, error, errorNumber);
    if (!movie->format) return nullptr;
    // The stamp is compared with the path's present one just below: a file replaced while it was
    // being opened stays with this cursor alone.
    movie->stamp = openedFileStamp(movie->format.get());
    // Only a full index takes a cursor back to its place.
    movie->shared = mayShare && isQuickTimeDemuxer(movie->format.get()) && movie->stamp &&
                    fileStampOf(path) == movie->stamp;
    movie->readers.assign(movie->format->nb_streams, 0);
    return movie;
  }

  struct Live {
    QString path;
    std::weak_ptr<DemuxerCursor::Movie> movie;
  };
  struct Opening {
    QString path;
    std::shared_future<Movie> movie;
  };
  std::mutex mutex_;
  std::vector<Live> live_;
  std::vector<Opening> opening_;
  // Atomic because it is counted and read outside mutex_ as well.
  std::atomic<int64_t> joined_{0};
};

OpenMovies& openMovies() {
  static OpenMovies movies;
  return movies;
}

}  // namespace

DemuxerCursor::DemuxerCursor() = default;

DemuxerCursor::~DemuxerCursor() { close(); }

bool DemuxerCursor::open(const QString& path, const char* formats, QString* error, int* errorNumber) {
  close();
  movie_ = openMovies().join(path, formats, error, errorNumber);
  if (!movie_) return false;
  // A demuxer of its own is always where this cursor left it.
  if (!movie_->shared) movie_->positionedFor = this;
  return true;
}

void DemuxerCursor::close() {
  if (movie_) {
    // The lock ends with this block, before the reset below, which may destroy the movie and its
    // mutex. The pointer to this cursor is cleared because a later cursor could be created at the
    // same address and be taken for the one positioned.
    const std::lock_guard lock(movie_->mutex);
    if (stream_ >= 0) --movie_->readers[size_t(stream_)];
    if (movie_->positionedFor == this) movie_->positionedFor = nullptr;
  }
  movie_.reset();
  stream_ = -1;
  at_ = At::start;
  nextEntry_ = 0;
  passBefore_ = AV_NOPTS_VALUE;
}

AVFormatContext* DemuxerCursor::format() const { return movie_ ? movie_->format.get() : nullptr; }

int DemuxerCursor::readOnlyBest(int type, int wanted, const AVCodec** decoder) {
  if (!movie_) return -1;
  const std::lock_guard lock(movie_->mutex);
  const int index = av_find_best_stream(movie_->format.get(), AVMediaType(type), wanted, -1, decoder, 0);
  // On failure the cursor keeps the stream it had, and the counts stay as they were.
  if (index < 0 || (wanted >= 0 && index != wanted)) return -1;
  if (stream_ >= 0) --movie_->readers[size_t(stream_)];
  stream_ = index;
  ++movie_->readers[size_t(index)];
  movie_->chooseStreams();
  return index;
}

// Call with the movie's mutex held. Without a chosen stream there is no place to go back to, so
// the demuxer stays where it is. A failed seek leaves the demuxer to nobody, so the next read
// tries again.
int DemuxerCursor::reposition() {
  Movie& movie = *movie_;
  if (movie.positionedFor == this || stream_ < 0) return 0;
  AVFormatContext* format = movie.format.get();
  int done = 0;
  if (at_ == At::sought) {
    done = av_seek_frame(format, seekStream_, seekTimestamp_, seekFlags_);
  } else {
    AVStream* stream = format->streams[stream_];
    const int64_t entry = at_ == At::start ? 0 : nextEntry_;
    // With 100 entries, reading the last one (99) sets nextEntry_ to 100: the stream has ended and
    // no seek is needed.
    if (entry >= avformat_index_get_entries_count(stream)) return AVERROR_EOF;
    // The very packet, the index lists every one, key frame or not; a sound
    // track's seek lands a packet or so before, for the decoder to roll in.
    const int64_t at = avformat_index_get_entry(stream, int(entry))->timestamp;
    done = av_seek_frame(format, stream_, at, AVSEEK_FLAG_ANY | AVSEEK_FLAG_BACKWARD);
    if (done >= 0 && entry > 0) passBefore_ = at;
  }
  movie.positionedFor = done >= 0 ? this : nullptr;
  return done;
}

int DemuxerCursor::read(AVPacket* packet) {
  if (!movie_) return AVERROR(EINVAL);
  // Held from repositioning to the end of the read, so that no other cursor can move the demuxer
  // in between.
  const std::lock_guard lock(movie_->mutex);
  if (const int moved = reposition(); moved < 0) return moved;
  AVFormatContext* format = movie_->format.get();
  for (;;) {
    const int got = av_read_frame(format, packet);
    if (got < 0 || stream_ < 0) return got;
    // Another cursor's stream, or what this one read before.
    if (packet->stream_index != stream_ ||
        (passBefore_ != AV_NOPTS_VALUE && packet->dts != AV_NOPTS_VALUE && packet->dts < passBefore_)) {
      av_packet_unref(packet);
      continue;
    }
    passBefore_ = AV_NOPTS_VALUE;
    if (movie_->shared && packet->dts != AV_NOPTS_VALUE) {
      // Finds the entry at or before the packet's time. If that is entry 41, nextEntry_ becomes
      // 42, and a later return seeks to entry 42 and drops packets with an earlier dts. A demuxer
      // of its own is never moved by others and needs no such record.
      const int entry =
          av_index_search_timestamp(format->streams[stream_], packet->dts, AVSEEK_FLAG_ANY | AVSEEK_FLAG_BACKWARD);
      if (entry >= 0) {
        at_ = At::after;
        nextEntry_ = entry + 1;
      }
    }
    return got;
  }
}

int DemuxerCursor::seek(int streamIndex, int64_t timestamp, int flags) {
  if (!movie_) return AVERROR(EINVAL);
  const std::lock_guard lock(movie_->mutex);
  const int done = av_seek_frame(movie_->format.get(), streamIndex, timestamp, flags);
  if (done < 0) {
    if (movie_->shared) movie_->positionedFor = nullptr;  // wherever it went, every cursor goes back
    return done;
  }
  // The arguments are kept so that reposition can repeat this very seek if another cursor moves
  // the demuxer before the next read.
  at_ = At::sought;
  passBefore_ = AV_NOPTS_VALUE;
  seekStream_ = streamIndex;
  seekTimestamp_ = timestamp;
  seekFlags_ = flags;
  movie_->positionedFor = this;
  return done;
}

int64_t DemuxerCursor::joinedCount() { return openMovies().joinedCount(); }

}  // namespace qv
