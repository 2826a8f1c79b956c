#include "media/OutsideMedia.h"

#include "media/FragmentPrefetch.h"
#include "platform/FileStamp.h"
#include "platform/OutsideFile.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/avstring.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <unistd.h>

namespace qv {

const char* const videoContainerFormats = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi,mpegts,flv,ogg,mpeg,mpegvideo";
const char* const animatedPngFormat = "apng";

namespace {

// A page: a fragmented movie's demuxer reads a few hundred bytes of index per
// fragment, after a seek that refills the whole buffer (four a second of a
// take, thousands for an hour), and a packet larger than the buffer is read
// straight into place anyway.
constexpr int ioBufferBytes = 4 * 1024;

// The descriptor behind our own I/O context; owned by it.
struct FileStream {
  int fd = -1;
  FileStamp opened;  // the file as it was when opened
  HeaderPrefetch prefetch;  // while the index is read
  ~FileStream() {
    if (fd >= 0) ::close(fd);
  }
};

int readPacket(void* opaque, uint8_t* buffer, int size) {
  auto* stream = static_cast<FileStream*>(opaque);
  for (;;) {
    const ssize_t n = ::read(stream->fd, buffer, std::size_t(size));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return AVERROR(errno);
    return n == 0 ? AVERROR_EOF : int(n);
  }
}

int64_t seekStream(void* opaque, int64_t offset, int whence) {
  auto* stream = static_cast<FileStream*>(opaque);
  // Asked for several times at every fragment of a movie's index: the size
  // the file had when opened, as the demuxer saw it then.
  if ((whence & AVSEEK_SIZE) && stream->opened.size > 0) return stream->opened.size;
  if (whence & AVSEEK_SIZE) {
    const off_t here = ::lseek(stream->fd, 0, SEEK_CUR);
    const off_t end = ::lseek(stream->fd, 0, SEEK_END);
    ::lseek(stream->fd, here, SEEK_SET);
    return end;
  }
  const off_t at = ::lseek(stream->fd, offset, whence & ~AVSEEK_FORCE);
  if (at < 0) return AVERROR(errno);
  stream->prefetch.readingAt(at);
  return at;
}

void freeIo(AVIOContext* io) {
  if (!io) return;
  delete static_cast<FileStream*>(io->opaque);
  av_freep(&io->buffer);
  avio_context_free(&io);
}

void describe(QString* error, int* errorNumber, int code) {
  if (errorNumber) *errorNumber = code;
  if (!error) return;
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  *error = QString::fromUtf8(text);
}

const char* const quickTimeDemuxer = "mov,mp4,m4a,3gp,3g2,mj2";

// Puts every track of a kept QuickTime demuxer back at its first packet, as a
// fresh open leaves it: the track whose first packet comes first is sought to
// that packet, which brings every other one to its own first (none has one
// earlier). Every track is read again.
bool rewind(AVFormatContext* format) {
  int earliest = -1;
  double first = 0;
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    AVStream* stream = format->streams[i];
    stream->discard = AVDISCARD_DEFAULT;
    if (avformat_index_get_entries_count(stream) == 0) continue;
    const double at = double(avformat_index_get_entry(stream, 0)->timestamp) * av_q2d(stream->time_base);
    if (earliest < 0 || at < first) {
      earliest = int(i);
      first = at;
    }
  }
  if (earliest < 0) return false;
  const int64_t start = avformat_index_get_entry(format->streams[earliest], 0)->timestamp;
  return av_seek_frame(format, earliest, start, AVSEEK_FLAG_BACKWARD) >= 0;
}

class KeptDemuxers {
 public:
  void keep(const QString& path, MediaFormatContext format) {
    const std::lock_guard lock(mutex_);
    dropOld();
    if (kept_.size() >= capacity) kept_.pop_front();
    kept_.push_back({path, Clock::now(), std::move(format)});
  }
  // The demuxer kept for this very file, taken out, when `formats` allow the
  // one that read it; null when there is none.
  MediaFormatContext take(const QString& path, const char* formats, const FileStamp& onDisk) {
    std::unique_lock lock(mutex_);
    dropOld();
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
      if (it->path != path || av_match_list(it->format->iformat->name, formats, ',') <= 0) continue;
      MediaFormatContext format = std::move(it->format);
      kept_.erase(it);
      lock.unlock();
      const auto* stream = static_cast<const FileStream*>(format->pb->opaque);
      if (stream->opened != onDisk || !rewind(format.get())) return nullptr;
      ++reopened_;
      return format;
    }
    return nullptr;
  }
  int64_t reopened() const { return reopened_; }

