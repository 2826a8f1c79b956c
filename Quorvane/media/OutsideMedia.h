#pragma once
// The one way FFmpeg reads a media file named by an outside path (overlay
// videos, animated pictures, clips). The file is opened by openOutsideFile
// (absolute regular files only; a FIFO or device is refused, never waited on)
// and handed to the demuxer as a plain byte stream; the demuxer may use only the
// "file" protocol and the container formats it is given, so a playlist, a
// concat list or a URL inside a file can't reach the network or another file.
//
// Blocking file I/O: call it off the render queue and the main thread.

#include "platform/FileStamp.h"

#include <QString>

#include <memory>
#include <optional>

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

// Hands back a QuickTime movie's demuxer that has read the file's index (a
// fragmented movie's index is every fragment's header, seconds for an hour):
// the next openOutsideMedia of the same path whose formats allow that demuxer,
// while the file on disk is the very one it read (the same size and times of
// change), gets it back at its start instead of reading the index again. Kept
// a few seconds, for the opens that follow one another when a take opens;
// others are closed. Any thread; the demuxer is no longer the caller's.
void keepOutsideMediaOpen(const QString& path, MediaFormatContext format);

// How many opens were given a kept demuxer. Any thread.
int64_t reopenedOutsideMediaCount();

// How many times the QuickTime movie at `path` was opened by reading its
// index, not given a kept demuxer (counted for the last few hundred files
// opened). Any thread.
int64_t indexedOutsideMediaCount(const QString& path);

// Whether `format` is a QuickTime movie's demuxer, which lists every packet of
// the file in its index before one is read.
bool isQuickTimeDemuxer(const AVFormatContext* format);

// The file a demuxer from openOutsideMedia reads, as it was when opened;
// nothing for one opened otherwise.
std::optional<FileStamp> openedFileStamp(const AVFormatContext* format);

}  // namespace qv
