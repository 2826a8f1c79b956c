// A pasted stream address split into the server to store and the key pasted
// onto its end, for each platform's ingest form.
#include "model/StreamAddress.h"

#include <gtest/gtest.h>

using namespace qv;

// Two rules are at work. A platform with a known form has its key right after the application
// segments, whatever key was saved. A custom server has no known form, so its last segment is
// taken as key just when it equals the saved key or carries parameters.
TEST(StreamAddress, SplitsTheKeyOffWhereThePlatformsFormPutsIt) {
  // One pasted text and its expected split. "saved" is the key already stored for the target; an
  // empty "key" means that nothing was split off and the server holds the trimmed paste.
  struct Row {
    const char* what;
    StreamPlatform platform;
    const char* pasted;
    const char* saved;
    const char* server;
    const char* key;
  };
  // With one application segment, "/third/stream-77" splits after "third", and a query travels
  // with the key because the signed part belongs to it. Slashes around the key are dropped on a
  // split, but an address left whole keeps its trailing slash. The segment count must fit exactly:
  // "/a/b/c" has one too many and stays whole. For custom servers the saved key must match the
  // full segment, so "abc" does not match "abcd"; a bare "?" does not count as parameters; and a
  // sole segment remains the application even if it equals the key or has a query.
  const Row rows[] = {
      // After the one-segment application of the fixed-form platforms.
      {"TikTok, no key saved", StreamPlatform::tiktok, "rtmp://push.tt.example/third/stream-77", "",
       "rtmp://push.tt.example/third", "stream-77"},
      {"TikTok with its signed query", StreamPlatform::tiktok, "rtmp://push.tt.example/third/stream-77?expire=9&sign=ab",
       "", "rtmp://push.tt.example/third", "stream-77?expire=9&sign=ab"},
      {"Instagram with a port and query", StreamPlatform::instagram,
       "  rtmps://edge.ig.example:443/rtmp/1789?s_bl=1&a=Zq\n", "", "rtmps://edge.ig.example:443/rtmp", "1789?s_bl=1&a=Zq"},
      {"a new key replaces another saved one", StreamPlatform::tiktok, "rtmp://push.tt.example/third/stream-78",
       "stream-77", "rtmp://push.tt.example/third", "stream-78"},
      {"the saved key itself", StreamPlatform::tiktok, "rtmp://push.tt.example/third/stream-77", "stream-77",
       "rtmp://push.tt.example/third", "stream-77"},
      {"a trailing slash after the key", StreamPlatform::instagram, "rtmps://edge.ig.example:443/rtmp/1789//", "",
       "rtmps://edge.ig.example:443/rtmp", "1789"},
      {"doubled slashes before the key", StreamPlatform::tiktok, "rtmp://h.example/third//k1", "",
       "rtmp://h.example/third", "k1"},
      {"scheme in capitals", StreamPlatform::tiktok, "RTMP://H.example/Third/K1", "", "RTMP://H.example/Third", "K1"},
      // LinkedIn's server carries a channel token after "live".
      {"LinkedIn: the token is the server's", StreamPlatform::linkedin, "rtmps://ch.li.example:2935/live/0f1e2d", "",
       "rtmps://ch.li.example:2935/live/0f1e2d", ""},
      {"LinkedIn: the segment after the token", StreamPlatform::linkedin,
       "rtmps://ch.li.example:2935/live/0f1e2d/li-key", "", "rtmps://ch.li.example:2935/live/0f1e2d", "li-key"},
      // Nothing after the application: stays as pasted (trimmed).
      {"application only", StreamPlatform::tiktok, "rtmp://push.tt.example/third", "", "rtmp://push.tt.example/third", ""},
      {"application with a trailing slash", StreamPlatform::instagram, "rtmps://edge.ig.example:443/rtmp/", "",
       "rtmps://edge.ig.example:443/rtmp/", ""},
      {"query on the application", StreamPlatform::instagram, "rtmps://edge.ig.example:443/rtmp/?s_bl=1", "",
       "rtmps://edge.ig.example:443/rtmp/?s_bl=1", ""},
      {"host only", StreamPlatform::tiktok, "rtmp://push.tt.example", "", "rtmp://push.tt.example", ""},
      {"more segments than the form", StreamPlatform::tiktok, "rtmp://h.example/a/b/c", "", "rtmp://h.example/a/b/c", ""},
      {"no rtmp address", StreamPlatform::tiktok, "https://h.example/third/k1", "", "https://h.example/third/k1", ""},
      {"a key alone", StreamPlatform::tiktok, "stream-77", "", "stream-77", ""},
      {"blank", StreamPlatform::instagram, " \t\n", "", "", ""},
      // Custom RTMP: only the saved key, or a publish name with parameters.
      {"custom: a plain segment stays", StreamPlatform::custom, "rtmp://media.local/live/show", "",
       "rtmp://media.local/live/show", ""},
      {"custom: a segment that only begins like the key", StreamPlatform::custom, "rtmp://c.example/live/abcd", "abc",
       "rtmp://c.example/live/abcd", ""},
      {"custom: the saved key", StreamPlatform::custom, "rtmp://c.example/app/old-Secret/", "old-Secret",
       "rtmp://c.example/app", "old-Secret"},
      {"custom: the saved key after a deeper path", StreamPlatform::custom, "rtmp://c.example/app/inst/k9", "k9",
       "rtmp://c.example/app/inst", "k9"},
      {"custom: a name with parameters", StreamPlatform::custom, "rtmp://c.example/live/show?token=s3cret", "",
       "rtmp://c.example/live", "show?token=s3cret"},
      {"custom: parameters on the application", StreamPlatform::custom, "rtmp://c.example/live?user=u", "",
       "rtmp://c.example/live?user=u", ""},
      {"custom: a bare question mark", StreamPlatform::custom, "rtmp://c.example/live/show?", "",
       "rtmp://c.example/live/show?", ""},
      {"custom: the key as the only segment", StreamPlatform::custom, "rtmp://c.example/k9", "k9", "rtmp://c.example/k9",
       ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Surrounding blanks and line breaks go in untouched, so trimming is the job of the function
    // under test.
    const StreamTarget t = splitPastedAddress(QString::fromUtf8(r.pasted), r.platform, QString::fromUtf8(r.saved));
    // Both halves are checked, since a right key with a wrongly cut server would still send the
    // stream to the wrong place.
    EXPECT_EQ(t.server, QString::fromUtf8(r.server));
    EXPECT_EQ(t.key, QString::fromUtf8(r.key));
  }
}

// The count says how many path segments belong to the server before the key may begin. Splitting
// depends on it: with a count of 2 instead of 1, "/third/stream-77" would be all server and no key
// would be found.
TEST(StreamAddress, IngestApplicationDepthOfEachPlatform) {
  EXPECT_EQ(ingestAppSegments(StreamPlatform::youtube), 1);
  EXPECT_EQ(ingestAppSegments(StreamPlatform::facebook), 1);
  EXPECT_EQ(ingestAppSegments(StreamPlatform::twitch), 1);
  EXPECT_EQ(ingestAppSegments(StreamPlatform::instagram), 1);
  EXPECT_EQ(ingestAppSegments(StreamPlatform::tiktok), 1);
  // The two are "live" and the channel token, so in "/live/0f1e2d/li-key" the key is the third
  // segment, and "/live/0f1e2d" alone has none.
  EXPECT_EQ(ingestAppSegments(StreamPlatform::linkedin), 2);
  // An empty optional, not 0: zero would claim that the key follows the host directly, while here
  // the depth is unknown.
  EXPECT_EQ(ingestAppSegments(StreamPlatform::custom), std::nullopt);
}