 private:
  using Clock = std::chrono::steady_clock;
  // One take's movies, for the opens that follow one another as it opens.
  static constexpr std::size_t capacity = 4;
  static constexpr auto keptFor = std::chrono::seconds(20);
  struct Kept {
    QString path;
    Clock::time_point since;
    MediaFormatContext format;
  };
  void dropOld() {
    const auto now = Clock::now();
    while (!kept_.empty() && now - kept_.front().since > keptFor) kept_.pop_front();
  }
  std::mutex mutex_;
  std::deque<Kept> kept_;
  std::atomic<int64_t> reopened_{0};
};

// Index reads of the files read lately, by path.
class IndexReads {
 public:
  void count(const QString& path) {
    const std::lock_guard lock(mutex_);
    if (counts_.size() >= 256 && !counts_.contains(path)) counts_.clear();
    ++counts_[path];
  }
  int64_t of(const QString& path) const {
    const std::lock_guard lock(mutex_);
    const auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
  }

 private:
  mutable std::mutex mutex_;
  std::map<QString, int64_t> counts_;
};

IndexReads& indexReads() {
  static IndexReads reads;
  return reads;
}

KeptDemuxers& keptDemuxers() {
  static KeptDemuxers kept;
  return kept;
}

}  // namespace

void MediaFormatCloser::operator()(AVFormatContext* context) const {
  if (!context) return;
  // Only our own I/O context is ours to free; one FFmpeg opened it closes.
  AVIOContext* io = (context->flags & AVFMT_FLAG_CUSTOM_IO) ? context->pb : nullptr;
  avformat_close_input(&context);  // leaves a custom I/O context to us
  freeIo(io);
}

MediaFormatContext openOutsideMedia(const QString& path, const char* formats, QString* error, int* errorNumber) {
  const int fd = openOutsideFile(path);
  if (fd < 0) {
    describe(error, errorNumber, isReadableOutsideFile(path) ? AVERROR(EACCES) : AVERROR(ENOENT));
    return nullptr;
  }
  const FileStamp onDisk = fileStampOf(fd).value_or(FileStamp{});
  if (MediaFormatContext kept = keptDemuxers().take(path, formats, onDisk)) {
    ::close(fd);
    return kept;
  }
  auto* stream = new FileStream{fd, onDisk, HeaderPrefetch(fd, coldFragmentHeaders(fd, onDisk.size))};
  stream->prefetch.readingAt(0);
  auto* buffer = static_cast<unsigned char*>(av_malloc(ioBufferBytes));
  AVIOContext* io = buffer ? avio_alloc_context(buffer, ioBufferBytes, 0, stream, readPacket, nullptr, seekStream)
                           : nullptr;
  if (!io) {
    av_free(buffer);
    delete stream;
    describe(error, errorNumber, AVERROR(ENOMEM));
    return nullptr;
  }
  AVFormatContext* context = avformat_alloc_context();
  if (!context) {
    freeIo(io);
    describe(error, errorNumber, AVERROR(ENOMEM));
    return nullptr;
  }
  context->pb = io;
  context->flags |= AVFMT_FLAG_CUSTOM_IO;

  AVDictionary* options = nullptr;
  // Nothing the demuxer opens by itself may leave the local file system, and only
  // the formats asked for are accepted: no playlists, concat lists or image sequences.
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_dict_set(&options, "format_whitelist", formats, 0);
  const int opened = avformat_open_input(&context, nullptr, nullptr, &options);
  av_dict_free(&options);
  if (opened < 0) {  // the context is freed by the failed open
    freeIo(io);
    describe(error, errorNumber, opened);
    return nullptr;
  }
  MediaFormatContext result(context);
  if (isQuickTimeDemuxer(context)) indexReads().count(path);
  if (const int found = avformat_find_stream_info(context, nullptr); found < 0) {
    describe(error, errorNumber, found);
    return nullptr;
  }
  stream->prefetch = {};  // the index is read
  return result;
}

void keepOutsideMediaOpen(const QString& path, MediaFormatContext format) {
  // Only a file of our own byte stream is known by its version, and only a QuickTime
  // movie's demuxer has its whole index to go back to the start by.
  if (!format || !isQuickTimeDemuxer(format.get())) return;
  const std::optional<FileStamp> opened = openedFileStamp(format.get());
  if (!opened || fileStampOf(path) != opened) return;
  keptDemuxers().keep(path, std::move(format));
}

int64_t reopenedOutsideMediaCount() { return keptDemuxers().reopened(); }

int64_t indexedOutsideMediaCount(const QString& path) { return indexReads().of(path); }

bool isQuickTimeDemuxer(const AVFormatContext* format) {
  return format && std::strcmp(format->iformat->name, quickTimeDemuxer) == 0;
}

std::optional<FileStamp> openedFileStamp(const AVFormatContext* format) {
  // Only our own byte stream knows the file it reads.
  if (!format || !(format->flags & AVFMT_FLAG_CUSTOM_IO) || !format->pb || format->pb->read_packet != readPacket)
    return std::nullopt;
  return static_cast<const FileStream*>(format->pb->opaque)->opened;
}

}  // namespace qv
