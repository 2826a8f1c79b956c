// Updates stay off unless "Info.json" names an HTTPS feed.

#include "app/shell/UpdateFeed.h"
#include "platform/InfoDictionary.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(UpdateFeed, OnlyAnHttpsAddressTurnsUpdatesOn) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Info.json"));
  struct Case {
    const char* info;
    bool configured;
  };
  const Case cases[] = {
      {R"j({"QVUpdateFeedURL":"https://updates.example.com/feed.xml"})j", true},
      {R"j({"QVUpdateFeedURL":"http://updates.example.com/feed.xml"})j", false},
      {R"j({"QVUpdateFeedURL":"HTTPS://updates.example.com/feed.xml"})j", false},
      {R"j({"QVUpdateFeedURL":42})j", false},
      {R"j({"QVUpdateFeedURL":["https://a"]})j", false},
      {R"j({"QVUpdateFeedURL":"$(QV_UPDATE_FEED)"})j", false},
      {R"j({"QVUpdateFeedURL":""})j", false},
      {R"j({"other":"https://a"})j", false},
      {"not json", false},
  };
  for (const Case& c : cases) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.info);
    file.close();
    setInfoDictionaryPath(path);
    EXPECT_EQ(updateFeedConfigured(), c.configured) << c.info;
  }
  setInfoDictionaryPath(dir.filePath(QStringLiteral("missing.json")));
  EXPECT_FALSE(updateFeedConfigured());
  setInfoDictionaryPath(QString());
}

}  // namespace
}  // namespace qv
