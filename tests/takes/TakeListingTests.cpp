// The library's light reading of take manifests: it accepts and refuses exactly
// what the whole decode does, and the cache reads a manifest again only when
// its size or modification time changed.
#include "TakeSamples.h"
#include "TempHome.h"

#include "takes/TakeFiles.h"
#include "takes/TakeFolders.h"
#include "takes/TakeListing.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace qv {
namespace {

QByteArray wholeManifest() {
  TakeManifest m = test::minimalManifest();
  m.createdAt = QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC);
  m.duration = 46.5;
  return m.encode();
}

// The manifest with `key` (a top-level one) replaced by `value`, or removed
// when `value` is empty.
QByteArray with(const char* key, const char* value) {
  Json j = *json::parse(wholeManifest().toStdString());
  if (*value) j[key] = Json::parse(value);
  else j.erase(key);
  return QByteArray::fromStdString(j.dump());
}

TEST(TakeListing, TheLightReaderAgreesWithTheWholeDecode) {
  struct Row {
    const char* what;
    QByteArray bytes;
  };
  const QByteArray whole = wholeManifest();
  const std::vector<Row> table = {
      {"as the recorder writes it", whole},
      {"no settings", with("settings", "")},
      {"settings an array", with("settings", "[1, 2]")},
      {"settings a text", with("settings", "\"x\"")},
      {"settings null", with("settings", "null")},
      {"settings of odd values", with("settings", R"({"fps": "fast", "scenes": [1, {"a": null}], "padding": []})")},
      {"settings holding a number past a double", with("settings", "{}").replace("{}", R"({"padding": 1e999})")},
      {"no date", with("createdAt", "")},
      {"a date not in ISO form", with("createdAt", "\"4 March 2026\"")},
      {"a duration in words", with("duration", "\"long\"")},
      {"no duration", with("duration", "")},
      {"files an array", with("files", "[]")},
      {"a file name a number", with("files", R"({"program": 3})")},
      {"a screen width in words", with("screenPointWidth", "\"wide\"")},
      {"a screen width null", with("screenPointWidth", "null")},
      {"no version", with("version", "")},
      {"unknown keys", with("extra", R"({"settings": 5})")},
      {"a top-level array", "[]"},
      {"cut short", whole.left(whole.size() / 2)},
      {"trailing text", whole + "x"},
      {"empty", ""},
  };
  int accepted = 0;
  for (const Row& row : table) {
    SCOPED_TRACE(row.what);
    const auto full = TakeManifest::decode(row.bytes);
    const auto light = decodeListedManifest(row.bytes);
    ASSERT_EQ(light.has_value(), full.has_value());
    if (!full) continue;
    ++accepted;
    EXPECT_EQ(light->createdAt, full->createdAt);
    EXPECT_EQ(light->duration, full->duration);
  }
  // Both verdicts occur, so the agreement says something.
  EXPECT_GT(accepted, 3);
  EXPECT_LT(accepted, int(table.size()) - 5);
}

class TakeListingCacheTest : public test::TempHome {
 protected:
  QString makeTake(const QString& name, double duration) {
    const QString folder = projectFolder(QStringLiteral("Demo")) + u'/' + name;
    makeFolder(folder);
    TakeManifest m = test::minimalManifest();
    m.duration = duration;
    EXPECT_FALSE(writeTakeManifest(folder, m));
    // Large neighbours the listing must never read.
    writeFile(folder + QStringLiteral("/program.mov"), QByteArray(1 << 20, 'm'));
    writeFile(folder + QStringLiteral("/events.json"), QByteArray(1 << 20, 'e'));
    return folder;
  }
  static std::vector<ProjectSummary> list(TakeListingCache& cache, QStringList* unread) {
    return listProjects([&](const QString& folder) {
      const auto found = cache.lookup(folder);
      if (!found.known) *unread << folder;
      return TakeFileRead<ListedManifest>{found.manifest, found.problem, !found.manifest && !found.problem};
    });
  }
};

TEST_F(TakeListingCacheTest, OnlyNewOrChangedManifestsAreReadAndNothingElse) {
  const QString one = makeTake(QStringLiteral("Take 1"), 10);
  const QString two = makeTake(QStringLiteral("Take 2"), 20);
  makeFolder(projectFolder(QStringLiteral("Demo")) + QStringLiteral("/Take 3"));  // no manifest at all
  TakeListingCache cache;

  QStringList unread;
  EXPECT_TRUE(list(cache, &unread).front().takes.empty()) << "nothing known yet";
  EXPECT_EQ(unread, (QStringList{one, two}));
  cache.read(unread);
  const int64_t manifests = QFileInfo(one + "/take.json").size() + QFileInfo(two + "/take.json").size();
  EXPECT_EQ(cache.manifestsRead(), 2);
  EXPECT_EQ(cache.bytesRead(), manifests) << "only the manifests were read, not the movies or journals";

  unread.clear();
  auto projects = list(cache, &unread);
  EXPECT_TRUE(unread.isEmpty());
  ASSERT_EQ(projects.front().takes.size(), 2u);
  EXPECT_EQ(projects, listProjects()) << "the cached listing is the listing";
  EXPECT_EQ(cache.manifestsRead(), 2);

  // A changed manifest (another length, so another size) is read again, alone.
  TakeManifest changed = test::minimalManifest();
  changed.duration = 12345.5;
  ASSERT_FALSE(writeTakeManifest(two, changed));
  unread.clear();
  list(cache, &unread);
  EXPECT_EQ(unread, QStringList{two});
  cache.read(unread);
  EXPECT_EQ(cache.manifestsRead(), 3);
  unread.clear();
  projects = list(cache, &unread);
  EXPECT_TRUE(unread.isEmpty());
  EXPECT_EQ(projects, listProjects());

  // One the decode refuses is known as refused, and not read again.
  writeFile(one + QStringLiteral("/take.json"), "{}");
  unread.clear();
  list(cache, &unread);
  cache.read(unread);
  unread.clear();
  projects = list(cache, &unread);
  EXPECT_TRUE(unread.isEmpty());
  ASSERT_EQ(projects.front().takes.size(), 1u);
  EXPECT_EQ(projects.front().takes.front().folder, two);
}

// As the library lists on its worker: each manifest read once, again only when
// it changed, and the listing the same as the one read straight from disk.
TEST_F(TakeListingCacheTest, AListingThroughTheCacheReadsEachManifestOnce) {
  const QString one = makeTake(QStringLiteral("Take 1"), 10);
  const QString two = makeTake(QStringLiteral("Take 2"), 20);
  makeFolder(projectFolder(QStringLiteral("Demo")) + QStringLiteral("/Take 3"));  // no manifest at all
  TakeListingCache cache;
  const auto listed = [&cache] { return listProjects([&](const QString& f) { return cache.listed(f); }); };
  EXPECT_EQ(listed(), listProjects());
  EXPECT_EQ(cache.manifestsRead(), 2);
  EXPECT_EQ(listed(), listProjects());
  EXPECT_EQ(cache.manifestsRead(), 2) << "known manifests are not read again";
  TakeManifest changed = test::minimalManifest();
  changed.duration = 12345.5;
  ASSERT_FALSE(writeTakeManifest(two, changed));
  EXPECT_EQ(listed(), listProjects());
  EXPECT_EQ(cache.manifestsRead(), 3);
  EXPECT_EQ(cache.manifest(one + QStringLiteral("-absent")), std::nullopt);
  EXPECT_EQ(cache.manifestsRead(), 3);
}

}  // namespace
}  // namespace qv
