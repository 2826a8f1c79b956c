/*
 * Pure functions, with no shared state, that turn a stream request into usable encoder values and
 * decide which frames and addresses are let through.
 */
#include "outputs/StreamSettings.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

namespace qv {

QSize streamVideoSize(QSize canvas, double shortSide) {
  const double w = std::max(canvas.width(), 2);
  const double h = std::max(canvas.height(), 2);
  const double s = std::min(w, h);
  // A 2560 × 1440 canvas with a short side of 1080 scales by 0.75 to 1920 × 1080; a short side
  // that is zero, negative or not finite leaves the canvas unscaled.
  const double scale = (std::isfinite(shortSide) && shortSide > 0 && s > shortSide) ? shortSide / s : 1.0;
  // Nearest even number, never below 2.
  const auto even = [](double v) { return std::max(2, int(std::lround(v / 2.0)) * 2); };
  return {even(w * scale), even(h * scale)};
}

int64_t streamBitRate(int64_t bitrateKbps, QSize videoSize) {
  if (bitrateKbps > 0) return bitrateKbps * 1000;
  const int64_t area = int64_t(videoSize.width()) * videoSize.height();
  return area >= int64_t(1920) * 1080 ? 6'000'000 : 3'500'000;
}

int encoderFrameRate(int fps) { return std::clamp(fps, 1, 240); }

int64_t minFrameIntervalNanos(int fps) { return 1'000'000'000LL / std::max(fps, 1); }

std::optional<int64_t> pacedFrameSlot(std::optional<int64_t> lastSlot, int64_t timeNanos, int64_t intervalNanos) {
  if (!lastSlot) return timeNanos;
  const int64_t since = timeNanos - *lastSlot;
  if (since < intervalNanos - 3'000'000) return std::nullopt;
  // At 30 fps, after slot 0, a frame at 50 ms takes slot 33.3 ms, so one at 67 ms still passes;
  // with a slot of 50 ms it would come only 17 ms later and be dropped.
  return since < 2 * intervalNanos ? *lastSlot + intervalNanos : timeNanos;
}

bool isPublishableStreamURL(const QString& server) {
  const QUrl url(server, QUrl::StrictMode);
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1String("rtmp") && scheme != QLatin1String("rtmps")) return false;
  return !url.host().isEmpty() && url.userInfo().isEmpty();
}

}  // namespace qv
