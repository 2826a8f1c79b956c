// The editor model's AI generation on a recorded take, through the real
// Pelmora client against a fake Pelmora whose results a local file server
// hands out: what is sent, what lands in "Generated", what the edit gets, the
// progress texts, the cost, failures, untrusted results, a take switched
// meanwhile, the frame reference against the editor's own render, and the
// move of a result to the Trash.
#include "RecordedTake.h"

#include "editor/CompositionBuilder.h"
#include "editor/EditorCompositor.h"
#include "editor/EditorModel.h"
#include "editor/EditorTransport.h"
#include "editor/EditorBlocks.h"
#include "editor/EditorAI.h"
#include "editor/EditorPlayer.h"
#include "imaging/Imaging.h"
#include "pelmora/PelmoraClient.h"
#include "platform/Keychain.h"
#include "platform/Trash.h"
#include "platform/UserDefaults.h"
#include "support/FakePelmora.h"
#include "support/PelmoraMedia.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTimeZone>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <sys/stat.h>

namespace qv {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

// Reads what the model has written to disk, not what it holds in memory, so call
// `flushPendingSave()` first if the last edit matters. A file that can't be opened gives nullopt,
// which the test of a switched take reads as "never edited".
std::optional<EditDocument> savedEdit(const QString& folder) {
  QFile f(QDir(folder).filePath(QStringLiteral("edit.json")));
  return f.open(QIODevice::ReadOnly) ? EditDocument::decode(f.readAll()) : std::nullopt;
}

// A folder that doesn't exist gives an empty list, just as an empty one does, so the "leaves
// nothing" checks hold whether or not "Generated" was ever made.
QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

// Joins the real client and model to two local servers: the fake takes the tool calls and answers
// with `result`, and the file server hands out the file that answer points to. A test opens a
// take, sets the answer with `willMake()`, calls `start()`, waits with `finished()`, then looks at
// the model, the folder and the recorded calls.
class EditorGeneration : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(test::pelmoraMedia().ok);
    // The defaults have to move into the temporary folder before the next line writes the base
    // URL, or that write would go to the standard file in use until then.
    UserDefaults::setStandardPath(dir.filePath(QStringLiteral("defaults.conf")));
    UserDefaults::standard().setString(QString::fromLatin1(PelmoraClient::baseURLKey), pelmora.base() + "/");
    ASSERT_TRUE(Keychain::save(QStringLiteral("tok-1"), QString::fromLatin1(PelmoraClient::tokenAccount)));
    // `result` is read when the call comes in, not when this lambda is made, so a test can change
    // the answer between generations. Each upload gets the id "as-up", which the frame test looks
    // for in the request that follows. Other tools get an empty model list.
    pelmora.answer = [this](const test::ToolCall& call) -> test::FakeReply {
      if (call.name == "upload_asset") return {200, test::toolJson({{"id", "as-up"}})};
      if (call.name == "generate") return result;
      return {200, test::modelList({})};
    };
    // The player is attached before a take is opened, so that `composed()` has a composition to
    // wait for.
    model.transport().attachPlayer(&player);
    // Keeps a busy text only when it differs from the last one kept, so repeated signals with the
    // same text count once and the end of the work adds nothing. The list runs on over several
    // generations: a test that starts more than one must clear it or look only at its beginning.
    QObject::connect(&model, &EditorModel::stateChanged, [this] {
      if (model.ai().aiBusy() && (progress.isEmpty() || progress.back() != *model.ai().aiBusy())) progress << *model.ai().aiBusy();
    });
  }
  // Runs after each test, so a problem the fake noted fails the test even when its own checks
  // passed.
  void TearDown() override { EXPECT_TRUE(pelmora.problems.isEmpty()) << pelmora.problems.join(u'\n').toStdString(); }

  // A fresh copy of the recorded take, opened; its folder.
  QString openTake(const QString& name) {
    // Each test works on its own copy, since generating adds files to the take and saving writes
    // its edit.json.
    const QString folder = test::copyOfRecordedTake(dir, name);
    model.open(test::summaryOf(folder));
    EXPECT_TRUE(model.doc().has_value());
    return folder;
  }
  // Compares folders because the player may still hold the composition of another take. It doesn't
  // show that the latest edit is in it: a test that needs that must also compare the `doc` of the
  // composition with the model's.
  bool composed() {
    return test::pollUntil([&] { return player.loaded() && player.loaded()->folder == model.take()->folder; }, 60s);
  }
  // The result the fake's "generate" answers with: `file` served under `mimeType` at `path`.
  void willMake(const QString& path, const QString& file, const QString& mimeType, std::optional<double> cost = {}) {
    // The whole reply is replaced here, so a delay has to be set after this call, as the test of a
    // late result does.
    files.serve(path, file, mimeType);
    result = {200, test::generationAnswer(files.url(path), mimeType, cost)};
  }
  // Starts a generation into the open take's folder.
  void start(PelmoraModality modality, double at, AIReference reference = {}, std::optional<double> duration = {},
             std::optional<QString> modelId = {}, const QString& prompt = QStringLiteral("  a prompt")) {
    // The busy text is set before the generation starts because `finished()` takes an empty
    // `aiBusy()` as the end. It is also the first entry in `progress`. The target folder is read
    // at this moment too, so a result belongs to the take that was open at the start, even if
    // another is opened later.
    model.ai().setAIBusy(QStringLiteral("Sending to Pelmora…"));
    model.ai().generateMedia(reference, at, client, modality, prompt, modelId, QStringLiteral("16:9"), duration,
                        *model.ai().generatedFolder());
  }
  // True means only that the work has ended, well or badly. Look at `errorMessage()` to tell
  // which.
  bool finished() { return test::pollUntil([&] { return !model.ai().aiBusy(); }, 60s); }
  const test::ToolCall* lastCall(const char* name) {
    // Searches from the newest call back, so after several generations the last one is found. The
    // pointer leads into `pelmora.calls`; don't keep it across another generation, which adds
    // calls.
    for (auto it = pelmora.calls.rbegin(); it != pelmora.calls.rend(); ++it)
      if (it->name == name) return &*it;
    return nullptr;
  }

  // Declared first and so destroyed last: the takes and the defaults file stay on disk until the
  // model, the player and the servers are gone.
  QTemporaryDir dir;
  test::FakePelmora pelmora;
  test::MediaServer files;
  // The answer to the next "generate" call, usually set through `willMake()`; the failure tests
  // set it directly.
  test::FakeReply result;
  PelmoraClient client;
  EditorPlayer player{nullptr};  // outlives the model that plays through it
  EditorModel model;
  QStringList progress;
};

