#include "media/OutsideMedia.h"

#include "platform/OutsideFile.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include <cerrno>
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
  if (whence & AVSEEK_SIZE) {
    const off_t here = ::lseek(stream->fd, 0, SEEK_CUR);
    const off_t end = ::lseek(stream->fd, 0, SEEK_END);
    ::lseek(stream->fd, here, SEEK_SET);
    return end;
  }
  const off_t at = ::lseek(stream->fd, offset, whence & ~AVSEEK_FORCE);
  return at < 0 ? AVERROR(errno) : at;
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
  auto* stream = new FileStream{fd};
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
  if (const int found = avformat_find_stream_info(context, nullptr); found < 0) {
    describe(error, errorNumber, found);
    return nullptr;
  }
  return result;
}

}  // namespace qv
