// How the client reads Pelmora's replies: every failure row and the ways to a result.
#include "PelmoraFixture.h"

#include <QLocale>

using namespace qv;
using namespace qv::test;
using Json = nlohmann::ordered_json;

namespace {

// The smallest model the reader accepts: id, display_name and modality are there, and the optional
// members are left out.
const std::string kOneModel = R"({"models":[{"id":"m1","display_name":"One","modality":"image"}]})";

// The id stays 1 although the client's own ids count up with each call, so the sentences expected
// from these replies don't depend on a matching id.
QByteArray rpcError(const Json& error) { return QByteArray::fromStdString(Json{{"jsonrpc", "2.0"}, {"id", 1}, {"error", error}}.dump()); }

}  // namespace

TEST_F(PelmoraFixture, EveryFailureOfAReplyHasItsSentence) {
  // One reply and the exact sentence it must lead to; `what` only names the row when a check
  // fails.
  struct Row {
    const char* what;
    FakeReply reply;
    QString message;
  };
  // Has a content item but none of type text, which must end in the same sentence as an empty
  // content list.
  const Json noText = {{"jsonrpc", "2.0"}, {"result", {{"content", Json::array({{{"type", "image"}, {"data", "x"}}})}}}};
  // A body that is no JSON object is judged by its status, with sentences of their own for 401 and
  // 413. A JSON object is judged by its error member first: 401 with code -32001 shows the
  // service's own message instead of the plain token sentence. Tool errors come last: the text's
  // error member is used if there is one, else the raw text, as in the row with only a reason.
  const std::vector<Row> rows = {
      {"401 with HTML", {401, "<html>Unauthorized</html>", {{"Content-Type", "text/html"}}},
       "Pelmora didn't accept the token. Create a new one in Pelmora → Settings → MCP."},
      {"413", {413, "Request Entity Too Large"}, "That's too large to send to Pelmora."},
      {"200 not JSON", {200, "surely not json"}, "Pelmora answered unexpectedly (HTTP 200)."},
      {"200 JSON array", {200, "[1,2]"}, "Pelmora answered unexpectedly (HTTP 200)."},
      {"502 empty", {502, ""}, "Pelmora answered unexpectedly (HTTP 502)."},
      {"401 with -32001", {401, rpcError({{"code", -32001}, {"message", "missing scope generate"}})},
       "Pelmora didn't accept the token or it lacks a permission: missing scope generate"},
      {"-32002", {200, rpcError({{"code", -32002}, {"message", "slow down, 12 s"}})},
       "Too many requests to Pelmora right now. Wait a minute and try again."},
      {"other code", {200, rpcError({{"code", -32600}, {"message", "Bad request shape"}})}, "Pelmora: Bad request shape"},
      {"error without code or message", {200, rpcError(Json::object())}, "Pelmora: Unknown error"},
      {"no result", {200, R"({"jsonrpc":"2.0","id":1})"}, "Pelmora answered without a result."},
      {"empty content", {200, R"({"jsonrpc":"2.0","id":1,"result":{"content":[]}})"}, "Pelmora answered without a result."},
      {"no text item", {200, QByteArray::fromStdString(noText.dump())}, "Pelmora answered without a result."},
      {"INSUFFICIENT CREDITS", {200, toolText(R"({"error":"INSUFFICIENT CREDITS: 0.40 needed"})", true)},
       "Not enough Pelmora credits for this. Add credits in Pelmora and try again."},
      {"plain tool error", {200, toolText("The prompt was refused by the safety filter.", true)},
       "The prompt was refused by the safety filter."},
      {"JSON tool error without error member", {200, toolText(R"({"reason":"x"})", true)}, R"({"reason":"x"})"},
  };
  for (const Row& row : rows) {
    // Set anew for each row. The lambda refers to the loop's row, so it must not be called after
    // that turn has ended.
    pelmora.answer = [&](const ToolCall&) { return row.reply; };
    EXPECT_EQ(messageOf(listImages()), row.message) << row.what;
  }
}

TEST_F(PelmoraFixture, AJsonObjectIsJudgedByItsContentWhateverTheStatus) {
  // The status alone would make this a failure, but the body is a complete result and so the
  // models count. The empty 502 in the table above has no such body and falls back to its status.
  pelmora.answer = [](const ToolCall&) { return FakeReply{500, toolText(kOneModel)}; };
  const auto models = listImages();
  ASSERT_TRUE(std::holds_alternative<std::vector<PelmoraModel>>(models)) << messageOf(models).toStdString();
  ASSERT_EQ(std::get<0>(models).size(), 1u);
  EXPECT_EQ(std::get<0>(models)[0].displayName, "One");

  // An "error" member that is no object is passed over.
  pelmora.answer = [](const ToolCall&) {
    // Takes a good reply apart to put a string beside its result. Only an object under "error" is
    // an error, so the result must still be read.
    Json reply = Json::parse(toolText(kOneModel).toStdString());
    reply["error"] = "ignored";
    return FakeReply{200, QByteArray::fromStdString(reply.dump())};
  };
  EXPECT_EQ(std::get<0>(listImages()).size(), 1u);
}