TEST_F(EditorGeneration, AVoiceOverLandsInGeneratedAndOnTheEditAtTheTimeItWasAskedFor) {
  const QString take = openTake(QStringLiteral("Take 1"));
  willMake(QStringLiteral("/r/voice"), test::pelmoraMedia().wav, QStringLiteral("audio/wav"), 0.12);
  model.transport().seek(1.0);
  // File names carry whole seconds, so a stamp can seem older than the start. A result made at
  // 12:00:00.9 is named 120000, before a start at 12:00:00.7; one second of room on each side
  // allows for that.
  const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
  start(PelmoraModality::voice, model.playhead(), AIReference::none(), 15.0);
  model.transport().seek(2.5);  // the playhead moves while Pelmora works
  ASSERT_TRUE(finished());
  const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);

  EXPECT_FALSE(model.errorMessage()) << model.errorMessage()->toStdString();
  // The whole list is compared, so an extra, missing or reordered text fails. Without a reference
  // there is no upload step between the first two.
  EXPECT_EQ(progress, (QStringList{"Sending to Pelmora…", "Pelmora is working on it…", "Downloading the result…"}));
  ASSERT_NE(lastCall("generate"), nullptr);
  EXPECT_EQ(lastCall("upload_asset"), nullptr);
  const Json& sent = lastCall("generate")->arguments;
  // The two leading spaces of the default prompt must arrive as they are: the prompt isn't trimmed
  // on its way.
  EXPECT_EQ(sent.value("prompt", ""), "  a prompt");
  EXPECT_EQ(sent.value("modality", ""), "voice");
  EXPECT_EQ(sent.value("durationSeconds", 0.0), 15.0);
  // No model id was passed to `start()`, so the request must name a tier and leave out the
  // "modelId" key altogether.
  EXPECT_EQ(sent.value("autoTier", ""), "balanced");
  EXPECT_FALSE(sent.contains("modelId"));

  const QStringList stored = filesIn(take + QStringLiteral("/Generated"));
  ASSERT_EQ(stored.size(), 1);
  const auto match = QRegularExpression(QStringLiteral("^Voice (\\d{4}-\\d\\d-\\d\\d \\d{6})\\.wav$")).match(stored[0]);
  ASSERT_TRUE(match.hasMatch()) << stored[0].toStdString();
  QDateTime stamp = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd HHmmss"));
  // The name holds UTC, but `fromString` reads it as local time. This changes only the zone and
  // leaves the digits. Without it, 120000 on a machine at UTC+2 would count as 10:00 UTC and miss
  // the window.
  stamp.setTimeSpec(Qt::UTC);
  EXPECT_TRUE(stamp >= before && stamp <= after) << match.captured(1).toStdString();
  const QString path = take + QStringLiteral("/Generated/") + stored[0];
  EXPECT_EQ(model.ai().generated(), std::vector<QString>{path});
  ASSERT_TRUE(model.doc()->audioClips && model.doc()->audioClips->size() == 1);
  const AudioClip clip = model.doc()->audioClips->front();
  EXPECT_EQ(clip.path, path);
  // 1.0 is the playhead at the start; 2.5 here would mean the position was read again when the
  // result came in.
  EXPECT_DOUBLE_EQ(clip.start, 1.0);
  EXPECT_DOUBLE_EQ(clip.volume, 1.0);
  EXPECT_EQ(model.ai().lastAICost(), 0.12);
  // One undoable step, saved with the take.
  model.undo();
  // After undo the list may be missing or empty; both count as no clip.
  EXPECT_FALSE(model.doc()->audioClips && !model.doc()->audioClips->empty());
  model.redo();
  // Writes the pending save now, so that edit.json can be read on the next line without waiting.
  model.flushPendingSave();
  const auto saved = savedEdit(take);
  ASSERT_TRUE(saved && saved->audioClips);
  EXPECT_EQ(saved->audioClips->size(), 1u);
}

