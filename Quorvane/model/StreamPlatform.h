#pragma once
// The streaming destinations. The raw values are stored in the settings
// (`streamPlatform`, the keys of `streamServers`) and name the Keychain account
// of each stream key, so they must never change. Plain value; any thread.

#include "platform/Enum.h"

#include <QString>

#include <array>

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

}  // namespace qv
