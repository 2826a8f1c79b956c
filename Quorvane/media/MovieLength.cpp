/*
 * Turns the container's declared duration, counted in microseconds, into seconds, so 2,500,000
 * gives 2.5; a file that doesn't open and an unknown or negative duration give nothing.
 */
#include "media/MovieLength.h"

#include "media/OutsideMedia.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <cmath>

namespace qv {

std::optional<double> movieLength(const QString& path) {
  const MediaFormatContext format = openOutsideMedia(path, videoContainerFormats);
  if (!format || format->duration == AV_NOPTS_VALUE || format->duration < 0) return std::nullopt;
  const double seconds = double(format->duration) / AV_TIME_BASE;
  if (!std::isfinite(seconds)) return std::nullopt;
  return seconds;
}

}  // namespace qv