// Each kind of result becomes what the editor can use of it, whatever label it came under.
TEST_F(EditorGeneration, EachResultBecomesAClipOrAnOverlayByWhatItIs) {
  const QString take = openTake(QStringLiteral("Take 1"));
  const auto& media = test::pelmoraMedia();
  // Exactly one of `volume` and `kind` is set in each row, and the loop chooses its checks by
  // `volume`. `aspect` matters only for overlays.
  struct Case {
    PelmoraModality modality;
    QString path, file, mimeType, extension;
    std::optional<double> volume;     // a sound clip at this volume
    std::optional<OverlayKind> kind;  // else an overlay of this kind
    double aspect = 0;
  };
  // The rows vary the label: one with a parameter after the type, one empty, one made up. For
  // "/r/unlabelled" neither label nor path points to a video, yet the file must still end in mp4.
  // Music comes in at volume 0.35, other sound at 1.0.
  const std::vector<Case> cases = {
      {PelmoraModality::music, "/r/music", media.mp3, "audio/mpeg; charset=binary", "mp3", 0.35, {}},
      {PelmoraModality::audio, "/r/sound.wav", media.wav, "", "wav", 1.0, {}},
      {PelmoraModality::image, "/r/picture", media.png, "image/png", "png", {}, OverlayKind::image, 2.0},
      {PelmoraModality::video, "/r/clip", media.mp4, "video/mp4", "mp4", {}, OverlayKind::video, 16.0 / 9},
      {PelmoraModality::video, "/r/unlabelled", media.mp4, "application/x-made-up", "mp4", {}, OverlayKind::video, 16.0 / 9},
  };
  const Size output = model.doc()->settings.outputSize();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    willMake(c.path, c.file, c.mimeType);
    const auto clipsBefore = model.doc()->audioClips.value_or(std::vector<AudioClip>{}).size();
    // Adds the overlays of the settings to those of the first scene, as the document may have no
    // scene yet. After the result is placed, scene 0 must hold this sum plus one.
    const auto overlaysBefore = model.doc()->settings.overlays.size() +
                                (model.doc()->scenes.empty() ? 0 : model.doc()->scenes[0].overlays.value_or(std::vector<StageOverlay>{}).size());
    start(c.modality, 0.5);
    ASSERT_TRUE(finished());
    ASSERT_FALSE(model.errorMessage()) << model.errorMessage()->toStdString();
    // The newest result stands first in `generated()`, whereas on the edit the newest clip or
    // overlay is the last one.
    const QString newest = model.ai().generated().front();
    EXPECT_EQ(QFileInfo(newest).suffix(), c.extension);
    const EditDocument& doc = *model.doc();
    if (c.volume) {
      ASSERT_EQ(doc.audioClips->size(), clipsBefore + 1);
      EXPECT_EQ(doc.audioClips->back().path, newest);
      EXPECT_DOUBLE_EQ(doc.audioClips->back().volume, *c.volume);
      continue;
    }
    ASSERT_FALSE(doc.scenes.empty());
    const auto& overlays = *doc.scenes[0].overlays;
    ASSERT_EQ(overlays.size(), overlaysBefore + 1);
    const StageOverlay& o = overlays.back();
    EXPECT_EQ(o.kind, *c.kind);
    EXPECT_EQ(o.path, newest);
    EXPECT_NEAR(o.aspect.value_or(0), c.aspect, 0.01);
    EXPECT_DOUBLE_EQ(o.width, 0.4);
    EXPECT_DOUBLE_EQ(o.x, 0.3);
    // Width and height are fractions of the output, so the aspect has to be worked out in pixels.
    // On a 1920x1080 output the 2:1 picture is 0.4 * 1920 = 768 wide and 384 high, which is 384 /
    // 1080 = 0.356. An x of 0.3 centres it, leaving 0.3 on either side.
    EXPECT_NEAR(o.height, output.width * 0.4 / c.aspect / output.height, 0.01);
  }
  // One file for each row, though the rows may finish within the same second: no result may
  // overwrite another.
  EXPECT_EQ(filesIn(take + QStringLiteral("/Generated")).size(), cases.size());
}

