// The video projects' records read leniently from the service's JSON: the five
// readers, the key tables with their nested places, the input code search, the
// derived addresses, length and narration script, and a hostile nesting depth.

#include "reelyard/RYProjectDetail.h"
#include "reelyard/RYReaders.h"
#include "reelyard/RYSite.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

using test::parseJson;

// Parses the text and decodes one project. An empty result means the record was refused, as
// happens when the id is absent or isn't a string.
std::optional<RYProject> project(const std::string& text) { return RYProject::decode(parseJson(text)); }
std::optional<RYProjectDetail> detail(const std::string& text) { return RYProjectDetail::decode(parseJson(text)); }

TEST(RYReaders, IntegersRealsAndDatesReadOnlyTheirForms) {
  struct IntCase { const char* json; std::optional<int64_t> value; };
  // A string counts only when the whole of it is an optional sign and digits, so a leading space
  // or a trailing letter gives nothing instead of a partial 12. JSON reals are cut toward zero:
  // 3.9 gives 3 and -3.9 gives -3. Values past the 64-bit range give nothing instead of being
  // clamped, and 18446744073709551615, which fits only an unsigned integer, must not wrap to -1.
  for (const IntCase& c : {IntCase{R"("12")", 12}, IntCase{R"(" 12")", std::nullopt}, IntCase{R"("12a")", std::nullopt},
                           IntCase{R"("+7")", 7}, IntCase{R"("-7")", -7}, IntCase{R"("")", std::nullopt},
                           IntCase{R"("-")", std::nullopt}, IntCase{"3.9", 3}, IntCase{"-3.9", -3}, IntCase{"12", 12},
                           IntCase{R"("9223372036854775807")", INT64_MAX},
                           IntCase{R"("-9223372036854775808")", INT64_MIN},
                           IntCase{R"("9223372036854775808")", std::nullopt}, IntCase{"1e30", std::nullopt},
                           IntCase{"18446744073709551615", std::nullopt}, IntCase{"true", std::nullopt},
                           IntCase{"null", std::nullopt}})
    EXPECT_EQ(ry::integerValue(parseJson(c.json)), c.value) << c.json;

  struct RealCase { const char* json; std::optional<double> value; };
  for (const RealCase& c : {RealCase{R"("95.5")", 95.5}, RealCase{"95.5", 95.5}, RealCase{"3", 3.0},
                            RealCase{R"(" 95.5")", std::nullopt}, RealCase{R"("\t1")", std::nullopt},
                            RealCase{R"("\n1")", std::nullopt}, RealCase{R"("\u00001")", std::nullopt},
                            RealCase{R"("1\u0000")", std::nullopt}, RealCase{R"("95.5 ")", std::nullopt},
                            RealCase{R"("1e3")", 1000.0}, RealCase{R"("-2.25")", -2.25}, RealCase{R"("1,5")", std::nullopt},
                            RealCase{R"("")", std::nullopt}, RealCase{"false", std::nullopt}})
    EXPECT_EQ(ry::realValue(parseJson(c.json)), c.value) << c.json;

  // The same moment as 1714558830 seconds since the epoch, which the numeric rows below use.
  const QDateTime instant = QDateTime::fromString(QStringLiteral("2024-05-01T10:20:30Z"), Qt::ISODate);
  struct DateCase { const char* json; std::optional<QDateTime> value; };
  // A bare number is seconds up to and including 100000000000 and milliseconds above it, so
  // 1714558830 and 1714558830125 land 125 ms apart. An offset is applied, not dropped:
  // 12:20:30+02:00 is 10:20:30Z. A date alone, or one with a space in place of the T, gives
  // nothing.
  for (const DateCase& c :
       {DateCase{R"("2024-05-01T10:20:30.125Z")", instant.addMSecs(125)},
        DateCase{R"("2024-05-01T10:20:30Z")", instant}, DateCase{R"("2024-05-01T12:20:30+02:00")", instant},
        DateCase{"1714558830", instant}, DateCase{"1714558830125", instant.addMSecs(125)},
        DateCase{"100000000000", QDateTime::fromSecsSinceEpoch(100000000000LL, Qt::UTC)},
        DateCase{"100000000001", QDateTime::fromMSecsSinceEpoch(100000000001LL, Qt::UTC)},
        DateCase{R"("2024-05-01")", std::nullopt}, DateCase{R"("2024-05-01 10:20:30Z")", std::nullopt},
        DateCase{R"("yesterday")", std::nullopt}, DateCase{"true", std::nullopt}})
    EXPECT_EQ(ry::dateValue(parseJson(c.json)), c.value) << c.json;
}

