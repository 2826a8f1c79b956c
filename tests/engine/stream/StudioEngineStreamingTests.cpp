// Going live from the engine: the destination and key of each platform, the
// setup sheet when one is missing, publishing to a real nginx-rtmp and stopping,
// a YouTube broadcast prepared through a fake of Google's endpoints, and the
// focus shortcuts that follow the busy state. Keys live in a real Secret Service.

#include "EngineFixture.h"
#include "FakeGoogle.h"
#include "NginxPeer.h"
#include "RecordedTake.h"
#include "StreamProbe.h"

#include "platform/InfoDictionary.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QtTest/QTest>

#include <nlohmann/json.hpp>

#include <map>

namespace qv::test {
namespace {

// The older single key belongs to no platform. Only custom RTMP falls back to it; the LinkedIn row
// in the readiness table shows another platform ignoring it.
const QString legacyAccount = QStringLiteral("streamKey");
const QString refreshTokenAccount = QString::fromLatin1(YouTubeLive::refreshTokenAccount);

// SetUp and saveKeys clear the keyring through this list. An account left out would keep its value
// from one test to the next, because the Secret Service outlives the fixture. Platforms come from
// allCases, so a new one is covered without a change here.
QStringList everyStreamAccount() {
  QStringList accounts{legacyAccount, refreshTokenAccount};
  for (const StreamPlatform p : allCases<StreamPlatform>()) accounts << keychainAccount(p);
  return accounts;
}

// Gives the name under which a platform's address is stored in streamServers, such as "tiktok".
// The length is passed along, so the raw value needs no terminating null.
QString raw(StreamPlatform p) { return QString::fromLatin1(rawValue(p).data(), qsizetype(rawValue(p).size())); }

// A file that can't be opened gives an empty list, so polling before the script has first run
// counts zero runs. Skipping empty parts drops the piece after the last newline: "[on]\n[off]\n"
// gives two lines, not three.
QStringList readLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Sets up the three things the stream code reads from outside the engine: the keyring, the info
// dictionary and a command for the focus shortcuts. The helpers put each of them, and the
// settings, into a known state, so that a table row can describe its whole starting point.
class EngineStreamingTest : public EngineTest {
 protected:
  // The sandbox check comes before the first save, because the loop empties every stream account
  // of whichever keyring it reaches. A failed ASSERT in SetUp also keeps the test body from
  // running.
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_FALSE(qgetenv("QV_SECRET_SERVICE_SANDBOX").isEmpty()) << "run through scripts/with-secret-service.sh";
    for (const QString& account : everyStreamAccount()) ASSERT_TRUE(Keychain::save(QString(), account));
    writeInfo();
    writeShortcutScript();
  }
  void TearDown() override {
    // The path is shared by the whole process, so it is reset here; a later test would otherwise
    // look for a file in this test's folder.
    setInfoDictionaryPath(QString());
    EngineTest::TearDown();
  }