TEST_F(EditorGeneration, ResultsThatAreNotMediaAreRefusedAndLeaveNothing) {
  const QString take = openTake(QStringLiteral("Take 1"));
  const auto& media = test::pelmoraMedia();
  // Compared at the end to show that a refused result adds no undo step.
  const int depth = int(model.undoDepth());
  // An HTML page labelled a picture, one labelled nothing at all, a sound labelled a video.
  for (const auto& [file, mimeType] : std::vector<std::pair<QString, QString>>{
           {media.html, "image/png"}, {media.html, ""}, {media.wav, "video/mp4"}}) {
    // The sound is a usable file, but it is refused because its content contradicts the label
    // "video/mp4". The made-up label in the test above contradicts nothing, and that file is
    // accepted.
    willMake(QStringLiteral("/r/page"), file, mimeType);
    start(PelmoraModality::image, 0.5);
    ASSERT_TRUE(finished());
    EXPECT_EQ(model.errorMessage(), QStringLiteral("Pelmora's result isn't a picture, video or sound Quorvane can use."));
    // Without this, the message of one round would satisfy the check in the next.
    model.clearErrorMessage();
  }
  EXPECT_TRUE(filesIn(take + QStringLiteral("/Generated")).isEmpty());
  EXPECT_TRUE(model.ai().generated().empty());
  EXPECT_EQ(int(model.undoDepth()), depth);
}