TEST(RYProjectDecoding, FieldsComeFromTheirKeysAndPlaces) {
  // The id alone is enough for a project; the other fields take their defaults or stay unset.
  const auto bare = project(R"({"id":"p1"})");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->name, "");
  EXPECT_EQ(bare->status, "draft");
  EXPECT_EQ(bare->revision, 0);
  EXPECT_TRUE(bare->sources.empty());
  // Each operand is an optional tested for presence, so one that held 0 or an empty string would
  // also fail this check. Missing must stay distinct from blank.
  EXPECT_FALSE(bare->stage || bare->updatedAt || bare->brief || bare->visualStyle || bare->thumbnailURL ||
               bare->latestRenderID || bare->sceneCount || bare->durationSeconds);
  // A numeric id isn't turned into text; the whole record is refused.
  EXPECT_FALSE(project(R"({"id":7,"name":"x"})"));

  const auto numbers = project(R"({"id":"p","revision":"12","durationSeconds":"95.5","sceneCount":3.9})");
  ASSERT_TRUE(numbers);
  EXPECT_EQ(numbers->revision, 12);
  EXPECT_EQ(numbers->durationSeconds, 95.5);
  EXPECT_EQ(numbers->sceneCount, 3);
  // An unreadable revision falls back to 0, as a missing one does, and doesn't cost the caller the
  // project.
  EXPECT_EQ(project(R"({"id":"p","revision":" 12"})")->revision, 0);
  EXPECT_EQ(project(R"({"id":"p","revision":"12a"})")->revision, 0);

  const QDateTime instant = QDateTime::fromString(QStringLiteral("2024-05-01T10:20:30Z"), Qt::ISODate);
  struct DateCase { const char* json; QDateTime at; };
  // Both spellings of the key are read. In the last row "updatedAt" is present but unreadable, and
  // the search must go on to "updated_at" instead of ending at the first key found.
  for (const DateCase& c : {DateCase{R"({"id":"p","updated_at":"2024-05-01T10:20:30.250Z"})", instant.addMSecs(250)},
                            DateCase{R"({"id":"p","updatedAt":"2024-05-01T10:20:30Z"})", instant},
                            DateCase{R"({"id":"p","updatedAt":1714558830})", instant},
                            DateCase{R"({"id":"p","updatedAt":1714558830250})", instant.addMSecs(250)},
                            DateCase{R"({"id":"p","updatedAt":"May 1st","updated_at":"2024-05-01T10:20:30Z"})", instant}})
    EXPECT_EQ(project(c.json)->updatedAt, c.at) << c.json;

  // "settings" before the top level for the style; sources only in "settings";
  // the brief at the top level before "data".
  const auto nested = project(R"({"id":"p","visualStyle":"top","settings":{"visual_style":"inner",
      "sources":[{"kind":"video","url":"https://a/b","durationSeconds":"4"},{"id":"s2"},7]},
      "sources":[{"id":"ignored"}],"data":{"brief":"inner brief"},"title":"From title"})");
  ASSERT_TRUE(nested);
  // The inner "visual_style" beats the outer "visualStyle", so the place is decided before the
  // spelling of the key.
  EXPECT_EQ(nested->visualStyle, "inner");
  EXPECT_EQ(nested->name, "From title");
  EXPECT_EQ(nested->brief, "inner brief");
  // Of the three entries in "settings", the 7 isn't an object and is dropped. The top-level list
  // isn't merged in, otherwise "ignored" would make a third source.
  ASSERT_EQ(nested->sources.size(), 2u);
  // The first source has no id, yet it is kept and given one, unlike a project or a scene. 36
  // characters are 32 hex digits and 4 hyphens, so there are no braces around it.
  EXPECT_EQ(nested->sources[0].id.size(), 36);  // a new upper-case UUID
  EXPECT_EQ(nested->sources[0].id, nested->sources[0].id.toUpper());
  EXPECT_EQ(nested->sources[0].durationSeconds, 4.0);
  EXPECT_EQ(nested->sources[1].id, "s2");
  // "settings" is a string here, not an object, and must be passed over without spoiling the rest
  // of the record.
  EXPECT_EQ(project(R"({"id":"p","brief":"top","data":{"brief":"inner"},"settings":"no"})")->brief, "top");
  // Unset optional fields are left out of the written object, while the kind, which isn't
  // optional, is written even when empty.
  const Json written = nested->sources[1].toJson();
  EXPECT_EQ(written, parseJson(R"({"id":"s2","kind":""})"));
}

