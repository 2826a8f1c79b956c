// The Info.json the build writes beside the program: valid JSON holding every
// value of the build as text, read back through infoString.

#include "platform/InfoDictionary.h"

#include <QFile>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace qv {
namespace {

// Checks the generated file twice: first with a JSON parser of its own, for the presence and type
// of the keys, then through infoString, against the values compiled into the test as macros. The
// first pass comes before the path is set, so a broken file is reported as such and not as a wrong
// value.
TEST(BuiltInfoDictionaryTest, HoldsEveryBuildValueAsText) {
  QFile file(QStringLiteral(QV_BUILT_INFO_JSON));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << QV_BUILT_INFO_JSON;
  // With exceptions switched off, malformed text gives a discarded value, which is not an object,
  // so the next check fails instead of the parse throwing.
  const auto json = nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
  ASSERT_TRUE(json.is_object());
  // Covers keys whose values are not compared further down; for those, being present as text is
  // all that is asked.
  for (const char* key : {"QVYouTubeClientID", "QVYouTubeClientSecret", "QVYouTubeIngestHost", "QVFacebookIngestHost",
                          "QVTwitchIngestHost", "QVPelmoraBaseURL", "QVPelmoraTokenPrefix", "QVDrovikServiceURL", "QVDrovikWebSite",
                          "QVDrovikKeyPrefix"}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(json.contains(key));
    EXPECT_TRUE(json.at(key).is_string());
  }

  setInfoDictionaryPath(file.fileName());
  EXPECT_EQ(infoString(QStringLiteral("QVYouTubeIngestHost")), QStringLiteral(QV_BUILT_YOUTUBE_INGEST_HOST));
  EXPECT_EQ(infoString(QStringLiteral("QVFacebookIngestHost")), QStringLiteral(QV_BUILT_FACEBOOK_INGEST_HOST));
  EXPECT_EQ(infoString(QStringLiteral("QVTwitchIngestHost")), QStringLiteral(QV_BUILT_TWITCH_INGEST_HOST));
  EXPECT_EQ(infoString(QStringLiteral("QVPelmoraBaseURL")), QStringLiteral(QV_BUILT_PELMORA_BASE_URL));
  EXPECT_EQ(infoString(QStringLiteral("QVPelmoraTokenPrefix")), QStringLiteral(QV_BUILT_PELMORA_TOKEN_PREFIX));
  EXPECT_EQ(infoString(QStringLiteral("QVDrovikServiceURL")), QStringLiteral(QV_BUILT_DROVIK_SERVICE_URL));
  // Clears the path so that later tests in the same process don't read the built file.
  setInfoDictionaryPath(QString());
}

}  // namespace
}  // namespace qv
