#pragma once
// The one way FFmpeg reads a media file named by an outside path (overlay
// videos, animated pictures, clips). The file is opened by openOutsideFile
// (absolute regular files only; a FIFO or device is refused, never waited on)
// and handed to the demuxer as a plain byte stream; the demuxer may use only the
// "file" protocol and the container formats it is given, so a playlist, a
// concat list or a URL inside a file can't reach the network or another file.
//
// Blocking file I/O: call it off the render queue and the main thread.

#include <QString>

#include <memory>

struct AVFormatContext;

namespace qv {

struct MediaFormatCloser {
  void operator()(AVFormatContext* context) const;
};
using MediaFormatContext = std::unique_ptr<AVFormatContext, MediaFormatCloser>;

// Container formats of video files.
extern const char* const videoContainerFormats;
// Animated PNG.
extern const char* const animatedPngFormat;

// The demuxer of `path` with its stream information read; null when the path is
// refused, the file is of no format in `formats` (comma-separated demuxer names)
// or can't be read. Then `error` and `errorNumber`, when given, receive
// FFmpeg's own text and AVERROR number of what went wrong.
MediaFormatContext openOutsideMedia(const QString& path, const char* formats, QString* error = nullptr,
                                    int* errorNumber = nullptr);

}  // namespace qv