TEST_F(PelmoraFixture, TheFirstTextItemIsTheResult) {
  // The first item has a text member but the wrong type, so looking for the member alone would
  // pick "not this". The third shows that reading stops at the first match and doesn't join later
  // texts.
  const Json reply = {{"jsonrpc", "2.0"},
                      {"result",
                       {{"content", Json::array({{{"type", "image"}, {"text", "not this"}},
                                                 {{"type", "text"}, {"text", kOneModel}},
                                                 {{"type", "text"}, {"text", "nor this"}}})}}}};
  pelmora.answer = [&](const ToolCall&) { return FakeReply{200, QByteArray::fromStdString(reply.dump())}; };
  const auto models = listImages();
  ASSERT_TRUE(std::holds_alternative<std::vector<PelmoraModel>>(models)) << messageOf(models).toStdString();
  EXPECT_EQ(std::get<0>(models)[0].id, "m1");
}

TEST_F(PelmoraFixture, ModelListsAskForTwoHundredAndHideUnavailableModels) {
  // Only an explicit false hides a model. B is dropped, while C, whose is_available is null, stays
  // with an unknown availability; its extra member is ignored.
  pelmora.answer = [](const ToolCall&) {
    return FakeReply{200, toolText(R"({"models":[
      {"id":"a","display_name":"A","modality":"image","is_available":true,"manufacturer":"M","quality_tier":"fast"},
      {"id":"b","display_name":"B","modality":"image","is_available":false},
      {"id":"c","display_name":"C","modality":"image","is_available":null,"extra":{"x":1}}]})")};
  };
  const auto models = listImages();
  ASSERT_TRUE(std::holds_alternative<std::vector<PelmoraModel>>(models)) << messageOf(models).toStdString();
  const std::vector<PelmoraModel> expected = {{"a", "A", "M", "image", "fast", true},
                                              {"c", "C", std::nullopt, "image", std::nullopt, std::nullopt}};
  EXPECT_EQ(std::get<0>(models), expected);
  ASSERT_EQ(pelmora.calls.size(), 1u);
  EXPECT_EQ(pelmora.calls[0].name, "list_models");
  // Compared as text, so the order of the arguments and the limit's form as a whole number are
  // fixed too.
  EXPECT_EQ(pelmora.calls[0].arguments.dump(), R"({"modality":"image","limit":200})");
}

// The list is read as a whole or not at all: one bad entry gives an error instead of a shorter
// list that would hide the problem.
TEST_F(PelmoraFixture, OneUnreadableModelSpoilsTheList) {
  // The sentence gives the path to the bad member, counting from 0, so models[1] is the second
  // entry. For a required member null reads as missing. The optional is_available may be null, as
  // in the list test, but a string there is an error.
  const std::vector<std::pair<std::string, QString>> rows = {
      {R"({"models":[{"id":"a","display_name":"A","modality":"image"},{"id":"b","modality":"image"}]})",
       "Couldn't read Pelmora's answer: the answer.models[1].display_name is missing."},
      {R"({"models":[{"id":"a","display_name":"A","modality":"image","is_available":"yes"}]})",
       "Couldn't read Pelmora's answer: the answer.models[0].is_available is not true or false."},
      {R"({"models":null})", "Couldn't read Pelmora's answer: the answer.models is missing."},
      {R"(models)", "Couldn't read Pelmora's answer: the text isn't JSON."},
  };
  for (const auto& [text, message] : rows) {
    pelmora.answer = [&](const ToolCall&) { return FakeReply{200, toolText(text)}; };
    EXPECT_EQ(messageOf(listImages()), message) << text;
  }
}

TEST_F(PelmoraFixture, AnEmptyTokenSendsNothingAndUsesNoId) {
  EXPECT_EQ(messageOf(listImages(QString())), "Connect your Pelmora account in Settings → AI first.");
  // This call to generate passes no token, so the empty one is put where the client looks for its
  // stored token.
  ASSERT_TRUE(Keychain::save(QString(), QString::fromLatin1(PelmoraClient::tokenAccount)));
  EXPECT_EQ(messageOf(generate({QStringLiteral("a fox"), PelmoraModality::image})),
            "Connect your Pelmora account in Settings → AI first.");
  EXPECT_TRUE(pelmora.requests.empty());
  // Refused calls must not use up an id. Reading nextID doesn't use one either: the call below
  // still goes out with id 1.
  EXPECT_EQ(client.nextID(), 1);
  pelmora.answer = [](const ToolCall&) { return FakeReply{200, toolText(kOneModel)}; };
  listImages();
  ASSERT_EQ(pelmora.calls.size(), 1u);
  EXPECT_EQ(pelmora.calls[0].id, 1);
}