TEST_F(EditorGeneration, AFailureKeepsTheEditAndTheFolderAndShowsTheClientsSentence) {
  const QString take = openTake(QStringLiteral("Take 1"));
  const std::optional<EditDocument> before = model.doc();
  // The failure comes in a reply with HTTP status 200, so the client has to find it in the body
  // and not in the status.
  result = {200, test::toolText(R"({"error":"insufficient credits"})", true)};
  start(PelmoraModality::video, 0.5, {}, 5.0);
  ASSERT_TRUE(finished());
  EXPECT_EQ(model.errorMessage(), QStringLiteral("Not enough Pelmora credits for this. Add credits in Pelmora and try again."));
  // Video has its own, longer waiting text, and a failed generation never reaches the download
  // step.
  EXPECT_EQ(progress,
            (QStringList{"Sending to Pelmora…", "Pelmora is making the video (this can take a few minutes)…"}));
  EXPECT_EQ(model.doc(), before);
  EXPECT_FALSE(QFileInfo::exists(take + QStringLiteral("/Generated")) && !filesIn(take + QStringLiteral("/Generated")).isEmpty());

  // A result that can't be fetched leaves no file either.
  model.clearErrorMessage();
  // This path was never given to the file server, so "generate" succeeds and only the download
  // fails, with 404.
  result = {200, test::generationAnswer(files.url(QStringLiteral("/missing.png")), QStringLiteral("image/png"))};
  start(PelmoraModality::image, 0.5);
  ASSERT_TRUE(finished());
  EXPECT_EQ(model.errorMessage(), QStringLiteral("Couldn't download the result (HTTP 404)."));
  EXPECT_TRUE(filesIn(take + QStringLiteral("/Generated")).isEmpty());
  EXPECT_EQ(model.doc(), before);
}

TEST_F(EditorGeneration, TheCostStaysUntilALaterPositiveOne) {
  openTake(QStringLiteral("Take 1"));
  const auto& media = test::pelmoraMedia();
  // Pairs of the cost sent and the cost shown afterwards, in this order because each round builds
  // on the last: 0.25 stays through a cost of 0.0 and a missing one, until 1.5 replaces it.
  for (const auto& [cost, shown] : std::vector<std::pair<std::optional<double>, std::optional<double>>>{
           {std::nullopt, std::nullopt}, {0.25, 0.25}, {0.0, 0.25}, {std::nullopt, 0.25}, {1.5, 1.5}}) {
    willMake(QStringLiteral("/r/s.wav"), media.wav, QStringLiteral("audio/wav"), cost);
    start(PelmoraModality::audio, 0.2, {}, 5.0);
    ASSERT_TRUE(finished());
    EXPECT_EQ(model.ai().lastAICost(), shown) << (cost ? *cost : -1);
  }
}

