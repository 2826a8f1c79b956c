/*
 * Pins the per-platform streaming presets and the functions that build on them. One table fixes
 * frame rate limit, picture size, bit rates, key behaviour and dashboard path for each platform;
 * further tables check the quality label derived from those presets and the clean-up of a server
 * and key pair. The label tests depend on the preset values, so changing a preset means updating
 * both tables.
 */
#include "model/StreamPlatform.h"

#include <QUrl>
#include <gtest/gtest.h>

#include <cstdio>

using namespace qv;

TEST(StreamPlatformPresets, TableOfEveryPlatform) {
  // Holds the expected values as plain literals, independent of the code under test. A null
  // dashboardPath stands for a platform without a dashboard address.
  struct Row {
    StreamPlatform platform;
    const char* name;
    int maxFps;
    double shortSide;
    int kbpsAt30, kbpsAt60;
    bool newKeyEveryLive, vertical;
    const char* dashboardPath;
  };
  const Row rows[] = {
      {StreamPlatform::youtube, "YouTube", 60, 1080, 6000, 9000, false, false, "/live_dashboard"},
      {StreamPlatform::linkedin, "LinkedIn", 30, 720, 3500, 3500, true, false, "/video/golive/now/"},
      {StreamPlatform::instagram, "Instagram", 30, 720, 3500, 3500, true, true, "/"},
      {StreamPlatform::tiktok, "TikTok", 30, 1080, 4500, 4500, true, true, "/producer"},
      {StreamPlatform::facebook, "Facebook", 30, 1080, 6000, 6000, false, false, "/live/producer"},
      {StreamPlatform::twitch, "Twitch", 60, 1080, 6000, 6000, false, false, "/settings/stream"},
      {StreamPlatform::custom, "Custom RTMP", 60, 1080, 6000, 6000, false, false, nullptr},
  };
  // Must stop the test on a mismatch, because the loop below uses the same index for both lists.
  ASSERT_EQ(allCases<StreamPlatform>().size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.name);
    EXPECT_EQ(allCases<StreamPlatform>()[i], r.platform);  // table order
    EXPECT_EQ(displayName(r.platform), QString::fromUtf8(r.name));
    EXPECT_EQ(maxFrameRate(r.platform), r.maxFps);
    EXPECT_EQ(shortSide(r.platform), r.shortSide);
    EXPECT_EQ(defaultBitrateKbps(r.platform, 30), r.kbpsAt30);
    // Asks for the rate at the platform's own limit. YouTube is asked at 60 and must give 9000;
    // LinkedIn stops at 30, so the 30 fps column applies.
    EXPECT_EQ(defaultBitrateKbps(r.platform, r.maxFps), r.maxFps > 30 ? r.kbpsAt60 : r.kbpsAt30);
    EXPECT_EQ(changesKeyEveryLive(r.platform), r.newKeyEveryLive);
    EXPECT_EQ(isVertical(r.platform), r.vertical);
    const QString url = dashboardURL(r.platform);
    if (!r.dashboardPath) {
      EXPECT_TRUE(url.isEmpty());
    } else {
      EXPECT_TRUE(url.startsWith(QStringLiteral("https://")));
      // Compares the parsed path, so the host is merely required to be present and is not pinned.
      EXPECT_EQ(QUrl(url).path(), QString::fromUtf8(r.dashboardPath));
      EXPECT_FALSE(QUrl(url).host().isEmpty());
    }
  }
  // The higher rate starts just above 30 fps, not at 60, so 31 already gives 9000.
  EXPECT_EQ(defaultBitrateKbps(StreamPlatform::youtube, 31), 9000);
}