TEST_F(PelmoraFixture, SixtyFourCallsAtOnceCarrySixtyFourIds) {
  pelmora.answer = [](const ToolCall&) { return FakeReply{200, toolText(kOneModel)}; };
  int succeeded = 0, finished = 0;
  // No call waits for the one before it, so many are open together and their ids are handed out
  // while earlier replies are still due.
  for (int i = 0; i < 64; ++i)
    client.listModels(PelmoraModality::video, QStringLiteral("tok-1"), [&](ServiceOutcome<std::vector<PelmoraModel>> o) {
      ++finished;
      succeeded += std::holds_alternative<std::vector<PelmoraModel>>(o);
    });
  // The callbacks write to this test's local counters, so the test has to wait for all 64 before
  // it leaves.
  ASSERT_TRUE(pollUntil([&] { return finished == 64; }, std::chrono::seconds(30)));
  EXPECT_EQ(succeeded, 64);
  std::set<long long> ids;
  for (const ToolCall& c : pelmora.calls) ids.insert(c.id);
  // 64 different ids with 1 as the smallest and 64 as the largest can only be 1 to 64 without a
  // gap.
  EXPECT_EQ(ids.size(), 64u);
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), 64);
  EXPECT_EQ(client.nextID(), 65);
}

TEST_F(PelmoraFixture, TransportFailuresSayPelmoraCantBeReached) {
  // Only the stall row runs on a short idle limit: 16 MB sent on a loaded
  // machine can pause longer than 0.3 s without the server having stalled.
  struct Row {
    FakeReply reply;
    std::chrono::milliseconds idle;
    QString message;
  };
  // The first two replies break off inside the JSON and must be reported as transport failures,
  // not as unreadable answers. The third is 16 << 20 plus 1, or 16,777,217 bytes, a single byte
  // over the bound.
  const std::vector<Row> rows = {
      {{200, R"({"jsonrpc":"2.0","res)", {}, FakeReply::Ending::Stall}, std::chrono::milliseconds(300),
       "Can't reach Pelmora: the server stopped sending for 0.3 s."},
      {{200, R"({"jsonrpc":"2.0","res)", {}, FakeReply::Ending::CutShort}, std::chrono::seconds(20),
       "Can't reach Pelmora: the server closed the connection early."},
      {{200, QByteArray((16 << 20) + 1, ' ')}, std::chrono::seconds(20),
       "Can't reach Pelmora: the reply is larger than 16 MB."},
  };
  for (const Row& row : rows) {
    // Starts from the default limits in each row, so the short idle time of the stall row doesn't
    // carry over to the next.
    PelmoraClient::Limits limits;
    limits.callIdle = row.idle;
    client.setLimits(limits);
    pelmora.answer = [&](const ToolCall&) { return row.reply; };
    EXPECT_EQ(messageOf(listImages()), row.message);
  }
  UserDefaults::standard().setString(QString::fromLatin1(PelmoraClient::baseURLKey), QStringLiteral("http://127.0.0.1:1/"));
  EXPECT_EQ(messageOf(listImages()), "Can't reach Pelmora: the connection was refused.");
}

TEST_F(PelmoraFixture, CreditsAndTheMusicRewriteMatchWhateverTheLocale) {
  // A default-constructed QLocale takes the default in force at that moment, so it has to be made
  // before the line below changes it.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
  pelmora.answer = [](const ToolCall& c) {
    if (c.arguments.value("prompt", "") == "credits") return FakeReply{200, toolText("INSUFFICIENT CREDITS", true)};
    return FakeReply{200, rpcError({{"code", -32602}, {"message", "INVALID PARAMS: unknown value"}})};
  };
  EXPECT_EQ(messageOf(generate({QStringLiteral("credits"), PelmoraModality::video})),
            "Not enough Pelmora credits for this. Add credits in Pelmora and try again.");
  // The same error is answered to both prompts below, but only music gets the sentence about the
  // account; for video Pelmora's own message is passed on.
  EXPECT_EQ(messageOf(generate({QStringLiteral("a tune"), PelmoraModality::music})),
            "Your Pelmora account can't make music through Quorvane yet. It needs Pelmora's update that adds music "
            "to its generate tool.");
  EXPECT_EQ(messageOf(generate({QStringLiteral("a clip"), PelmoraModality::video})),
            "Pelmora: INVALID PARAMS: unknown value");
  // The default locale belongs to the whole process, so later tests would run in Turkish without
  // this. The checks before it are EXPECTs, as a failing ASSERT would return early and skip it.
  QLocale::setDefault(before);

  // The rewrite goes by the message's wording, not the error code, and each of these phrases is
  // enough, in capitals or not.
  for (const char* m : {"Unknown MODALITY", "invalid params", "must be equal to one of the allowed values",
                        "No music model is enabled"})
    EXPECT_TRUE(PelmoraClient::isUnsupportedModality(QString::fromLatin1(m))) << m;
  EXPECT_FALSE(PelmoraClient::isUnsupportedModality(QStringLiteral("The prompt was refused.")));
}
