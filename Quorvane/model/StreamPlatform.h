#pragma once
// The streaming destinations. The raw values are stored in the settings
// (`streamPlatform`, the keys of `streamServers`) and name the Keychain account
// of each stream key, so they must never change. Plain value; any thread.

#include "platform/Enum.h"

#include <QString>

#include <array>
#include <optional>

namespace qv {

enum class StreamPlatform { youtube, linkedin, instagram, tiktok, facebook, twitch, custom };

template <> struct EnumTraits<StreamPlatform> {
  static constexpr std::array cases{
      EnumCase<StreamPlatform>{StreamPlatform::youtube, "youtube"},
      EnumCase<StreamPlatform>{StreamPlatform::linkedin, "linkedin"},
      EnumCase<StreamPlatform>{StreamPlatform::instagram, "instagram"},
      EnumCase<StreamPlatform>{StreamPlatform::tiktok, "tiktok"},
      EnumCase<StreamPlatform>{StreamPlatform::facebook, "facebook"},
      EnumCase<StreamPlatform>{StreamPlatform::twitch, "twitch"},
      EnumCase<StreamPlatform>{StreamPlatform::custom, "custom"},
  };
};

// The Keychain account that holds the platform's stream key.
inline QString keychainAccount(StreamPlatform platform) {
  const auto raw = rawValue(platform);
  return QStringLiteral("streamKey.") + QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

// The name the user sees, the same in every language.
QString displayName(StreamPlatform platform);
// 60 for YouTube, Twitch and custom RTMP, 30 for the others.
int maxFrameRate(StreamPlatform platform);
// The longest the streamed picture's shorter side may be, in pixels.
double shortSide(StreamPlatform platform);
// The recommended video bit rate in kbit/s for a frame rate already capped at
// maxFrameRate.
int defaultBitrateKbps(StreamPlatform platform, int fps);
// "1080p · 60 fps · 9.0 Mbps": what will be streamed; a bit rate below 1 takes
// the default.
QString qualityLabel(StreamPlatform platform, int fps, int64_t bitrateKbps);
// The page where the user copies a stream URL and key; "" for custom RTMP.
QString dashboardURL(StreamPlatform platform);
// LinkedIn, Instagram and TikTok give a new URL and key for every live.
bool changesKeyEveryLive(StreamPlatform platform);
// Instagram and TikTok show portrait video.
bool isVertical(StreamPlatform platform);
// How many path segments of the platform's ingest address name its application,
// the part before the stream key: 1 for "…/live2", "…/rtmp/", "…/app" and the
// like, 2 for LinkedIn's "…/live/<channel token>". Nothing for custom RTMP,
// whose servers lay out their paths as they like.
std::optional<int> ingestAppSegments(StreamPlatform platform);

struct StreamTarget {
  QString server;
  QString key;
  friend bool operator==(const StreamTarget&, const StreamTarget&) = default;
};

// A pasted server URL and key, trimmed; a "/" + key pasted onto the URL and
// trailing slashes after the path are removed (the slashes after the scheme
// and the first of the path stay).
StreamTarget normalizedStreamTarget(const QString& server, const QString& key);

}  // namespace qv