TEST(RYSceneDecoding, DataComesBeforeTheTopLevelAndScenesSortStably) {
  // The four entries cover a title in both places, a missing id, an id and a position found only
  // in "data", and a tie on position 2. The one without an id is dropped, which leaves three.
  const auto d = detail(R"({"project":{"id":"p"},"scenes":[
      {"id":"b","position":2,"title":"Top","data":{"title":"Inner"}},
      {"position":0,"title":"no id"},
      {"data":{"id":"a","position":"1"}},
      {"id":"c","position":2,"assets":[{"type":"image","url":"u"}],"data":{"assets":[]}}]})");
  ASSERT_TRUE(d);
  ASSERT_EQ(d->scenes.size(), 3u);
  // The position "1" is a string inside "data" and still sorts as the number 1, ahead of the two
  // scenes at 2.
  EXPECT_EQ(d->scenes[0].id, "a");
  // b and c share position 2 and keep the order of the answer; an unstable sort could swap them.
  EXPECT_EQ(d->scenes[1].id, "b");
  EXPECT_EQ(d->scenes[1].title, "Inner");
  EXPECT_EQ(d->scenes[2].id, "c");
  EXPECT_TRUE(d->scenes[2].assets.empty());  // the list in "data" wins, though empty
  // A detail can't exist without a project that decodes, so a missing project or one without an id
  // refuses the whole answer.
  EXPECT_FALSE(detail(R"({"scenes":[]})"));
  EXPECT_FALSE(detail(R"({"project":{"name":"no id"}})"));
}

TEST(RYInputCode, FoundInTheProjectThenNodesEventsLastFirstAndRuns) {
  struct Case { const char* body; std::optional<QString> code; };
  // A code is capital letters and underscores ending in _REQUIRED, with something before that
  // ending; a lower-case letter, a digit or a space rules it out. Capitals outside ASCII count, as
  // ÉCRIT_REQUIRED shows. A bare string in a list isn't a code: it has to sit under a key such as
  // "code" or "message". In the row with zeta and alpha, a plain depth-first walk in the order of
  // the text would return DEEP_REQUIRED.
  const std::vector<Case> cases = {
      {R"({"project":{"id":"p","pendingInputCode":"RECORDING_REQUIRED"}})", QStringLiteral("RECORDING_REQUIRED")},
      {R"({"project":{"id":"p","code":"Recording_REQUIRED"}})", std::nullopt},
      {R"({"project":{"id":"p","code":"_REQUIRED"}})", std::nullopt},
      {R"({"project":{"id":"p","code":"STEP2_REQUIRED"}})", std::nullopt},
      {R"({"project":{"id":"p","code":"NAME REQUIRED_REQUIRED"}})", std::nullopt},
      {R"({"project":{"id":"p"},"events":[{"code":"A_REQUIRED"},{"code":"B_REQUIRED"}]})", QStringLiteral("B_REQUIRED")},
      {R"({"project":{"id":"p"},"runs":[{"x":"A_REQUIRED"}],"nodes":[{"message":"NODE_REQUIRED"}]})",
       QStringLiteral("NODE_REQUIRED")},
      {R"({"project":{"id":"p"},"runs":[{"y":{"z":["RUN_REQUIRED"]}}]})", std::nullopt},
      {R"({"project":{"id":"p"},"runs":[{"y":{"z":[{"code":"RUN_REQUIRED"}]}}]})", QStringLiteral("RUN_REQUIRED")},
      {R"({"project":{"id":"p","zeta":{"a":{"b":{"code":"DEEP_REQUIRED"}}},"alpha":{"message":"FIRST_REQUIRED"}}})",
       QStringLiteral("FIRST_REQUIRED")},
      {R"({"project":{"id":"p","ÉTAPE":{"code":"ÉCRIT_REQUIRED"}}})", QStringLiteral("ÉCRIT_REQUIRED")},
  };
  // The result is dereferenced unchecked, so each body in the table needs a project with an id.
  for (const Case& c : cases) EXPECT_EQ(detail(c.body)->pendingInputCode, c.code) << c.body;

  // Nested as deep as 256 levels is searched; deeper is not.
  const auto nestedCode = [](int depth) {
    // Builds a code wrapped in the given number of lists inside the project. The depths used, 200
    // and 300, lie well to either side of the limit, so the exact level at which the search stops
    // isn't pinned here.
    std::string body = R"({"project":{"id":"p","x":)";
    for (int i = 0; i < depth; ++i) body += "[";
    body += R"({"code":"DEEP_REQUIRED"})";
    for (int i = 0; i < depth; ++i) body += "]";
    return body + "}}";
  };
  const auto shallow = ry::parseAnswer(QByteArray::fromStdString(nestedCode(200)));
  ASSERT_TRUE(shallow);
  EXPECT_EQ(RYProjectDetail::decode(*shallow)->pendingInputCode, "DEEP_REQUIRED");
  const auto deep = ry::parseAnswer(QByteArray::fromStdString(nestedCode(300)));
  // The answer still parses and decodes at this depth; the search is what gives up, and it reports
  // no code instead of an error.
  ASSERT_TRUE(deep);
  EXPECT_EQ(RYProjectDetail::decode(*deep)->pendingInputCode, std::nullopt);
}