TEST_F(EditorGeneration, ResultsInTheSameSecondGetANumber) {
  const QString take = openTake(QStringLiteral("Take 1"));
  willMake(QStringLiteral("/r/v.wav"), test::pelmoraMedia().wav, QStringLiteral("audio/wav"));
  // Names for the next seconds are taken already, so whichever second the result comes in, it gets " 2".
  const QString folder = take + QStringLiteral("/Generated");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QDateTime now = QDateTime::currentDateTimeUtc();
  // Takes the names from now to 29 seconds ahead, which leaves the generation that long to finish.
  // The files are empty, as only their names matter. The times are UTC, like those the editor puts
  // in its names.
  for (int s = 0; s < 30; ++s) {
    QFile f(folder + QStringLiteral("/Voice %1.wav").arg(now.addSecs(s).toString(QStringLiteral("yyyy-MM-dd HHmmss"))));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  start(PelmoraModality::voice, 0.2, {}, 5.0);
  ASSERT_TRUE(finished());
  ASSERT_FALSE(model.errorMessage()) << model.errorMessage()->toStdString();
  ASSERT_TRUE(model.doc()->audioClips && !model.doc()->audioClips->empty());
  EXPECT_TRUE(QRegularExpression(QStringLiteral("/Voice \\d{4}-\\d\\d-\\d\\d \\d{6} 2\\.wav$"))
                  .match(model.doc()->audioClips->back().path)
                  .hasMatch())
      << model.doc()->audioClips->back().path.toStdString();
}

TEST_F(EditorGeneration, AResultForATakeNoLongerOpenStaysInItsOwnFolderOnly) {
  const QString first = openTake(QStringLiteral("Take 1"));
  const QString second = test::copyOfRecordedTake(dir, QStringLiteral("Take 2"));
  willMake(QStringLiteral("/r/late.png"), test::pelmoraMedia().png, QStringLiteral("image/png"));
  // Holds the answer back so that the second take is opened while the first one's request is still
  // under way.
  result.delay = 1500ms;
  start(PelmoraModality::image, 0.5);
  model.open(test::summaryOf(second));
  ASSERT_EQ(model.take()->folder, second);
  const std::optional<EditDocument> opened = model.doc();
  // The busy state has to outlast the change of take: the file is looked for straight after this
  // wait, so an early end would find the folder empty.
  ASSERT_TRUE(finished());
  EXPECT_FALSE(model.errorMessage());
  EXPECT_EQ(filesIn(first + QStringLiteral("/Generated")).size(), 1);
  EXPECT_FALSE(QFileInfo::exists(second + QStringLiteral("/Generated")));
  EXPECT_EQ(model.doc(), opened);
  // The list shows the results of the open take, so one that landed in the other folder must not
  // appear.
  EXPECT_TRUE(model.ai().generated().empty());
  model.flushPendingSave();
  for (const QString& take : {first, second}) {
    const auto saved = savedEdit(take);
    if (!saved) continue;  // never edited: no edit saved
    EXPECT_FALSE(saved->scenes.empty() || (saved->scenes[0].overlays && !saved->scenes[0].overlays->empty()))
        << take.toStdString();
  }
}

// JPEG of a frame against the same frame drawn by the editor's compositor.
double psnr(const QImage& jpeg, const QImage& exact) {
  // Different sizes give 0, which fails each of the checks that ask for more.
  if (jpeg.size() != exact.size()) return 0;
  double sum = 0;
  for (int y = 0; y < jpeg.height(); ++y)
    for (int x = 0; x < jpeg.width(); ++x) {
      const QRgb a = jpeg.pixel(x, y), b = exact.pixel(x, y);
      for (const auto& [p, q] : {std::pair{qRed(a), qRed(b)}, {qGreen(a), qGreen(b)}, {qBlue(a), qBlue(b)}})
        sum += double(p - q) * (p - q);
    }
  const double mse = sum / (3.0 * jpeg.width() * jpeg.height());
  // Identical pictures would divide by zero, so they get 99. A mean squared error of 65 gives 10 *
  // log10(65025 / 65) = 30 dB, the limit used below; that is an average error of about 8 of 255
  // levels.
  return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

TEST_F(EditorGeneration, AFrameReferenceIsTheComposedFrameAtTheEditedTime) {
  // Before any composition: refused, nothing uploaded.
  EditorModel bare;
  // This model has no player attached, so there is no composed frame to send, however long one
  // waits.
  const QString folder = test::copyOfRecordedTake(dir, QStringLiteral("Bare"));
  bare.open(test::summaryOf(folder));
  bare.ai().generateMedia(AIReference::frame(), 1.0, client, PelmoraModality::image, QStringLiteral("x"), {}, {}, {},
                     *bare.ai().generatedFolder());
  ASSERT_TRUE(test::pollUntil([&] { return !bare.ai().aiBusy(); }, 10s));
  EXPECT_EQ(bare.errorMessage(), QStringLiteral("The take is still loading."));
  EXPECT_TRUE(pelmora.calls.empty());

  openTake(QStringLiteral("Take 1"));
  // A cut before the asked time: the edited time differs from the take time.
  model.edit([](EditDocument& d) { d.cuts = {CutRange{QUuid::createUuid(), 0.4, 1.0, CutReason::manual}}; });
  ASSERT_TRUE(composed());
  // `composed()` may already be satisfied by the composition from before the cut, so this waits
  // for the one that holds the cut.
  ASSERT_TRUE(test::pollUntil([&] { return player.loaded()->doc == *model.doc(); }, 60s));
  // The composition the frame is drawn from: the result placed on the edit
  // afterwards changes what the player holds.
  const auto loaded = player.loaded();
  willMake(QStringLiteral("/r/p.png"), test::pelmoraMedia().png, QStringLiteral("image/png"));
  start(PelmoraModality::image, 2.0, AIReference::frame());
  ASSERT_TRUE(finished());
  // The picture placed on the edit is drawn by now; the frame sent is still the one without it.
  ASSERT_TRUE(test::pollUntil([&] { return player.loaded()->doc == *model.doc(); }, 60s));
  EXPECT_NE(player.loaded()->doc, loaded->doc);
  EXPECT_FALSE(model.errorMessage()) << model.errorMessage()->toStdString();
  // Only the first three texts are compared; the download follows them.
  EXPECT_EQ(progress.mid(0, 3),
            (QStringList{"Sending to Pelmora…", "Uploading the frame…", "Pelmora is working on it…"}));
  const test::ToolCall* upload = lastCall("upload_asset");
  ASSERT_NE(upload, nullptr);
  EXPECT_EQ(upload->arguments.value("filename", ""), "frame.jpg");
  EXPECT_EQ(upload->arguments.value("mimeType", ""), "image/jpeg");
  // The id from the fake's upload reply must come back here, which ties the uploaded frame to this
  // request.
  EXPECT_EQ(lastCall("generate")->arguments["referenceAssetIds"], Json::array({"as-up"}));
  const QImage sent = QImage::fromData(
      QByteArray::fromBase64(QByteArray::fromStdString(upload->arguments.value("base64", ""))), "JPG");
  ASSERT_FALSE(sent.isNull());

  // A second compositor over the composition kept above draws the expected frame independently of
  // the one that was sent.
  EditorCompositor exact(*loaded->built);
  FrameResult frame = exact.render(editedTime(loaded->doc, 2.0));
  ASSERT_TRUE(std::holds_alternative<PixelBuffer>(frame));
  const QImage drawn = imageView(std::get<PixelBuffer>(frame)).convertToFormat(QImage::Format_RGB32);
  // An exact match can't be asked for, since JPEG loses detail.
  EXPECT_GT(psnr(sent.convertToFormat(QImage::Format_RGB32), drawn), 30);
  // And it is not the frame at the raw take time, which the cut moves.
  FrameResult raw = exact.render(2.0);
  ASSERT_TRUE(std::holds_alternative<PixelBuffer>(raw));
  const QImage unedited = imageView(std::get<PixelBuffer>(raw)).convertToFormat(QImage::Format_RGB32);
  // The limit alone could pass for both times if the picture hardly changes between them. The
  // frame sent has to be closer to the one at the edited time.
  EXPECT_GT(psnr(sent.convertToFormat(QImage::Format_RGB32), drawn), psnr(sent.convertToFormat(QImage::Format_RGB32), unedited));
}

TEST_F(EditorGeneration, APictureReferenceIsSentUnderItsOwnNameAndTypeAndOnlyWhenSmall) {
  openTake(QStringLiteral("Take 1"));
  willMake(QStringLiteral("/r/p.png"), test::pelmoraMedia().png, QStringLiteral("image/png"));
  const auto copy = [&](const QString& name) {
    const QString to = dir.filePath(name);
    QFile::copy(test::pelmoraMedia().png, to);
    return to;
  };
  // Each copy holds the same PNG bytes, so the type sent follows from the name: the ending counts
  // in either case, and "photo.heic" and a name without an ending go as JPEG.
  for (const auto& [name, type] : std::vector<std::pair<QString, std::string>>{
           {"Card.PNG", "image/png"}, {"still.webp", "image/webp"}, {"photo.heic", "image/jpeg"}, {"plain", "image/jpeg"}}) {
    start(PelmoraModality::image, 0.5, AIReference::picture(copy(name)));
    ASSERT_TRUE(finished());
    EXPECT_FALSE(model.errorMessage()) << model.errorMessage()->toStdString();
    ASSERT_NE(lastCall("upload_asset"), nullptr);
    EXPECT_EQ(lastCall("upload_asset")->arguments.value("filename", ""), name.toStdString());
    EXPECT_EQ(lastCall("upload_asset")->arguments.value("mimeType", ""), type);
    EXPECT_EQ(progress.value(1), QStringLiteral("Uploading the picture…"));
    // Entry 1 is the upload text only if the list starts anew for each picture.
    progress.clear();
  }

  // A file of several gigabytes (sparse) is refused by its size, a FIFO without
  // waiting on it, a missing file with the reason; nothing is uploaded.
  const QString huge = dir.filePath(QStringLiteral("huge.png"));
  {
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 6 GiB doesn't fit in an int, so the shift has to be done in 64 bits.
    ASSERT_TRUE(f.resize(int64_t(6) << 30));
  }
  const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
  // Opening a FIFO to read normally blocks until someone opens it to write, and nobody does here.
  // A plain open would hang the generation.
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  const auto uploads = [&] {
    return std::count_if(pelmora.calls.begin(), pelmora.calls.end(), [](const test::ToolCall& c) { return c.name == "upload_asset"; });
  };
  // The four pictures above were uploaded already, so the check at the end compares counts and
  // doesn't expect zero.
  const auto before = uploads();
  for (const auto& [path, sentence] : std::vector<std::pair<QString, QString>>{
           {huge, "That picture is larger than Pelmora's 8 MB limit."},
           {fifo, "Couldn't read “pipe.png”: it isn't a regular file."},
           {dir.filePath(QStringLiteral("gone.png")), "Couldn't read “gone.png”: there is no such file."}}) {
    model.clearErrorMessage();
    start(PelmoraModality::image, 0.5, AIReference::picture(path));
    ASSERT_TRUE(finished());
    EXPECT_EQ(model.errorMessage(), sentence);
  }
  EXPECT_EQ(uploads(), before);
}

TEST_F(EditorGeneration, MovingAResultToTheTrashTakesItsSoundsButKeepsItsOverlays) {
  const QString take = openTake(QStringLiteral("Take 1"));
  const auto& media = test::pelmoraMedia();
  willMake(QStringLiteral("/r/s.wav"), media.wav, QStringLiteral("audio/wav"));
  start(PelmoraModality::audio, 0.5, {}, 5.0);
  ASSERT_TRUE(finished());
  willMake(QStringLiteral("/r/p.png"), media.png, QStringLiteral("image/png"));
  start(PelmoraModality::image, 0.5);
  ASSERT_TRUE(finished());
  ASSERT_EQ(model.ai().generated().size(), 2u);
  QString sound, picture;
  // Sorts the two results by their ending, so the test doesn't depend on their order in the list.
  for (const QString& f : model.ai().generated()) (f.endsWith(QLatin1String(".wav")) ? sound : picture) = f;
  model.blocks().addMedia(sound, 1.5, 1.0);  // a second clip of the same file
  ASSERT_EQ(model.doc()->audioClips->size(), 2u);

  for (const QString& file : {sound, picture}) model.ai().deleteGenerated(file);
  EXPECT_TRUE(model.ai().generated().empty());
  EXPECT_TRUE(filesIn(take + QStringLiteral("/Generated")).isEmpty());
  // Both clips of the sound must go, the one placed by the generation and the one added by hand.
  EXPECT_TRUE(model.doc()->audioClips->empty());
  ASSERT_FALSE(model.doc()->scenes.empty());
  ASSERT_TRUE(model.doc()->scenes[0].overlays);
  // The overlay stays on the edit and keeps its old path, though the file is no longer there.
  EXPECT_EQ(model.doc()->scenes[0].overlays->back().path, picture);
  // Both went to the Trash with their notes.
  const QString trash = homeTrashFolder();
  for (const QString& file : {sound, picture}) {
    const QString name = QFileInfo(file).fileName();
    EXPECT_TRUE(QFileInfo::exists(trash + QStringLiteral("/files/") + name)) << name.toStdString();
    QFile info(trash + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo"));
    ASSERT_TRUE(info.open(QIODevice::ReadOnly)) << name.toStdString();
    EXPECT_TRUE(info.readAll().contains(QUrl::fromLocalFile(file).toEncoded(QUrl::FullyEncoded).mid(7)));
  }
}

}  // namespace
}  // namespace qv