// The label shows what will be sent, not what was asked for. LinkedIn at 60 fps is capped to 30,
// and with 0 kbps its default of 3500 appears as 3.5 Mbps. A negative rate also means the default,
// while 24 fps is below the limit and stays.
TEST(StreamPlatformPresets, QualityLabels) {
  struct Row {
    StreamPlatform platform;
    int fps;
    int64_t kbps;
    const char* label;
  };
  const Row rows[] = {
      {StreamPlatform::youtube, 60, 0, "1080p · 60 fps · 9.0 Mbps"},
      {StreamPlatform::linkedin, 60, 0, "720p · 30 fps · 3.5 Mbps"},
      {StreamPlatform::tiktok, 60, 0, "1080p · 30 fps · 4.5 Mbps"},
      {StreamPlatform::twitch, 60, 0, "1080p · 60 fps · 6.0 Mbps"},
      {StreamPlatform::youtube, 30, 0, "1080p · 30 fps · 6.0 Mbps"},
      {StreamPlatform::youtube, 24, 0, "1080p · 24 fps · 6.0 Mbps"},
      {StreamPlatform::instagram, 30, 2500, "720p · 30 fps · 2.5 Mbps"},
      {StreamPlatform::facebook, 30, -10, "1080p · 30 fps · 6.0 Mbps"},
  };
  for (const auto& r : rows) EXPECT_EQ(qualityLabel(r.platform, r.fps, r.kbps), QString::fromUtf8(r.label)) << r.label;
}

TEST(StreamPlatformPresets, QualityLabelRoundsTheBitRateAsPrintfDoes) {
  // 0.25, 1.25 and 2.25 are exact in binary, so "%.1f" rounds them to the even
  // digit; 2.35 and 1.05 are stored a hair above, so they round up.
  struct Row {
    int64_t kbps;
    const char* mbps;
  };
  const Row rows[] = {{250, "0.2"}, {1250, "1.2"}, {2250, "2.2"}, {2350, "2.4"}, {1050, "1.1"}, {12345, "12.3"}};
  for (const auto& r : rows) {
    char printed[32];
    // Checks the expected column against the C library first, so a wrong literal is told apart
    // from a wrong label.
    std::snprintf(printed, sizeof printed, "%.1f", double(r.kbps) / 1000.0);
    EXPECT_STREQ(printed, r.mbps) << r.kbps;
    EXPECT_EQ(qualityLabel(StreamPlatform::custom, 30, r.kbps),
              QString::fromUtf8("1080p · 30 fps · %1 Mbps").arg(QLatin1String(r.mbps)))
        << r.kbps;
  }
}

TEST(StreamPlatformPresets, NormalizedStreamTarget) {
  struct Row {
    const char* server;
    const char* key;
    const char* outServer;
    const char* outKey;
  };
  const Row rows[] = {
      {"rtmp://a.rtmp.youtube.com/live2/abcd-1234", "abcd-1234", "rtmp://a.rtmp.youtube.com/live2", "abcd-1234"},
      {"rtmp://host/app///", "k", "rtmp://host/app", "k"},
      {"rtmp://host/", "k", "rtmp://host/", "k"},
      {"rtmp://host//", "", "rtmp://host/", ""},
      {"  rtmp://host/app \n", "\t key \r\n", "rtmp://host/app", "key"},
      {"rtmp://host/app/", "", "rtmp://host/app", ""},
      {"rtmp://host/app/key/", "key", "rtmp://host/app/key", "key"},  // the slash rule comes after the key rule
  };
  for (const auto& r : rows) {
    const auto t = normalizedStreamTarget(QString::fromUtf8(r.server), QString::fromUtf8(r.key));
    EXPECT_EQ(t.server, QString::fromUtf8(r.outServer)) << r.server;
    EXPECT_EQ(t.key, QString::fromUtf8(r.outKey)) << r.server;
  }
}

// Decoding takes the lower-case raw value, not the display name, so "YouTube" gives an empty
// optional and no platform is substituted for it.
TEST(StreamPlatformPresets, RawValuesOutsideTheListDecodeToNothing) {
  EXPECT_FALSE(enumFromRaw<StreamPlatform>("YouTube"));
  EXPECT_FALSE(enumFromRaw<StreamPlatform>("rtmp"));
  EXPECT_FALSE(enumFromRaw<StreamPlatform>(""));
  EXPECT_EQ(enumFromRaw<StreamPlatform>("twitch"), StreamPlatform::twitch);
}
