#pragma once
// One demuxer for the readers of a QuickTime movie open at once (the editor's
// player and its paused stage read a take's movies side by side): the movie's
// index, most of a second of reading for an hour's take, is read once for all
// of them. Each reader reads through a cursor of its own; a cursor whose
// demuxer another one moved puts it back at its own next packet (the index
// says where) before it reads. A file changed on disk since the demuxer opened
// it is opened afresh, and any other container gets a demuxer of its own.
// When the last cursor goes, the demuxer is kept a while for the next open
// (keepOutsideMediaOpen).
//
// Thread: one thread at a time per cursor; the cursors of one movie on any
// threads. Opening and reading block: never on the main thread.

#include <QString>

#include <cstdint>
#include <memory>

struct AVCodec;
struct AVFormatContext;
struct AVPacket;

namespace qv {

class DemuxerCursor {
 public:
  DemuxerCursor();
  ~DemuxerCursor();
  DemuxerCursor(const DemuxerCursor&) = delete;
  DemuxerCursor& operator=(const DemuxerCursor&) = delete;

  // Joins the readers of the very file at `path` (absolute), or opens it with
  // openOutsideMedia when none reads it; false when it can't be opened (with
  // FFmpeg's text and number in `error` and `errorNumber`, when given). An
  // open cursor is closed first.
  bool open(const QString& path, const char* formats, QString* error = nullptr, int* errorNumber = nullptr);
  void close();
  bool isOpen() const { return bool(movie_); }

  // The demuxer's streams and their parameters, only to read.
  AVFormatContext* format() const;
  // The best stream of `type` (AVMediaType), or stream `wanted` when it is
  // one, from now on the only one this cursor reads, with its decoder; -1
  // when there is none.
  int readOnlyBest(int type, int wanted, const AVCodec** decoder);
  // The next packet of the cursor's stream, as av_read_frame gives it.
  int read(AVPacket* packet);
  // av_seek_frame for this cursor.
  int seek(int streamIndex, int64_t timestamp, int flags);

  // How many opens joined a demuxer other cursors read. Any thread.
  static int64_t joinedCount();

  struct Movie;  // the demuxer the cursors of one file share

 private:
  // Puts the demuxer where this cursor reads next, when another one moved it.
  int reposition();

  std::shared_ptr<Movie> movie_;
  int stream_ = -1;
  // Where the cursor reads next: its stream's first packet, where its last
  // seek went, or the index entry after the last packet it read.
  enum class At { start, sought, after } at_ = At::start;
  int seekStream_ = -1;
  int64_t seekTimestamp_ = 0;
  int seekFlags_ = 0;
  int64_t nextEntry_ = 0;
  // After going back to its place: the packets before this time were read.
  int64_t passBefore_ = INT64_MIN;
};

}  // namespace qv
