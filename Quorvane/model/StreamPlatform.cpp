/*
 * Answers fixed questions about each streaming destination, builds the quality line shown to the
 * user and tidies a pasted server and key. The functions keep no state and depend only on their
 * arguments. The quality line draws on the others: it caps the frame rate first, then uses the
 * capped rate to look up a default bit rate.
 */
#include "model/StreamPlatform.h"

#include <charconv>

namespace qv {

QString displayName(StreamPlatform platform) {
  switch (platform) {
    case StreamPlatform::youtube: return QStringLiteral("YouTube");
    case StreamPlatform::linkedin: return QStringLiteral("LinkedIn");
    case StreamPlatform::instagram: return QStringLiteral("Instagram");
    case StreamPlatform::tiktok: return QStringLiteral("TikTok");
    case StreamPlatform::facebook: return QStringLiteral("Facebook");
    case StreamPlatform::twitch: return QStringLiteral("Twitch");
    case StreamPlatform::custom: return QStringLiteral("Custom RTMP");
  }
  return {};
}

// A platform added to the enum lands in the default branch without notice and gets 30, as it would
// get 6000 kbit/s and one application segment from the functions below.
int maxFrameRate(StreamPlatform platform) {
  switch (platform) {
    case StreamPlatform::youtube:
    case StreamPlatform::twitch:
    case StreamPlatform::custom: return 60;
    default: return 30;
  }
}

double shortSide(StreamPlatform platform) {
  return (platform == StreamPlatform::linkedin || platform == StreamPlatform::instagram) ? 720.0 : 1080.0;
}

int defaultBitrateKbps(StreamPlatform platform, int fps) {
  switch (platform) {
    // Only YouTube's figure depends on the frame rate: 30 fps gives 6000, 60 fps gives 9000.
    case StreamPlatform::youtube: return fps < 31 ? 6000 : 9000;
    case StreamPlatform::linkedin:
    case StreamPlatform::instagram: return 3500;
    case StreamPlatform::tiktok: return 4500;
    default: return 6000;
  }
}

QString qualityLabel(StreamPlatform platform, int fps, int64_t bitrateKbps) {
  // TikTok asked for 60 fps with bit rate 0 is capped to 30, takes 4500 kbit/s and reads 1080p, 30
  // fps, 4.5 Mbps.
  const int f = std::min(maxFrameRate(platform), fps);
  const int64_t kbps = bitrateKbps < 1 ? defaultBitrateKbps(platform, f) : bitrateKbps;
  // to_chars rounds as C's "%.1f" does (an exact tie goes to the even digit:
  // 2250 kbit/s reads 2.2) and, unlike printf, never takes a locale's comma.
  char mbps[32];
  // to_chars adds no terminating zero, so the text's length comes from `end`. Even the largest
  // int64_t rate needs 18 characters, well within the buffer.
  const auto end = std::to_chars(mbps, mbps + sizeof mbps, double(kbps) / 1000.0, std::chars_format::fixed, 1).ptr;
  return QStringLiteral("%1p \u00B7 %2 fps \u00B7 %3 Mbps")
      .arg(int(shortSide(platform)))
      .arg(f)
      .arg(QLatin1String(mbps, end - mbps));
}

QString dashboardURL(StreamPlatform platform) {
  switch (platform) {
    case StreamPlatform::youtube: return QStringLiteral("https://www.youtube.com/live_dashboard");
    case StreamPlatform::linkedin: return QStringLiteral("https://www.linkedin.com/video/golive/now/");
    case StreamPlatform::instagram: return QStringLiteral("https://www.instagram.com/");
    case StreamPlatform::tiktok: return QStringLiteral("https://livecenter.tiktok.com/producer");
    case StreamPlatform::facebook: return QStringLiteral("https://www.facebook.com/live/producer");
    case StreamPlatform::twitch: return QStringLiteral("https://dashboard.twitch.tv/settings/stream");
    case StreamPlatform::custom: return {};
  }
  return {};
}

bool changesKeyEveryLive(StreamPlatform platform) {
  return platform == StreamPlatform::linkedin || platform == StreamPlatform::instagram ||
         platform == StreamPlatform::tiktok;
}

bool isVertical(StreamPlatform platform) {
  return platform == StreamPlatform::instagram || platform == StreamPlatform::tiktok;
}

// splitPastedAddress accepts a last segment as the key when it directly follows this many, so for
// LinkedIn it must be the third. An empty result sends it to the query-text rule instead.
std::optional<int> ingestAppSegments(StreamPlatform platform) {
  switch (platform) {
    case StreamPlatform::linkedin: return 2;
    case StreamPlatform::custom: return std::nullopt;
    default: return 1;
  }
}

StreamTarget normalizedStreamTarget(const QString& server, const QString& key) {
  QString url = server.trimmed();
  const QString trimmedKey = key.trimmed();
  // An empty key has to be skipped, as "/" alone would match a trailing slash. The key goes before
  // the slashes so that those it uncovers are removed too: a path "/app//abc" with key "abc"
  // becomes "/app/", then "/app". Counting four slashes below spares the two after the scheme and
  // the first of the path.
  if (!trimmedKey.isEmpty() && url.endsWith(QLatin1Char('/') + trimmedKey)) url.chop(trimmedKey.size() + 1);
  while (url.endsWith(QLatin1Char('/')) && url.count(QLatin1Char('/')) >= 4) url.chop(1);
  return {url, trimmedKey};
}

}  // namespace qv