  // This build's values: the ingest hosts, plus `extra`.
  void writeInfo(const nlohmann::json& extra = nlohmann::json::object()) {
    // Every call starts again from these three hosts, so values from an earlier call don't pile
    // up. An entry in `extra` with the same name replaces the host, which is how a test takes one
    // away.
    nlohmann::json info = {{"QVYouTubeIngestHost", "yt.ingest.test"},
                           {"QVFacebookIngestHost", "fb.ingest.test"},
                           {"QVTwitchIngestHost", "tw.ingest.test"}};
    info.update(extra);
    QFile file(dir_.filePath(QStringLiteral("Info.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::fromStdString(info.dump()));
    file.close();
    // The path is handed over after the file is closed, so whoever reads it next finds the
    // complete text.
    setInfoDictionaryPath(file.fileName());
  }

  // A shortcut that writes one line per run: each argument in brackets, exactly
  // as received. It lives in a folder with a space, which the command's quotes
  // keep in one word.
  void writeShortcutScript() {
    const QString folder = dir_.filePath(QStringLiteral("my commands"));
    ASSERT_TRUE(QDir().mkpath(folder));
    script_ = folder + QStringLiteral("/focus.sh");
    log_ = dir_.filePath(QStringLiteral("runs.txt"));
    QFile file(script_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The log's path is the first argument and is shifted away, so it never shows in a record: the
    // words `on "a;b"` are written as [on][a;b]. The line is put together first and appended by
    // one printf, which keeps a run on one line.
    file.write("#!/bin/sh\nlog=\"$1\"; shift\nline=\"\"\nfor a in \"$@\"; do line=\"$line[$a]\"; done\n"
               "printf '%s\\n' \"$line\" >> \"$log\"\n");
    file.close();
    // The command names the script itself rather than an interpreter, so the file needs its
    // execute permission.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // The command that runs the script with these words after the log's path.
  QString command(const QString& words) const {
    // The arg call with several strings replaces all markers in one pass and doesn't look at the
    // inserted text again. A %1 inside `words` therefore survives, and the caller can fill it with
    // a further arg, as the shortcut test does with its path.
    return QStringLiteral("\"%1\" \"%2\" %3").arg(script_, log_, words);
  }
  void useFocusShortcuts(StudioEngine& engine) {
    change(engine, [&](StudioSettings& s) {
      s.focusOnShortcut = command(QStringLiteral("on"));
      s.focusOffShortcut = command(QStringLiteral("off"));
    });
  }
  // The runs written down once there are at least `expected`.
  QStringList runsAfter(int expected) {
    // Waits for at least `expected` lines but returns all of them, so a run too many that is
    // already logged makes the caller's comparison fail. After a timeout the lines found so far
    // are still returned and show what is missing.
    EXPECT_TRUE(waitFor([&] { return readLines(log_).size() >= expected; }));
    return readLines(log_);
  }

  // Writes every account, with an empty value where `keys` has none. The map is thus the keyring's
  // whole stream content afterwards, and a key from the previous table row can't answer for a
  // missing one.
  void saveKeys(const std::map<QString, QString>& keys) {
    for (const QString& account : everyStreamAccount()) {
      const auto it = keys.find(account);
      ASSERT_TRUE(Keychain::save(it == keys.end() ? QString() : it->second, account)) << account.toStdString();
    }
  }

  // Edits a copy and commits it through setSettings, so the engine's own handling of changed
  // settings runs. `edit` is called exactly once, which useDestination relies on when it moves its
  // map out.
  void change(StudioEngine& engine, const std::function<void(StudioSettings&)>& edit) {
    StudioSettings s = engine.settings();
    edit(s);
    engine.setSettings(s);
  }

  // A platform, its stored servers and the older single server, committed.
  void useDestination(StudioEngine& engine, StreamPlatform platform, std::map<QString, QString> servers,
                      const QString& legacyServer = {}) {
    // Both the map and the older server are replaced, not merged, so nothing remains of the
    // destination used before.
    change(engine, [&](StudioSettings& s) {
      s.streamPlatform = platform;
      s.streamServers = std::move(servers);
      s.streamURL = legacyServer;
    });
  }

  // Each stream state the engine published after its first idle, in order.
  void recordStreamStates(StudioEngine& engine) {
    // The signal also fires for changes that have nothing to do with the stream, so a state is
    // added only when it differs from the last one. An empty list counts as idle, which keeps the
    // starting state out. The connection ends with the engine.
    QObject::connect(&engine, &StudioEngine::changed, &engine, [this, &engine] {
      const StreamState last = states_.empty() ? StreamState::idle() : states_.back();
      if (engine.streamState() != last) states_.push_back(engine.streamState());
    });
  }

  // Belongs to the fixture and not to an engine, so a test that makes several engines has to clear
  // it in between.
  std::vector<StreamState> states_;
  QString script_, log_;
};

// ---- destinations and readiness ----------------------------------------------------

TEST_F(EngineStreamingTest, ServerKeyAndReadinessOfEachPlatform) {
  const QString ytKey = keychainAccount(StreamPlatform::youtube);
  const QString customKey = keychainAccount(StreamPlatform::custom);
  struct Row {
    const char* what;
    StreamPlatform platform;
    std::map<QString, QString> servers;
    QString legacyServer;
    std::map<QString, QString> keys;
    // The expected answers. A row is ready exactly when both of these are non-empty: a single
    // space in each counts as ready, while TikTok's key without a server does not.
    QString server, key;
    bool ready;
  };
  const std::vector<Row> rows = {
      {"YouTube's fixed endpoint; a stored server is never read", StreamPlatform::youtube,
       {{QStringLiteral("youtube"), QStringLiteral("rtmp://elsewhere/x")}}, {}, {{ytKey, QStringLiteral("yt-key")}},
       QStringLiteral("rtmps://yt.ingest.test:443/live2"), QStringLiteral("yt-key"), true},
      {"YouTube without a key", StreamPlatform::youtube, {}, {}, {}, QStringLiteral("rtmps://yt.ingest.test:443/live2"),
       {}, false},
      {"Facebook's fixed endpoint", StreamPlatform::facebook, {}, {},
       {{keychainAccount(StreamPlatform::facebook), QStringLiteral("fb-key")}},
       QStringLiteral("rtmps://fb.ingest.test:443/rtmp/"), QStringLiteral("fb-key"), true},
      {"Twitch's fixed endpoint", StreamPlatform::twitch, {}, {},
       {{keychainAccount(StreamPlatform::twitch), QStringLiteral("tw-key")}}, QStringLiteral("rtmp://tw.ingest.test/app"),
       QStringLiteral("tw-key"), true},
      {"TikTok with no server stored", StreamPlatform::tiktok, {}, QStringLiteral("rtmp://legacy/app"),
       {{keychainAccount(StreamPlatform::tiktok), QStringLiteral("tt-key")}}, {}, QStringLiteral("tt-key"), false},
      {"LinkedIn with its server and key", StreamPlatform::linkedin,
       {{QStringLiteral("linkedin"), QStringLiteral("rtmps://li.example/live")}}, {},
       {{keychainAccount(StreamPlatform::linkedin), QStringLiteral("li-key")}}, QStringLiteral("rtmps://li.example/live"),
       QStringLiteral("li-key"), true},
      {"Instagram with a stored empty server", StreamPlatform::instagram, {{QStringLiteral("instagram"), {}}}, {},
       {{keychainAccount(StreamPlatform::instagram), QStringLiteral("ig-key")}}, {}, QStringLiteral("ig-key"), false},
      {"neither value is trimmed for readiness", StreamPlatform::tiktok, {{QStringLiteral("tiktok"), QStringLiteral(" ")}},
       {}, {{keychainAccount(StreamPlatform::tiktok), QStringLiteral(" ")}}, QStringLiteral(" "), QStringLiteral(" "), true},
      {"LinkedIn never takes the older single key", StreamPlatform::linkedin,
       {{QStringLiteral("linkedin"), QStringLiteral("rtmp://li/live")}}, {}, {{legacyAccount, QStringLiteral("old-key")}},
       QStringLiteral("rtmp://li/live"), {}, false},
      {"custom RTMP without an entry uses the older server", StreamPlatform::custom, {},
       QStringLiteral("rtmp://legacy/app"), {{customKey, QStringLiteral("c-key")}}, QStringLiteral("rtmp://legacy/app"),
       QStringLiteral("c-key"), true},
      {"custom RTMP with an empty entry hides the older server", StreamPlatform::custom, {{QStringLiteral("custom"), {}}},
       QStringLiteral("rtmp://legacy/app"), {{customKey, QStringLiteral("c-key")}}, {}, QStringLiteral("c-key"), false},
      {"custom RTMP falls back to the older single key", StreamPlatform::custom,
       {{QStringLiteral("custom"), QStringLiteral("rtmp://c/app")}}, {}, {{legacyAccount, QStringLiteral("old-key")}},
       QStringLiteral("rtmp://c/app"), QStringLiteral("old-key"), true},
      {"custom RTMP prefers its own key", StreamPlatform::custom, {{QStringLiteral("custom"), QStringLiteral("rtmp://c/app")}},
       {}, {{customKey, QStringLiteral("c-key")}, {legacyAccount, QStringLiteral("old-key")}}, QStringLiteral("rtmp://c/app"),
       QStringLiteral("c-key"), true},
  };
  auto engine = makeEngine();
  // One engine serves all rows, so each answer has to follow the keyring and settings as they are
  // now; a value kept from the row before would fail.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    saveKeys(row.keys);
    useDestination(*engine, row.platform, row.servers, row.legacyServer);
    EXPECT_EQ(engine->liveStream().serverURL(row.platform), row.server);
    EXPECT_EQ(engine->liveStream().key(row.platform), row.key);
    EXPECT_EQ(engine->liveStream().isReady(row.platform), row.ready);
    // No row supplies a client or a token, so even the YouTube rows must go by their stream key.
    EXPECT_FALSE(engine->liveStream().usesYouTubeSignIn(row.platform));
  }
}

TEST_F(EngineStreamingTest, FixedEndpointsNeedTheirHostFromTheBuild) {
  // Two hosts are replaced by values that give no usable host, Twitch's being a number instead of
  // text. Facebook's keeps its default and shows that one bad entry doesn't spoil the others.
  writeInfo({{"QVYouTubeIngestHost", ""}, {"QVTwitchIngestHost", 7}});
  // Both keys are present, so the missing host is the only reason left for not being ready.
  saveKeys({{keychainAccount(StreamPlatform::youtube), QStringLiteral("yt-key")},
            {keychainAccount(StreamPlatform::twitch), QStringLiteral("tw-key")}});
  auto engine = makeEngine();
  for (const StreamPlatform p : {StreamPlatform::youtube, StreamPlatform::twitch}) {
    SCOPED_TRACE(raw(p).toStdString());
    EXPECT_EQ(engine->liveStream().serverURL(p), QString());
    EXPECT_FALSE(engine->liveStream().isReady(p));
  }
  EXPECT_EQ(engine->liveStream().serverURL(StreamPlatform::facebook), QStringLiteral("rtmps://fb.ingest.test:443/rtmp/"));
}

TEST_F(EngineStreamingTest, YouTubeSignInNeedsTheBuildsClientTheSettingAndAToken) {
  struct Row {
    const char* what;
    StreamPlatform platform;
    QString clientID;
    bool useAccount;
    QString token;
    bool signIn;
  };
  // The first row has everything that sign-in needs, and each later row changes one thing, so a
  // wrong answer points to the condition that was not checked.
  const std::vector<Row> rows = {
      {"all present", StreamPlatform::youtube, QStringLiteral("client.apps.test"), true, QStringLiteral("rt-1"), true},
      {"another platform", StreamPlatform::twitch, QStringLiteral("client.apps.test"), true, QStringLiteral("rt-1"), false},
      {"no client in this build", StreamPlatform::youtube, {}, true, QStringLiteral("rt-1"), false},
      {"the account switched off", StreamPlatform::youtube, QStringLiteral("client.apps.test"), false,
       QStringLiteral("rt-1"), false},
      {"not signed in", StreamPlatform::youtube, QStringLiteral("client.apps.test"), true, {}, false},
  };
  auto engine = makeEngine();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The dictionary is rewritten while the engine exists, so the client has to be looked up when
    // the question is asked and not when the engine is made.
    writeInfo({{"QVYouTubeClientID", row.clientID.toStdString()}});
    // Only the token is stored, and saveKeys empties the platforms' own keys. isReady can
    // therefore be true through sign-in alone.
    saveKeys({{refreshTokenAccount, row.token}});
    change(*engine, [&](StudioSettings& s) { s.youtubeUseAccount = row.useAccount; });
    EXPECT_EQ(engine->liveStream().usesYouTubeSignIn(row.platform), row.signIn);
    // Signed in, YouTube is ready without a stream key; otherwise it needs one.
    EXPECT_EQ(engine->liveStream().isReady(row.platform), row.signIn);
  }
}

TEST_F(EngineStreamingTest, SetStreamServerStoresTheTrimmedAddressWithoutTheKey) {
  struct Row {
    const char* what;
    StreamPlatform platform;
    std::map<QString, QString> keys;
    QString given, stored;
    // Says that `given` ends in the row's key, so the settings file must not contain that key. The
    // "abc" row leaves it false because its stored address ends in "abcd", which contains the
    // key's text by rights.
    bool keyPasted = false;
  };
  const QString tiktok = keychainAccount(StreamPlatform::tiktok);
  const std::vector<Row> rows = {
      {"spaces and a newline around", StreamPlatform::tiktok, {}, QStringLiteral("  rtmp://tt.example/live \n"),
       QStringLiteral("rtmp://tt.example/live")},
      {"the key pasted onto the end", StreamPlatform::tiktok, {{tiktok, QStringLiteral("tt-Secret-1")}},
       QStringLiteral("rtmp://tt.example/live/tt-Secret-1\n"), QStringLiteral("rtmp://tt.example/live"), true},
      {"the older key pasted onto a custom server", StreamPlatform::custom, {{legacyAccount, QStringLiteral("old-Secret")}},
       QStringLiteral("rtmp://c.example/app/old-Secret"), QStringLiteral("rtmp://c.example/app"), true},
      // Custom RTMP: TikTok's form now makes any segment after the application a key.
      {"a path that only begins like the key", StreamPlatform::custom,
       {{keychainAccount(StreamPlatform::custom), QStringLiteral("abc")}}, QStringLiteral("rtmp://c.example/live/abcd"),
       QStringLiteral("rtmp://c.example/live/abcd")},
      {"a trailing slash stays", StreamPlatform::linkedin, {}, QStringLiteral("rtmps://li.example/live/"),
       QStringLiteral("rtmps://li.example/live/")},
      {"only white space keeps an empty entry", StreamPlatform::instagram, {}, QStringLiteral(" \t\n"), QString()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    saveKeys(row.keys);
    {
      // The inner scope destroys this engine before the next one is made, so the second reads what
      // was persisted rather than sharing anything with the first.
      auto engine = makeEngine();
      engine->liveStream().setServer(row.given, row.platform);
      EXPECT_EQ(engine->settings().streamServers.at(raw(row.platform)), row.stored);
      EXPECT_EQ(engine->liveStream().serverURL(row.platform), row.stored);
    }
    // Persisted through the settings' change handling: a new engine reads it back.
    auto reopened = makeEngine();
    // An empty entry has to survive as an entry. For custom RTMP an empty entry hides the older
    // server while a missing one uses it, so dropping it would change the address.
    ASSERT_EQ(reopened->settings().streamServers.count(raw(row.platform)), 1u);
    EXPECT_EQ(reopened->settings().streamServers.at(raw(row.platform)), row.stored);
    // Pushes pending settings to disk, since the file is read directly below.
    UserDefaults::standard().sync();
    QFile defaults(UserDefaults::standard().filePath());
    ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
    const QByteArray stored = defaults.readAll();
    // Every text contains the empty string, so the check would prove nothing for a row that stores
    // no address.
    if (!row.stored.isEmpty()) {
      EXPECT_TRUE(stored.contains(row.stored.toUtf8()));  // the file is readable text
    }
    if (row.keyPasted) {
      for (const auto& [account, key] : row.keys)
        EXPECT_FALSE(stored.contains(key.toUtf8())) << "the key reached the settings file";
    }
  }
}

// A key pasted onto an address goes to the keyring, whether or not one was saved,
// and reaches neither the settings file nor a recorded take's manifest.
TEST_F(EngineStreamingTest, APastedKeyGoesToTheKeyringAndIntoNoFile) {
  const QString customAccount = keychainAccount(StreamPlatform::custom);
  struct Row {
    const char* what;
    StreamPlatform platform;
    std::map<QString, QString> saved;
    QString pasted, stored;
    std::map<QString, QString> keyring;  // afterwards, read back from the Secret Service
    QString secret;                      // text that must be in no file ("" none)
  };
  // The address is cut before its last non-empty segment: /third/tt-Secret-1 keeps /third, and
  // /live/0f1e2d/li-Secret-4/ keeps /live/0f1e2d and loses the trailing slash. Query text stays
  // with the key. Custom RTMP is cut more sparingly, when the segment is a saved key or carries
  // parameters, so a plain /live/show remains whole.
  const std::vector<Row> rows = {
      {"no key saved", StreamPlatform::tiktok, {}, QStringLiteral("rtmp://push.tt.example/third/tt-Secret-1"),
       QStringLiteral("rtmp://push.tt.example/third"),
       {{keychainAccount(StreamPlatform::tiktok), QStringLiteral("tt-Secret-1")}}, QStringLiteral("tt-Secret-1")},
      {"another key saved", StreamPlatform::tiktok, {{keychainAccount(StreamPlatform::tiktok), QStringLiteral("tt-Old-1")}},
       QStringLiteral("rtmp://push.tt.example/third/tt-Secret-2"), QStringLiteral("rtmp://push.tt.example/third"),
       {{keychainAccount(StreamPlatform::tiktok), QStringLiteral("tt-Secret-2")}}, QStringLiteral("tt-Secret-2")},
      {"query text", StreamPlatform::instagram, {},
       QStringLiteral("rtmps://edge.ig.example:443/rtmp/1789?s_bl=1&a=ig-Secret-3"),
       QStringLiteral("rtmps://edge.ig.example:443/rtmp"),
       {{keychainAccount(StreamPlatform::instagram), QStringLiteral("1789?s_bl=1&a=ig-Secret-3")}},
       QStringLiteral("ig-Secret-3")},
      {"a trailing slash", StreamPlatform::linkedin, {},
       QStringLiteral("rtmps://ch.li.example:2935/live/0f1e2d/li-Secret-4/"),
       QStringLiteral("rtmps://ch.li.example:2935/live/0f1e2d"),
       {{keychainAccount(StreamPlatform::linkedin), QStringLiteral("li-Secret-4")}}, QStringLiteral("li-Secret-4")},
      {"custom RTMP, the older key saved", StreamPlatform::custom, {{legacyAccount, QStringLiteral("old-Secret-5")}},
       QStringLiteral("rtmp://c.example/app/old-Secret-5"), QStringLiteral("rtmp://c.example/app"),
       {{legacyAccount, QStringLiteral("old-Secret-5")}, {customAccount, QString()}}, QStringLiteral("old-Secret-5")},
      {"custom RTMP, a name with parameters", StreamPlatform::custom, {},
       QStringLiteral("rtmp://c.example/live/show?token=c-Secret-6"), QStringLiteral("rtmp://c.example/live"),
       {{customAccount, QStringLiteral("show?token=c-Secret-6")}}, QStringLiteral("c-Secret-6")},
      {"custom RTMP, a plain segment is the server's", StreamPlatform::custom, {},
       QStringLiteral("rtmp://media.example/live/show"), QStringLiteral("rtmp://media.example/live/show"),
       {{customAccount, QString()}}, {}},
  };
  int index = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    saveKeys(row.saved);
    auto engine = makeEngine();
    useSmallProgram(*engine);
    // Settings persist from one engine to the next, so the previous row's server may still be
    // stored. This removes it and selects the platform before setServer is tried.
    useDestination(*engine, row.platform, {});
    engine->liveStream().setServer(row.pasted, row.platform);
    EXPECT_EQ(engine->liveStream().serverURL(row.platform), row.stored);
    EXPECT_EQ(engine->errorMessage(), std::nullopt);
    // Read from the keyring straight after setServer and without flushKeys, so the key must
    // already be stored when setServer returns. In the older-key row the key stays in its old
    // account and custom RTMP's own account remains empty.
    for (const auto& [account, value] : row.keyring) EXPECT_EQ(Keychain::read(account), value) << account.toStdString();

    // A take recorded with these settings, as the engine records one.
    QTemporaryDir takes(dir_.filePath(QStringLiteral("takes-%1-XXXXXX").arg(index++)));
    RecordedTake take(*engine, takes, clock_);
    ASSERT_TRUE(take.ok());
    // One screen frame and a tick 0.2 seconds later give the take a picture and some length before
    // it is finished.
    engine->capture().screenFrameArrived(PixelBuffer::make(320, 200), clock_.nanos);
    clock_.advance(0.2);
    engine->renderTick();
    take.finish();
    QFile manifestFile(QDir(take.recorder().folder()).filePath(QStringLiteral("take.json")));
    ASSERT_TRUE(manifestFile.open(QIODevice::ReadOnly));
    const QByteArray manifest = manifestFile.readAll();
    // The manifest leaves out the server as well as the key, although the settings it was made
    // from hold the address.
    EXPECT_FALSE(manifest.contains(row.stored.toUtf8())) << "the take names the stream server";
    const nlohmann::json settings = nlohmann::json::parse(manifest.toStdString())["settings"];
    EXPECT_EQ(settings["streamServers"], nlohmann::json::object());
    EXPECT_EQ(settings["streamURL"], "");

    UserDefaults::standard().sync();
    QFile defaults(UserDefaults::standard().filePath());
    ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
    const QByteArray stored = defaults.readAll();
    // The address is expected in this file. Finding it shows that the right file was read, which
    // gives the missing key below its meaning.
    EXPECT_TRUE(stored.contains(row.stored.toUtf8()));
    if (!row.secret.isEmpty()) {
      EXPECT_FALSE(manifest.contains(row.secret.toUtf8())) << "the key reached take.json";
      EXPECT_FALSE(stored.contains(row.secret.toUtf8())) << "the key reached the settings file";
    }
  }
}

// The control needs no engine: it reads and commits the settings and reads the
// state it is wired to, and asks for the setup sheet when nothing is ready.
TEST_F(EngineStreamingTest, TheStreamControlWorksOnWhatItIsWiredTo) {
  // These locals play the engine's part. The wiring points to them and its lambdas capture them by
  // reference, so they are declared before the control and outlive it.
  StudioSettings settings;
  settings.streamPlatform = StreamPlatform::tiktok;
  StreamState state = StreamState::idle();
  std::vector<StudioSettings> commits;
  std::vector<QString> errors;
  LiveStreamControl::Wiring w;
  w.settings = &settings;
  w.commit = [&](StudioSettings s) {
    // The copy is recorded before `s` is moved into the settings; the other order would record an
    // emptied value.
    commits.push_back(s);
    settings = std::move(s);
  };
  w.state = &state;
  w.publish = [&](StreamState s) { state = std::move(s); };
  w.outputReported = w.publish;
  // Making an output is itself the failure here: nothing in this test is meant to get as far as a
  // connection.
  w.attachOutput = [](std::shared_ptr<ProgramOutput>) { FAIL() << "no output is made without going live"; };
  w.reportError = [&](QString message) { errors.push_back(std::move(message)); };
  LiveStreamControl control(std::move(w));
  int changes = 0;
  QObject::connect(&control, &LiveStreamControl::changed, [&] { ++changes; });

  // TikTok has neither server nor key at this point, so toggle asks for the setup sheet instead of
  // going live, and it signals the change exactly once.
  control.toggle();
  EXPECT_TRUE(control.showsSetup());
  EXPECT_EQ(changes, 1);
  control.setShowSetup(false);
  EXPECT_EQ(changes, 2);

  control.setServer(QStringLiteral(" rtmp://push.tt.example/third/tt-Wired-1 "), StreamPlatform::tiktok);
  // The spaces, the address and the pasted key are dealt with in a single commit; a second one
  // would mean that the address with its key passed through the settings first.
  ASSERT_EQ(commits.size(), 1u);
  EXPECT_EQ(commits[0].streamServers.at(QStringLiteral("tiktok")), QStringLiteral("rtmp://push.tt.example/third"));
  EXPECT_EQ(Keychain::read(keychainAccount(StreamPlatform::tiktok)), QStringLiteral("tt-Wired-1"));
  EXPECT_EQ(control.key(StreamPlatform::tiktok), QStringLiteral("tt-Wired-1"));
  EXPECT_TRUE(control.isReady(StreamPlatform::tiktok));
  EXPECT_TRUE(errors.empty());

  const std::vector<std::pair<StreamState, bool>> states = {{StreamState::connecting(), true},
                                                            {StreamState::live(), true},
                                                            {StreamState::failed(QStringLiteral("x")), false},
                                                            {StreamState::idle(), false}};
  for (const auto& [given, active] : states) {
    // The control reads the state through its pointer, so assigning the local is enough and no
    // signal is needed.
    state = given;
    EXPECT_EQ(control.isActive(), active);
  }
  control.stop();  // nothing under way: nothing published
  EXPECT_EQ(state, StreamState::idle());
}

// A key typed into the setup sheet is written by the control alone: it counts at once
// (readiness, the shown key), reaches the keyring in the background with the newest
// edit last, and the control tells its views when it landed.
TEST_F(EngineStreamingTest, AKeyTypedIsTheControlsAtOnceAndTheKeyringsOnceLanded) {
  const std::unique_ptr<StudioEngine> engine = makeEngine();
  StudioSettings s = engine->settings();
  s.streamPlatform = StreamPlatform::custom;
  engine->setSettings(std::move(s));
  LiveStreamControl& control = engine->liveStream();
  // The address has no segment after the application, so no key is taken from it and the control
  // stays not ready until one is typed.
  control.setServer(QStringLiteral("rtmp://127.0.0.1:9/live"), StreamPlatform::custom);
  ASSERT_FALSE(control.isReady(StreamPlatform::custom));
  // Counting starts after the server was set, so the signal for that change isn't mistaken for the
  // one about the key.
  int changes = 0;
  QObject::connect(&control, &LiveStreamControl::changed, [&] { ++changes; });

  // Twelve edits in quick succession, faster than a keyring may take them. If the writes landed
  // out of order, an earlier value such as typed-7 could remain at the end.
  for (int i = 1; i <= 12; ++i) control.setKey(QStringLiteral("typed-%1").arg(i), StreamPlatform::custom);
  EXPECT_EQ(control.key(StreamPlatform::custom), QStringLiteral("typed-12"));
  EXPECT_TRUE(control.isReady(StreamPlatform::custom));
  // The next line reads the keyring itself, so flushKeys must not return before the waiting writes
  // are done.
  control.flushKeys();
  EXPECT_EQ(Keychain::read(keychainAccount(StreamPlatform::custom)), QStringLiteral("typed-12"));
  EXPECT_EQ(control.key(StreamPlatform::custom), QStringLiteral("typed-12"));
  EXPECT_TRUE(waitFor([&] { return changes > 0; })) << "the views were never told the key landed";

  // Removing the key follows the same path as typing one: readiness drops at once, and the keyring
  // holds nothing after the flush.
  control.setKey(QString(), StreamPlatform::custom);
  EXPECT_FALSE(control.isReady(StreamPlatform::custom));
  control.flushKeys();
  EXPECT_EQ(Keychain::read(keychainAccount(StreamPlatform::custom)), QString());
}

// ---- going live --------------------------------------------------------------------

class EngineGoLiveTest : public EngineStreamingTest {
 protected:
  // The base comes first, so a missing sandbox is reported there. The ASSERT here passes on
  // nginx's own error text when the server doesn't start.
  void SetUp() override {
    EngineStreamingTest::SetUp();
    ASSERT_TRUE(nginx.start()) << nginx.error().toStdString();
  }

  // An engine on the real host clock (the stream paces frames by it) at a small
  // program size.
  std::unique_ptr<StudioEngine> makeLiveEngine() {
    StudioEngine::Dependencies d = dependencies();
    d.clock = nullptr;
    auto engine = std::make_unique<StudioEngine>(std::move(d));
    useSmallProgram(*engine);
    // Matches the pace of render(), which ticks about 30 times a second.
    change(*engine, [](StudioSettings& s) { s.fps = 30; });
    // Connected after the settings are in place; from here on the list describes the stream alone.
    recordStreamStates(*engine);
    return engine;
  }
  QString rtmpServer(const QString& app = QStringLiteral("live")) const {
    // The application in the path selects nginx's behaviour: "live" accepts a publish, and
    // "closed" is used for the one that is refused.
    return QStringLiteral("rtmp://127.0.0.1:%1/%2").arg(nginx.rtmpPort()).arg(app);
  }
  bool waitForState(StudioEngine& engine, StreamState::Kind kind) {
    return waitFor([&] { return engine.streamState().kind == kind; });
  }
  // Runs the render tick at about 30 frames a second for `seconds`.
  void render(StudioEngine& engine, double seconds) {
    // A call with 1.5 seconds makes int(45.0) = 45 ticks. qWait runs the event loop between them,
    // so queued state reports reach the engine; a plain sleep would hold them back.
    for (int i = 0; i < int(seconds * 30); ++i) {
      engine.renderTick();
      QTest::qWait(33);
    }
  }
  // Drops the messages, so a sequence can be compared by kind alone.
  static std::vector<StreamState::Kind> kinds(const std::vector<StreamState>& states) {
    std::vector<StreamState::Kind> out;
    for (const auto& s : states) out.push_back(s.kind);
    return out;
  }

  NginxPeer nginx;
};

TEST_F(EngineGoLiveTest, GoLivePublishesTheProgramToACustomServerAndStopEndsIt) {
  auto engine = makeLiveEngine();
  saveKeys({{keychainAccount(StreamPlatform::custom), QStringLiteral("engine-key")}});
  // Stored with the key pasted onto its end (an older settings file): going live
  // takes it off again.
  useDestination(*engine, StreamPlatform::custom,
                 {{QStringLiteral("custom"), rtmpServer() + QStringLiteral("/engine-key")}});
  // The shortcuts show how often the engine turned busy: the whole stream, with its two states,
  // must give one run of each.
  useFocusShortcuts(*engine);

  engine->liveStream().goLive();
  ASSERT_TRUE(waitForState(*engine, StreamState::Kind::live)) << engine->streamState().message.toStdString();
  EXPECT_TRUE(engine->liveStream().isActive());
  EXPECT_TRUE(engine->isBusy());
  render(*engine, 1.5);
  // A second start would show up as another connecting in the state list, which is compared in
  // full below.
  engine->liveStream().goLive();  // while live: nothing
  render(*engine, 1.5);
  EXPECT_EQ(engine->streamState(), StreamState::live());

  engine->liveStream().stop();
  ASSERT_TRUE(waitForState(*engine, StreamState::Kind::idle));
  EXPECT_FALSE(engine->isBusy());
  EXPECT_EQ(kinds(states_), (std::vector{StreamState::Kind::connecting, StreamState::Kind::live, StreamState::Kind::idle}));
  EXPECT_EQ(engine->errorMessage(), std::nullopt);
  EXPECT_EQ(runsAfter(2), (QStringList{QStringLiteral("[on]"), QStringLiteral("[off]")}));

  // The recording is looked up by the stream name. Finding it under engine-key shows that the key
  // was taken off the stored address and sent as the name.
  const QString file = nginx.recording(QStringLiteral("engine-key"));
  ASSERT_TRUE(waitForSettledFile(file, 10000)) << file.toStdString();
  const auto streams = probeStreams(file);
  const auto video = std::find_if(streams.begin(), streams.end(), [](const auto& s) { return s.codecType == "video"; });
  ASSERT_NE(video, streams.end());
  const Size program = engine->settings().outputSize();
  EXPECT_EQ(video->codecName, QStringLiteral("h264"));
  EXPECT_EQ(video->width, int(program.width));
  EXPECT_EQ(video->height, int(program.height));
  // About 3 s of frames at 30 fps, with room for a loaded machine.
  EXPECT_GT(probeVideoPackets(file).size(), 30u);

  // Stopping again with the output idle does nothing.
  engine->liveStream().stop();
  // Delivers whatever stop() may have queued, so an extra state would already be in the list when
  // it is counted.
  drainMainThread();
  EXPECT_EQ(states_.size(), 3u);
}

TEST_F(EngineGoLiveTest, ToggleOpensTheSetupSheetWhenTheDestinationIsIncomplete) {
  auto engine = makeLiveEngine();
  // The key is there and only the server is missing, so one absent half is enough to bring up the
  // sheet.
  saveKeys({{keychainAccount(StreamPlatform::tiktok), QStringLiteral("tt-key")}});
  useDestination(*engine, StreamPlatform::tiktok, {});

  engine->liveStream().toggle();
  // A connection attempt might be reported later through the queue; draining it first makes the
  // idle check below mean something.
  drainMainThread();
  EXPECT_TRUE(engine->liveStream().showsSetup());
  EXPECT_EQ(engine->streamState(), StreamState::idle());
  EXPECT_TRUE(states_.empty());
  engine->liveStream().setShowSetup(false);
  EXPECT_FALSE(engine->liveStream().showsSetup());
}

// A refused publish and a missing key both end in failed with the output's
// sentence, which never holds the key; stopping a failed stream gives idle.
TEST_F(EngineGoLiveTest, AStreamThatCannotStartFailsWithItsSentenceAndStopsToIdle) {
  struct Row {
    const char* what;
    QString app;
    QString key;
  };
  const std::vector<Row> rows = {
      {"the server refuses the publish", QStringLiteral("closed"), QStringLiteral("refused-Secret-42")},
      {"no key stored", QStringLiteral("live"), QString()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto engine = makeLiveEngine();
    // The previous row's engine left its states here, and the check on the last one must be about
    // this engine.
    states_.clear();
    saveKeys({{keychainAccount(StreamPlatform::custom), row.key}});
    useDestination(*engine, StreamPlatform::custom, {{QStringLiteral("custom"), rtmpServer(row.app)}});

    // Called directly, because toggle would open the setup sheet for the row without a key and
    // never reach the output's failure.
    engine->liveStream().goLive();
    ASSERT_TRUE(waitForState(*engine, StreamState::Kind::failed));
    const QString message = engine->streamState().message;
    EXPECT_FALSE(message.isEmpty());
    // A failure of the output is shown twice, in the stream's state and as the engine's message,
    // with the same words.
    EXPECT_EQ(engine->errorMessage(), message);
    // Every text contains the empty string, so the check applies only to the row that has a key.
    if (!row.key.isEmpty()) {
      EXPECT_FALSE(message.contains(row.key));
    }
    EXPECT_FALSE(engine->isBusy());

    engine->liveStream().stop();
    // A failed stream isn't active, yet stop() still has work to do: it clears the failure back to
    // idle.
    ASSERT_TRUE(waitForState(*engine, StreamState::Kind::idle));
    EXPECT_EQ(states_.back(), StreamState::idle());
  }
}

TEST_F(EngineGoLiveTest, ToggleStartsAReadyStreamAndStopsItWhileConnectingOrLive) {
  auto engine = makeLiveEngine();
  saveKeys({{legacyAccount, QStringLiteral("legacy-key")}});
  // Neither a custom entry nor a custom key is stored, so both halves of the destination come from
  // the older single values.
  useDestination(*engine, StreamPlatform::custom, {}, rtmpServer());

  engine->liveStream().toggle();
  EXPECT_FALSE(engine->liveStream().showsSetup());
  ASSERT_TRUE(waitForState(*engine, StreamState::Kind::connecting));
  engine->liveStream().toggle();  // while connecting: stops
  ASSERT_TRUE(waitForState(*engine, StreamState::Kind::idle));

  // A start on the same engine after an interrupted one must reach live, so nothing of the first
  // attempt may be left in the way.
  engine->liveStream().toggle();
  ASSERT_TRUE(waitForState(*engine, StreamState::Kind::live)) << engine->streamState().message.toStdString();
  // Gives the server some frames, so there is a recording to look for at the end.
  render(*engine, 1);
  engine->liveStream().toggle();
  ASSERT_TRUE(waitForState(*engine, StreamState::Kind::idle));
  // Published under the older single key of custom RTMP.
  EXPECT_TRUE(waitForSettledFile(nginx.recording(QStringLiteral("legacy-key")), 10000));
}

// ---- a YouTube broadcast through the signed-in account ------------------------------

class EngineYouTubeTest : public EngineGoLiveTest {
 protected:
  void SetUp() override {
    EngineGoLiveTest::SetUp();
    // Adds the client to the hosts that writeInfo always includes, so the fixed endpoints remain
    // available.
    writeInfo({{"QVYouTubeClientID", "client.apps.test"}, {"QVYouTubeClientSecret", "client-secret"}});
    // Stores the token alone. With no stream key saved for YouTube, a stream that goes live must
    // have received its name from the prepared broadcast.
    saveKeys({{refreshTokenAccount, QStringLiteral("rt-1")}});
  }

  // A fake Google that creates a broadcast whose stream goes to the nginx.
  void serveBroadcast() { google.handler = broadcastTo(rtmpServer()); }

  std::unique_ptr<StudioEngine> makeYouTubeEngine() {
    auto engine = makeLiveEngine();
    YouTubeLive::Environment env = google.youTubeEnvironment();
    // Replaced by a function that does nothing, so a test run never opens a browser window.
    env.openBrowser = [](const QUrl&) {};
    // Set before any go-live, so the preparation's calls are answered by the fake from the first
    // one on.
    engine->liveStream().setYouTubeEnvironment(std::move(env));
    change(*engine, [](StudioSettings& s) {
      s.streamPlatform = StreamPlatform::youtube;
      s.youtubeUseAccount = true;
      s.streamTitle = QStringLiteral("Engine broadcast");
    });
    return engine;
  }

  FakeGoogle google;
};

TEST_F(EngineYouTubeTest, GoLiveCreatesABroadcastAndStreamsToItsIngest) {
  serveBroadcast();
  auto engine = makeYouTubeEngine();
  // Checked first, because without sign-in the engine would go to YouTube's fixed endpoint and the
  // test would fail for an unrelated reason.
  ASSERT_TRUE(engine->liveStream().usesYouTubeSignIn(StreamPlatform::youtube));

  engine->liveStream().goLive();
  EXPECT_EQ(engine->streamState(), StreamState::connecting());  // at once, while preparing
  ASSERT_TRUE(waitForState(*engine, StreamState::Kind::live)) << engine->streamState().message.toStdString();
  EXPECT_EQ(engine->liveStream().watchURL(), QUrl(QStringLiteral("https://youtu.be/bc-7")));
  render(*engine, 1);
  engine->liveStream().stop();
  ASSERT_TRUE(waitForState(*engine, StreamState::Kind::idle));
  EXPECT_EQ(kinds(states_), (std::vector{StreamState::Kind::connecting, StreamState::Kind::live, StreamState::Kind::idle}));
  // Stopping keeps the watch page; the next go-live clears it.
  EXPECT_TRUE(engine->liveStream().watchURL().has_value());
  // The name comes from the fake's broadcast, so a recording under it shows that the stream used
  // the prepared destination.
  EXPECT_TRUE(waitForSettledFile(nginx.recording(QStringLiteral("yt-name")), 10000));
}

TEST_F(EngineYouTubeTest, StoppingDuringThePreparationGivesIdleAndItsLateAnswerChangesNothing) {
  serveBroadcast();
  auto engine = makeYouTubeEngine();
  useFocusShortcuts(*engine);
  engine->liveStream().goLive();
  EXPECT_EQ(engine->streamState(), StreamState::connecting());
  EXPECT_TRUE(engine->liveStream().isActive());
  engine->liveStream().toggle();  // while preparing: stops
  // Checked without waiting: stopping a preparation takes effect in the call itself, since no
  // output has to be closed first.
  EXPECT_EQ(engine->streamState(), StreamState::idle());
  // The preparation made the engine busy and its end made it idle again.
  EXPECT_EQ(runsAfter(2), (QStringList{QStringLiteral("[on]"), QStringLiteral("[off]")}));

  // The fake answers every call of the preparation; its destination is dropped.
  ASSERT_TRUE(waitFor([&] { return google.requests.size() >= 4; }));
  // Nothing announces that an answer was ignored, so the test allows a fixed time in which a wrong
  // reaction could appear.
  QTest::qWait(500);
  EXPECT_EQ(engine->streamState(), StreamState::idle());
  EXPECT_EQ(engine->liveStream().watchURL(), std::nullopt);
  EXPECT_FALSE(engine->liveStream().showsSetup());
  EXPECT_FALSE(QFile::exists(nginx.recording(QStringLiteral("yt-name"))));
}

TEST_F(EngineYouTubeTest, AFailedPreparationFailsAndOpensTheSetupSheetWithoutAnErrorMessage) {
  // Every request gets the same refusal, so the preparation ends at whichever call it makes first.
  google.handler = [](const RecordedRequest&) -> FakeReply {
    return {400, R"({"error":"invalid_grant","error_description":"Token has been expired or revoked."})"};
  };
  auto engine = makeYouTubeEngine();
  useFocusShortcuts(*engine);
  engine->liveStream().goLive();
  ASSERT_TRUE(waitForState(*engine, StreamState::Kind::failed));
  EXPECT_FALSE(engine->streamState().message.isEmpty());
  EXPECT_TRUE(engine->liveStream().showsSetup());
  // This differs from a failure of the output, which also sets the engine's message; here the
  // state's sentence and the opened sheet carry the news.
  EXPECT_EQ(engine->errorMessage(), std::nullopt);
  EXPECT_FALSE(engine->isBusy());
  // A failed preparation ends the busy state just as a stop does, so the off command still follows
  // the on command.
  EXPECT_EQ(runsAfter(2), (QStringList{QStringLiteral("[on]"), QStringLiteral("[off]")}));
}

// ---- focus shortcuts -----------------------------------------------------------------

class EngineFocusShortcutTest : public EngineStreamingTest {
 protected:
  // Hands the engine a state without any server behind it. Draining the queue lets one report take
  // full effect before the next, so transitions can't merge.
  void report(StudioEngine& engine, StreamState state) {
    engine.streamStateChanged(std::move(state));
    drainMainThread();
  }
};

TEST_F(EngineFocusShortcutTest, EachShortcutRunsOncePerBusyTransitionWithItsWordsAsGiven) {
  const QString pwned = dir_.filePath(QStringLiteral("pwned"));
  auto engine = makeEngine();
  change(*engine, [&](StudioSettings& s) {
    // The blanks before the command and the newline after it must be ignored. The arg call fills
    // the %1 that command() left untouched inside the quoted word.
    s.focusOnShortcut = QStringLiteral("  ") + command(QStringLiteral("on \"a;b\" \"$(touch %1)\" `id`")).arg(pwned) +
                        QStringLiteral("\n");
    s.focusOffShortcut = command(QStringLiteral("off"));
  });
  // Double quotes group a word and are dropped, and everything else stays as typed: "a;b" arrives
  // as a;b, and the $( ) and the backticks arrive as plain characters. If a shell had read them,
  // the file `pwned` would exist.
  const QString on = QStringLiteral("[on][a;b][$(touch %1)][`id`]").arg(pwned);
  const QString off = QStringLiteral("[off]");

  report(*engine, StreamState::connecting());  // idle → busy
  EXPECT_EQ(runsAfter(1), QStringList{on});
  report(*engine, StreamState::live());        // still busy
  // Busy combines the stream and the virtual camera, so the idle reported next doesn't end it and
  // must not run the off command.
  engine->setVirtualCameraOn(true);
  report(*engine, StreamState::idle());        // the camera keeps it busy
  engine->setVirtualCameraOn(false);
  report(*engine, StreamState::idle());        // the last of them ended
  EXPECT_EQ(runsAfter(2), (QStringList{on, off}));
  // Going from idle to failed is no change of busy and adds no line. The connecting and failed
  // after it form a second pair, which makes four lines in all.
  report(*engine, StreamState::failed(QStringLiteral("x")));  // not busy before or after
  report(*engine, StreamState::connecting());
  report(*engine, StreamState::failed(QStringLiteral("y")));
  EXPECT_EQ(runsAfter(4), (QStringList{on, off, on, off}));
  EXPECT_FALSE(QFile::exists(pwned)) << "a word went through a shell";
}

TEST_F(EngineFocusShortcutTest, ABlankOrMissingShortcutRunsNothing) {
  auto engine = makeEngine();
  change(*engine, [&](StudioSettings& s) {
    // Holds white space alone, which counts as no shortcut, so the first transition starts
    // nothing.
    s.focusOnShortcut = QStringLiteral(" \t\n");
    s.focusOffShortcut = dir_.filePath(QStringLiteral("no such command"));
  });
  report(*engine, StreamState::connecting());
  report(*engine, StreamState::idle());
  // Nothing failed loudly; the next transitions still run a working shortcut.
  change(*engine, [&](StudioSettings& s) { s.focusOnShortcut = command(QStringLiteral("again")); });
  // Goes from idle straight to live; the shortcut depends on the engine becoming busy, not on
  // passing through connecting.
  report(*engine, StreamState::live());
  // Exactly one line, so neither of the two earlier transitions wrote anything.
  EXPECT_EQ(runsAfter(1), QStringList{QStringLiteral("[again]")});
  // A command that can't be started is not reported to the user.
  EXPECT_EQ(engine->errorMessage(), std::nullopt);
}

}  // namespace
}  // namespace qv::test
