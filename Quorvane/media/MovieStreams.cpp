/*
 * Walks a movie's packets once and keeps, for each track, the latest end among the packets that
 * lie wholly inside the file. Ends are gathered in the stream's own time base and turned into
 * seconds only at the last step.
 */
#include "media/MovieStreams.h"

#include "media/FfmpegLog.h"
#include "media/FfmpegPointers.h"

#include <QFile>

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cstdint>

namespace qv {

namespace {

struct FormatClose {
  void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};

}  // namespace

std::optional<std::vector<double>> movieTrackEnds(const QString& path) {
  FfmpegLog::install();
  AVFormatContext* opened = nullptr;
  if (avformat_open_input(&opened, QFile::encodeName(path).constData(), nullptr, nullptr) < 0) return std::nullopt;
  const std::unique_ptr<AVFormatContext, FormatClose> format(opened);
  const int64_t fileSize = avio_size(format->pb);
  // INT64_MIN marks a track without a whole packet so far; such tracks are left out of the result,
  // so its indexes can differ from the stream indexes.
  std::vector<int64_t> ends(format->nb_streams, INT64_MIN);
  const PacketPtr packet(av_packet_alloc());
  while (av_read_frame(format.get(), packet.get()) >= 0) {
    const int64_t start = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
    // A packet that runs past the end of the file lies in the torn last fragment.
    const bool whole = packet->pos < 0 || fileSize <= 0 || packet->pos + packet->size <= fileSize;
    const bool flagged = packet->flags & AV_PKT_FLAG_CORRUPT;
    if (whole && !flagged && start != AV_NOPTS_VALUE && size_t(packet->stream_index) < ends.size()) {
      int64_t& end = ends[size_t(packet->stream_index)];
      // The maximum, since packets can come out of presentation order; one at 3000 lasting 512
      // ends at 3512.
      end = std::max(end, start + std::max<int64_t>(packet->duration, 0));
    }
    av_packet_unref(packet.get());
  }
  std::vector<double> seconds;
  for (unsigned i = 0; i < format->nb_streams; ++i)
    if (ends[i] != INT64_MIN) seconds.push_back(double(ends[i]) * av_q2d(format->streams[i]->time_base));
  return seconds;
}

}  // namespace qv
