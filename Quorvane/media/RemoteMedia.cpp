/*
 * Opens a web movie through FFmpeg with bounded probing and a way to cancel. The address and flag
 * are checked first, then a fresh context gets its interrupt callback and limits, and the demuxer
 * is handed out only once its stream information has been read. On failure the returned input
 * keeps its flag but has no format, so it tests false.
 */
#include "media/RemoteMedia.h"

#include "platform/Localization.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
}

#include <QFileInfo>

#include <algorithm>

namespace qv {

const char* const remoteMovieFormats = "mov,mp4,webm";
const char* const remoteMovieProtocols = "https,http,tcp,tls";

namespace {

constexpr const char* systemCAs = "/etc/ssl/certs/ca-certificates.crt";

// FFmpeg polls this during every blocking call; non-zero gives the call up.
int interrupted(void* opaque) { return static_cast<const std::atomic<bool>*>(opaque)->load() ? 1 : 0; }

void describe(QString* error, int code) {
  if (!error) return;
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  *error = QString::fromUtf8(text);
}

AVDictionary* openOptions(const RemoteMediaOptions& options) {
  AVDictionary* d = nullptr;
  av_dict_set(&d, "protocol_whitelist", remoteMovieProtocols, 0);
  av_dict_set(&d, "format_whitelist", remoteMovieFormats, 0);
  av_dict_set(&d, "tls_verify", "1", 0);
  // FFmpeg's TLS verifies nothing unless told to, and trusts what it is given.
  const QString cas = !options.caFile.isEmpty() ? options.caFile
                      : QFileInfo::exists(QString::fromLatin1(systemCAs)) ? QString::fromLatin1(systemCAs)
                                                                           : QString();
  // av_dict_set copies the value, so the temporary byte array may go at the end of the statement.
  if (!cas.isEmpty()) av_dict_set(&d, "ca_file", cas.toUtf8().constData(), 0);
  // rw_timeout counts microseconds: the default 15000 ms becomes 15000000.
  av_dict_set_int(&d, "rw_timeout", int64_t(options.ioTimeout.count()) * 1000, 0);
  av_dict_set(&d, "user_agent", "Quorvane", 0);
  return d;
}

}  // namespace

bool isRemoteMediaURL(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

RemoteInput openRemoteInput(const QUrl& url, CancelFlag cancel, QString* error, const RemoteMediaOptions& options) {
  // A null cancel is replaced by a new flag, so the interrupt callback has one to read.
  RemoteInput out{cancel ? std::move(cancel) : makeCancelFlag(), nullptr};
  if (!isRemoteMediaURL(url)) {
    if (error) *error = localized(QStringLiteral("Only web addresses (http or https) can be opened."));
    return out;
  }
  if (out.cancel->load()) {
    describe(error, AVERROR_EXIT);
    return out;
  }
  AVFormatContext* context = avformat_alloc_context();
  if (!context) {
    describe(error, AVERROR(ENOMEM));
    return out;
  }
  context->interrupt_callback.callback = interrupted;
  // A raw pointer to the shared atomic: it stays valid when the RemoteInput is moved, but whoever
  // keeps the demuxer must keep the flag too.
  context->interrupt_callback.opaque = out.cancel.get();
  context->probesize = options.probeBytes;
  // This field is an int, so the 64-bit value is capped before the cast: the default 5000000
  // becomes 1048576.
  context->format_probesize = int(std::min<int64_t>(options.probeBytes, 1 << 20));
  context->max_analyze_duration = int64_t(options.analyzeDuration.count()) * 1000;
  AVDictionary* d = openOptions(options);
  const int opened = avformat_open_input(&context, url.toString(QUrl::FullyEncoded).toUtf8().constData(), nullptr, &d);
  // The open leaves the options it didn't use in the dictionary, so it is freed on success and
  // failure alike.
  av_dict_free(&d);
  if (opened < 0) {  // the context is freed by the failed open
    describe(error, opened);
    return out;
  }
  // From here format owns the context, so the early returns below close it.
  MediaFormatContext format(context);
  if (const int found = avformat_find_stream_info(context, nullptr); found < 0) {
    describe(error, found);
    return out;
  }
  // Catches a flag set after FFmpeg last polled it, so that a cancelled open isn't returned as a
  // success.
  if (out.cancel->load()) {
    describe(error, AVERROR_EXIT);
    return out;
  }
  out.format = std::move(format);
  return out;
}

}  // namespace qv