TEST(RYInputCode, AHundredThousandLevelsDeepAnswerIsReadWithoutTheDeepPart) {
  // At this depth, code that calls itself once per level could run out of stack, whether it
  // parses, searches, copies or frees the value.
  const int depth = 100'000;
  std::string body = R"({"project":{"id":"p","name":"Deep","nest":)";
  body.append(depth, '[');
  body += R"({"code":"X_REQUIRED"})";
  body.append(depth, ']');
  // Closes the project and adds a second deep value under "nodes", a place the code search also
  // visits.
  body += R"(},"nodes":)";
  body.append(depth, '[');
  body.append(depth, ']');
  body += "}";
  const auto parsed = ry::parseAnswer(QByteArray::fromStdString(body));
  ASSERT_TRUE(parsed);
  const auto d = RYProjectDetail::decode(*parsed);
  ASSERT_TRUE(d);
  // The shallow fields next to the deep value must survive, so the answer can't simply be rejected
  // as a whole.
  EXPECT_EQ(d->project.name, "Deep");
  EXPECT_EQ(d->pendingInputCode, std::nullopt);
}

TEST(RYDerived, FinalAndDraftAddressesLengthAndWebAddress) {
  // r3 and r4 are the newest renders but can't be used: one is an ftp address and the other has no
  // host. That makes r2 the newest usable one. The entries also mix "kind" with "type",
  // "createdAt" with "created_at", and an address inside "data".
  const char* renders = R"("artifacts":[
      {"id":"r1","kind":"render","url":"https://v/r1.mp4","createdAt":"2024-05-01T10:00:00Z"},
      {"id":"r2","type":"render","url":"https://v/r2.mp4","created_at":"2024-05-02T10:00:00Z"},
      {"id":"r3","kind":"render","url":"ftp://v/r3.mp4","createdAt":"2024-06-01T10:00:00Z"},
      {"id":"r4","kind":"render","url":"https:///nohost","createdAt":"2024-06-01T10:00:00Z"},
      {"id":"d1","kind":"quality_draft","url":"nope"},
      {"id":"d2","kind":"quality_draft","data":{"url":"https://v/d2.mp4"}},
      {"id":"d3","kind":"quality_draft","url":"https://v/d3.mp4"}])";
  struct Case { std::string latest; const char* url; };
  // The named render wins even when it is older, as r1 does over r2. If the name matches nothing,
  // or matches a render with an unusable address, the newest usable one is taken.
  for (const Case& c : {Case{R"("latestRenderId":"r1",)", "https://v/r1.mp4"},
                        Case{R"("latestRenderId":"gone",)", "https://v/r2.mp4"},
                        Case{R"("latestRenderId":"r3",)", "https://v/r2.mp4"}, Case{"", "https://v/r2.mp4"}}) {
    // The fragment in latest carries its own trailing comma, so an empty one still leaves valid
    // JSON.
    const auto d = detail("{\"project\":{" + c.latest + "\"id\":\"p\"}," + renders + "}");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->finalURL(), QUrl(QString::fromLatin1(c.url))) << c.latest;
    // Undated drafts: the later one in the answer first, the unusable one passed over.
    EXPECT_EQ(d->draftURL(), QUrl(QStringLiteral("https://v/d3.mp4")));
  }
  const auto undated = detail(R"({"project":{"id":"p"},"artifacts":[{"id":"a","kind":"render","url":"http://v/a"},
      {"id":"b","kind":"render","url":"http://v/b"}]})");
  // With no dates to compare, the later entry in the answer wins, as it does for drafts. Plain
  // http is accepted as well as https.
  EXPECT_EQ(undated->finalURL(), QUrl(QStringLiteral("http://v/b")));
  EXPECT_EQ(detail(R"({"project":{"id":"p"}})")->finalURL(), std::nullopt);

  struct LengthCase { const char* body; std::optional<double> total; };
  // Only positive scene lengths are added: 10, with -5 and the missing one skipped, gives 10. When
  // the scenes add up to nothing the project's own length stands in, here 42, but only if it is
  // positive; -1 gives no length at all.
  for (const LengthCase& c :
       {LengthCase{R"({"project":{"id":"p","durationSeconds":42},"scenes":[{"id":"a","durationSeconds":10},
            {"id":"b","durationSeconds":-5},{"id":"c"}]})", 10.0},
        LengthCase{R"({"project":{"id":"p","durationSeconds":42},"scenes":[{"id":"a","durationSeconds":0}]})", 42.0},
        LengthCase{R"({"project":{"id":"p","durationSeconds":-1},"scenes":[]})", std::nullopt}})
    EXPECT_EQ(detail(c.body)->totalDuration(), c.total) << c.body;

  struct UrlCase { std::optional<QString> text; std::optional<QUrl> url; };
  // White space around the address is trimmed and the scheme is matched without regard to case. An
  // address with no scheme, or with one other than http or https, gives nothing.
  for (const UrlCase& c : {UrlCase{QStringLiteral("  HTTPS://v.example/x \n"), QUrl(QStringLiteral("HTTPS://v.example/x"))},
                           UrlCase{QStringLiteral("v.example/x"), std::nullopt}, UrlCase{QStringLiteral(" \n"), std::nullopt},
                           UrlCase{std::nullopt, std::nullopt}, UrlCase{QStringLiteral("file:///etc/passwd"), std::nullopt}})
    EXPECT_EQ(httpURL(c.text), c.url) << c.text.value_or("<none>").toStdString();

  // The id is one path segment of the project's page; ids that can't be one give none.
  RYProject p;
  // Each of these characters would end the path segment if left bare. They must come out as %2F,
  // %3F and %23, or the address would point to another path, a query or a fragment.
  p.id = QStringLiteral("a/b?c#d");
  ASSERT_TRUE(p.webURL());
  EXPECT_EQ(p.webURL()->toString(QUrl::FullyEncoded), reelyardSiteURL().toString() + "/a%2Fb%3Fc%23d");
  EXPECT_EQ(p.webURL()->host(), drovikSiteURL().host());
  // An empty id adds no segment, and the dot names are resolved as path steps, so none of the
  // three could name a project's page.
  for (const char* bad : {"", ".", ".."}) {
    p.id = QString::fromLatin1(bad);
    EXPECT_EQ(p.webURL(), std::nullopt) << bad;
  }
}

TEST(RYDerived, NarrationScriptNumbersEverySceneAndSkipsSilentOnes) {
  const auto d = detail(R"({"project":{"id":"p"},"scenes":[
      {"id":"c","position":2,"title":"Close","narration":"Bye"},
      {"id":"a","position":1,"title":"  ","narration":" Hello "},
      {"id":"x","position":3}]})");
  // Sorted by position the scenes are a, c and x. The blank title of a gives no heading, so only
  // its trimmed text appears; c is second and gets "2. Close" above its text; x has no narration
  // and adds nothing, not even a blank line.
  EXPECT_EQ(narrationScript(d->scenes), "Hello\n\n2. Close\nBye");
  EXPECT_EQ(narrationScript({}), "");
}

}  // namespace
}  // namespace qv
