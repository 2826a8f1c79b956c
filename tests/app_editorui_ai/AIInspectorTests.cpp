// The editor's AI tab offscreen over the real editor model on a take folder
// and a Pelmora service talking to a fake Pelmora: its sections, the rules
// between its controls and what Generate sends, the results and sounds lists,
// and the texts it shows (lengths, volumes, the cost in two locales).
#include "EditorViewsFixture.h"

#include "app/controls/InspectorSection.h"
#include "app/controls/Segmented.h"
#include "app/controls/SliderRow.h"
#include "app/controls/ToneLabel.h"
#include "app/editorui/AIInspector.h"
#include "app/editorui/GeneratedThumb.h"
#include "app/settings/SettingsOpener.h"
#include "model/SettingsPage.h"
#include "pelmora/PelmoraClient.h"
#include "pelmora/PelmoraService.h"
#include "platform/Keychain.h"
#include "platform/Trash.h"
#include "support/FakePelmora.h"
#include "support/FileManagerPeer.h"
#include "support/PelmoraMedia.h"
#include "support/TestSupport.h"
#include "editor/EditorTransport.h"
#include "editor/EditorBlocks.h"
#include "editor/EditorAI.h"

#include <QComboBox>
#include <QDBusConnection>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <zlib.h>

namespace qv {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

// A child by name as its own class (these controls have no meta-object of their own).
template <typename T> T* named(QWidget* parent, const char* name) {
  // findChild can tell classes apart through their meta-object alone, so the child is looked up as
  // a plain QWidget and then cast. The result is null when no child has the name or when it is of
  // another class.
  return dynamic_cast<T*>(parent->findChild<QWidget*>(QString::fromLatin1(name)));
}

class AIInspectorTest : public test::EditorViewsTest {
 protected:
  void SetUp() override {
    EditorViewsTest::SetUp();
    ASSERT_TRUE(test::pelmoraMedia().ok);
    // Has to be stored before makeTab() builds the service, so that its requests go to the local
    // server.
    UserDefaults::standard().setString(QString::fromLatin1(PelmoraClient::baseURLKey), pelmora.base() + "/");
    // Answers by the tool's name. Models are made up from the kind asked for, such as "music-1"
    // and "music-2", so a test can see which kind a list belongs to. The second has no
    // manufacturer, to show the name standing alone.
    pelmora.answer = [this](const test::ToolCall& call) -> test::FakeReply {
      if (call.name == "list_models") {
        const std::string kind = call.arguments.value("modality", "");
        return {200, test::toolJson({{"models", Json::array({{{"id", kind + "-1"},
                                                               {"display_name", "First " + kind},
                                                               {"manufacturer", "Maker"},
                                                               {"modality", kind}},
                                                              {{"id", kind + "-2"},
                                                               {"display_name", "Second " + kind},
                                                               {"modality", kind}}})}})};
      }
      if (call.name == "upload_asset") return {200, test::toolJson({{"id", "as-up"}})};
      // Every other tool, "generate" among them, gets the reply that willMake() prepared last.
      return result;
    };
    take = dir_.filePath(QStringLiteral("Take 1"));
    model().open(test::writeTakeWithEdit(take, test::documentWithScenes(20, {{0, StageScene::screenAndCamera}})));
    ASSERT_TRUE(model().doc());
  }
  void TearDown() override {
    // The tab was built with a reference to the service, so it has to go first.
    tab.reset();
    service.reset();
    // Requests that the server found fault with are collected while the test runs and fail it
    // here, even when the test's own checks passed.
    EXPECT_TRUE(pelmora.problems.isEmpty()) << pelmora.problems.join(u'\n').toStdString();
    EditorViewsTest::TearDown();
  }
  // The tab over a service that finds `token` in the keyring (empty: signed out).
  AIInspector& makeTab(const QString& token = QStringLiteral("tok-1")) {
    // The token is stored before the service is created, because the service looks for it in the
    // keyring. An empty one stands for being signed out.
    EXPECT_TRUE(Keychain::save(token, QString::fromLatin1(PelmoraClient::tokenAccount)));
    PelmoraService::Desktop desktop;
    // Notes the address instead of starting a browser. The callback that comes with it is left
    // unused.
    desktop.openBrowser = [this](const QUrl& url, std::function<void()>) { opened.push_back(url); };
    service = std::make_unique<PelmoraService>(desktop);
    tab = std::make_unique<AIInspector>(model(), *service);
    return *tab;
  }
  // Relies on the segments standing in the same order as the values of the enum.
  void chooseKind(PelmoraModality m) { tab->modalitySwitch()->segment(int(m))->click(); }
  void type(const QString& text) { tab->promptField()->setPlainText(text); }
  // Serves the file under /r/ and makes the next answers point at it. It has to run before
  // Generate is pressed; with no cost given, the answer is built without one.
  void willMake(const QString& file, const QString& mimeType, std::optional<double> cost = {}) {
    files.serve(QStringLiteral("/r/") + QFileInfo(file).fileName(), file, mimeType);
    result = {200, test::generationAnswer(files.url(QStringLiteral("/r/") + QFileInfo(file).fileName()), mimeType, cost)};
  }
  // Presses Generate and waits for the end; the arguments of the "generate" sent.
  Json generateOnce() {
    // Marks where the calls of this press begin, so an earlier "generate" isn't taken for this
    // one.
    const size_t before = pelmora.calls.size();
    tab->generateButton()->click();
    // The model has to be busy by the time click() returns, or this wait would end at once.
    EXPECT_TRUE(test::pollUntil([&] { return !model().ai().aiBusy(); }, 30s));
    // Looks from the newest call backwards, because other tools, such as the model list, may be
    // called in between. Without a "generate" the result is a null value.
    for (size_t i = pelmora.calls.size(); i > before; --i)
      if (pelmora.calls[i - 1].name == "generate") return pelmora.calls[i - 1].arguments;
    return Json();
  }
  QStringList menuOf(QWidget* row) {
    QStringList titles;
    for (QAction* a : row->findChild<QToolButton*>(QStringLiteral("ai.resultMenu"))->menu()->actions())
      if (!a->isSeparator()) titles << a->text();
    return titles;
  }
  std::vector<QWidget*> rows(const char* name) {
    // Qt keeps a widget given to deleteLater() among its parent's children until the event is
    // handled, so removed rows would still be found. Row pointers from an earlier call may be gone
    // after this one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // rows taken off the list
    std::vector<QWidget*> out;
    for (QWidget* w : tab->findChildren<QWidget*>(QString::fromLatin1(name))) out.push_back(w);
    return out;
  }

  test::FakePelmora pelmora;
  test::MediaServer files;
  // The reply the server gives to tools other than the two answered by name. It is read when the
  // call arrives, so a test can change it between two presses.
  test::FakeReply result;
  QString take;
  std::unique_ptr<PelmoraService> service;
  std::unique_ptr<AIInspector> tab;
  std::vector<QUrl> opened;
};

TEST_F(AIInspectorTest, SignedOutItOffersTheSignInAndTheSettingsPage) {
  makeTab(QString());
  EXPECT_FALSE(tab->connectSection()->isHidden());
  EXPECT_EQ(tab->connectSection()->title(), QStringLiteral("AI"));
  for (InspectorSection* s : {tab->makeSection(), tab->soundsSection(), tab->resultsSection()}) EXPECT_TRUE(s->isHidden());
  // Without the application's window the settings link says why it can't work.
  auto* more = tab->findChild<QPushButton*>(QStringLiteral("ai.moreOptions"));
  // No settings opener has been set at this point, so there is nothing the link could open.
  EXPECT_FALSE(more->isEnabled());
  int openedSettings = 0;
  setSettingsOpener([&] { ++openedSettings; });
  // A second tab is built now that an opener exists; its link is enabled from the start.
  AIInspector withWindow(model(), *service);
  auto* link = withWindow.findChild<QPushButton*>(QStringLiteral("ai.moreOptions"));
  ASSERT_TRUE(link->isEnabled());
  link->click();
  // The opener is global and refers to a local counter, so it has to be cleared before the test
  // ends.
  setSettingsOpener({});
  EXPECT_EQ(openedSettings, 1);
  // The page to show is passed on through the stored defaults and not as an argument of the
  // opener.
  EXPECT_EQ(UserDefaults::standard().string(settingsPageKey), QStringLiteral("ai"));

  tab->findChild<QPushButton*>(QStringLiteral("ai.signIn"))->click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_FALSE(tab->findChild<QWidget*>(QStringLiteral("ai.waiting"))->isHidden());
  // Cancelling has to end the sign-in in the service too, not just hide the waiting row.
  tab->findChild<QPushButton*>(QStringLiteral("ai.cancelSignIn"))->click();
  EXPECT_TRUE(tab->findChild<QWidget*>(QStringLiteral("ai.waiting"))->isHidden());
  EXPECT_FALSE(service->isSigningIn());
}

TEST_F(AIInspectorTest, LengthsFollowTheKindAndAreSentRounded) {
  makeTab();
  EXPECT_FALSE(tab->makeSection()->isHidden());
  EXPECT_EQ(tab->modality(), PelmoraModality::image);
  EXPECT_DOUBLE_EQ(tab->duration(), 5);
  // Kind switches: (to, the length after, whether the slider shows).
  const std::vector<std::tuple<PelmoraModality, double, bool>> steps = {
      {PelmoraModality::image, 0, false},  {PelmoraModality::music, 30, true}, {PelmoraModality::image, 0, false},
      {PelmoraModality::video, 5, true},   {PelmoraModality::voice, 15, true}, {PelmoraModality::audio, 5, true},
      {PelmoraModality::video, 5, true},   {PelmoraModality::audio, 5, true},
  };
  for (const auto& [kind, length, slider] : steps) {
    tab->setDuration(tab->duration() + 1);  // moved by hand: a switch sets it all the same
    const double byHand = tab->duration();
    chooseKind(kind);
    EXPECT_DOUBLE_EQ(tab->duration(), kind == PelmoraModality::image ? byHand : length)
        << modalityWord(kind).toStdString();
    // It is the parent of the row that gets hidden, so the parent is what has to be asked.
    EXPECT_EQ(tab->lengthRow() && !tab->lengthRow()->parentWidget()->isHidden(), slider);
  }
  // The last kind chosen is remembered under its word.
  EXPECT_EQ(UserDefaults::standard().string(aiModalityKey), QStringLiteral("audio"));

  willMake(test::pelmoraMedia().wav, QStringLiteral("audio/wav"));
  type(QStringLiteral("  two words"));
  chooseKind(PelmoraModality::voice);
  // A half is rounded up: 12.5 is shown as 13 s and sent as 13. The spaces typed before the prompt
  // are sent as they are.
  tab->setDuration(12.5);
  EXPECT_EQ(tab->lengthRow()->accessibleValueText(), QStringLiteral("13 s"));
  const Json sent = generateOnce();
  EXPECT_EQ(sent.value("durationSeconds", 0.0), 13.0);
  EXPECT_EQ(sent.value("prompt", ""), "  two words");
  EXPECT_EQ(sent.value("modality", ""), "voice");
  // A picture sends no length.
  chooseKind(PelmoraModality::image);
  // The stored reply is still the sound, so it has to be replaced before a picture is asked for.
  willMake(test::pelmoraMedia().png, QStringLiteral("image/png"));
  EXPECT_FALSE(generateOnce().contains("durationSeconds"));
}

TEST_F(AIInspectorTest, ModelsAndTheStartPictureStayWithTheirKinds) {
  makeTab();
  // The list arrives from the server some time after the tab is built. Three entries are Automatic
  // and the two models.
  ASSERT_TRUE(test::pollUntil([&] { return tab->modelPicker()->count() == 3; }, 20s));
  EXPECT_EQ(tab->modelPicker()->itemText(0), QStringLiteral("Automatic"));
  EXPECT_EQ(tab->modelPicker()->itemText(1), QStringLiteral("First image · Maker"));
  EXPECT_EQ(tab->modelPicker()->itemText(2), QStringLiteral("Second image"));
  EXPECT_EQ(tab->modelPicker()->currentIndex(), 0);
  // A model for pictures; Automatic stays the choice for music.
  tab->modelPicker()->setCurrentIndex(2);
  // setCurrentIndex() doesn't emit activated(), which Qt keeps for a choice made by the user, so
  // the test sends it. The choice is stored under a key of its own for each kind.
  emit tab->modelPicker()->activated(2);
  EXPECT_EQ(UserDefaults::standard().string(QStringLiteral("ai.model.image")), QStringLiteral("image-2"));
  // Start from the frame, then switch to music: no reference, no model id.
  tab->startFromPicker()->setCurrentIndex(1);
  emit tab->startFromPicker()->activated(1);
  EXPECT_EQ(tab->reference(), AIReference::frame());
  chooseKind(PelmoraModality::music);
  // The old entries may stand until the new list is there, and both lists have three entries, so
  // the wait is for a text and not for the count.
  ASSERT_TRUE(test::pollUntil([&] { return tab->modelPicker()->itemText(1) == QStringLiteral("First music · Maker"); }, 20s));
  EXPECT_EQ(tab->modelPicker()->currentIndex(), 0);
  EXPECT_TRUE(tab->startFromPicker()->parentWidget()->isHidden());  // no start picture for sounds
  type(QStringLiteral("calm"));
  willMake(test::pelmoraMedia().mp3, QStringLiteral("audio/mpeg"));
  Json sent = generateOnce();
  // Automatic sends a tier in place of a model id. The frame chosen for pictures is kept in the
  // tab but must not be sent along with music.
  EXPECT_FALSE(sent.contains("modelId"));
  EXPECT_EQ(sent.value("autoTier", ""), "balanced");
  EXPECT_FALSE(sent.contains("referenceAssetIds"));
  // The music went on at 0.35.
  ASSERT_TRUE(model().doc()->audioClips && model().doc()->audioClips->size() == 1);
  EXPECT_DOUBLE_EQ(model().doc()->audioClips->front().volume, 0.35);
  // Back to pictures: the frame is still chosen, and so is the model.
  chooseKind(PelmoraModality::image);
  EXPECT_EQ(tab->reference(), AIReference::frame());
  EXPECT_EQ(tab->startFromPicker()->currentData().toString(), QStringLiteral("frame"));
  EXPECT_EQ(tab->modelPicker()->currentData().toString(), QStringLiteral("image-2"));
}

TEST_F(AIInspectorTest, GenerateNeedsWordsAndWaitsForTheRunningOne) {
  // The cost line is written in the default locale, which is global. The guard sets C again when
  // the test ends, also when an ASSERT leaves it early.
  struct UsLocale {
    UsLocale() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    ~UsLocale() { QLocale::setDefault(QLocale::c()); }
  } us;
  makeTab();
  for (const char* blank : {"", "   ", "\n\n", " \n\t \n"}) {
    type(QString::fromUtf8(blank));
    EXPECT_FALSE(tab->generateButton()->isEnabled()) << blank;
  }
  type(QStringLiteral("\n a title card"));
  EXPECT_TRUE(tab->generateButton()->isEnabled());
  // Sets the busy text straight on the model, so the button's rule can be checked without a
  // request under way.
  model().ai().setAIBusy(QStringLiteral("Pelmora is working on it…"));
  EXPECT_FALSE(tab->generateButton()->isEnabled());
  EXPECT_EQ(tab->statusLine()->text(), QStringLiteral("Pelmora is working on it…"));
  model().ai().setAIBusy(std::nullopt);
  EXPECT_TRUE(tab->generateButton()->isEnabled());

  // Progress shows as it comes; the cost line keeps the last positive cost.
  QStringList seen;
  QObject::connect(&model(), &EditorModel::stateChanged, tab.get(), [&] {
    // Notes the status text at every change of state and skips repeats and the hidden line, which
    // leaves the sequence of texts a user would see.
    const QString text = tab->statusLine()->isHidden() ? QString() : tab->statusLine()->text();
    if (!text.isEmpty() && (seen.isEmpty() || seen.back() != text)) seen << text;
  });
  // A missing cost and a cost of zero both leave $0.04 standing; the next positive one replaces
  // it. The rows build on one another, so their order matters.
  for (const auto& [cost, line] : std::vector<std::pair<std::optional<double>, QString>>{
           {0.04, "Last result cost $0.04 in Pelmora credits."},
           {std::nullopt, "Last result cost $0.04 in Pelmora credits."},
           {0.0, "Last result cost $0.04 in Pelmora credits."},
           {1.25, "Last result cost $1.25 in Pelmora credits."}}) {
    willMake(test::pelmoraMedia().png, QStringLiteral("image/png"), cost);
    EXPECT_EQ(generateOnce().value("prompt", ""), "\n a title card");
    EXPECT_TRUE(tab->statusLine()->isHidden());
    EXPECT_EQ(tab->costText()->text(), line);
  }
  // The four runs pass through the same texts again, so just the first three are compared.
  EXPECT_EQ(seen.mid(0, 3), (QStringList{"Sending to Pelmora…", "Pelmora is working on it…", "Downloading the result…"}));
}

TEST_F(AIInspectorTest, TheCostIsWrittenInTheUsersLocale) {
  EXPECT_EQ(costLine(0.5, QStringLiteral("en_US")), QStringLiteral("Last result cost $0.50 in Pelmora credits."));
  // German writes a point between thousands, a comma before the cents and the sign last, after a
  // no-break space. An ordinary space here would not match.
  EXPECT_EQ(costLine(1234.5, QStringLiteral("de_DE")),
            QStringLiteral("Last result cost 1.234,50\u00A0$ in Pelmora credits."));
}

// A grey PNG of `side` × `side` written row by row, never whole in memory.
bool writeHugePNG(const QString& path, int side) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  const auto chunk = [&](const char* type, const QByteArray& data) {
    QByteArray body = QByteArray(type, 4) + data;
    // In a PNG chunk the checksum covers the type and the data but not the length. Length and
    // checksum are both written with the highest byte first.
    const uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size())));
    const uint32_t n = uint32_t(data.size());
    const char len[4] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    const char sum[4] = {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
    f.write(len, 4), f.write(body), f.write(sum, 4);
  };
  f.write("\x89PNG\r\n\x1a\n", 8);
  QByteArray header(13, 0);
  // Writes the side as width in bytes 0 to 3 and as height in bytes 4 to 7. For 30000, or 0x7530,
  // each gets 0, 0, 0x75, 0x30.
  for (int i = 0; i < 4; ++i) header[i] = header[4 + i] = char(side >> (24 - 8 * i));
  header[8] = 8, header[9] = 0;  // 8-bit grey
  chunk("IHDR", header);
  z_stream z{};
  deflateInit(&z, 9);
  // A row is one byte longer than the picture is wide, because PNG puts a filter type before the
  // pixels; 0 means no filter. The same zeroed row serves for the whole picture.
  QByteArray row(side + 1, 0), out(1 << 16, 0), idat;
  // Runs one pass more than there are rows: the last one has no input and tells zlib to finish the
  // stream.
  for (int y = 0; y <= side; ++y) {
    z.next_in = reinterpret_cast<Bytef*>(row.data());
    z.avail_in = y < side ? uInt(row.size()) : 0;
    const int flush = y < side ? Z_NO_FLUSH : Z_FINISH;
    // A full output buffer means zlib may have more to give, so it is called again until some room
    // is left over.
    do {
      z.next_out = reinterpret_cast<Bytef*>(out.data());
      z.avail_out = uInt(out.size());
      deflate(&z, flush);
      idat.append(out.constData(), out.size() - int(z.avail_out));
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  // 30000 rows of zeros are some 900 MB, but they deflate to about a thousandth of that, so the
  // compressed data can be held in one piece.
  chunk("IDAT", idat);
  chunk("IEND", {});
  return true;
}

TEST_F(AIInspectorTest, ResultsListWithThumbnailsAndTheirMenus) {
  const QString folder = take + QStringLiteral("/Generated");
  ASSERT_TRUE(QDir().mkpath(folder));
  const auto& media = test::pelmoraMedia();
  for (const auto& [from, name] : std::vector<std::pair<QString, QString>>{
           {media.png, "Card.PNG"}, {media.png, "Loop.gif"}, {media.turnedMp4, "Clip.mp4"}, {media.wav, "Voice.wav"}})
    ASSERT_TRUE(QFile::copy(from, folder + u'/' + name));
  ASSERT_TRUE(writeHugePNG(folder + QStringLiteral("/Huge.png"), 30000));
  // Reads the folder into the model before the tab is built, so the rows are there from the start.
  model().ai().reloadGenerated();
  makeTab();
  EXPECT_FALSE(tab->resultsSection()->isHidden());
  EXPECT_TRUE(tab->soundsSection()->isHidden());  // no clips yet
  std::map<QString, QWidget*> byName;
  // Keyed by file name, so the checks don't depend on the order of the list.
  for (QWidget* row : rows("ai.result")) byName[QFileInfo(row->property("path").toString()).fileName()] = row;
  ASSERT_EQ(byName.size(), 5u);
  const QStringList picture{"Add at the playhead", "Change it with AI…", "Show in Folder", "Move to Trash"};
  const QStringList other{"Add at the playhead", "Show in Folder", "Move to Trash"};
  EXPECT_EQ(menuOf(byName["Card.PNG"]), picture);
  EXPECT_EQ(menuOf(byName["Loop.gif"]), picture);
  EXPECT_EQ(menuOf(byName["Clip.mp4"]), other);
  EXPECT_EQ(menuOf(byName["Voice.wav"]), other);

  // Thumbnails: the picture, the clip's first frame upright (taller than wide
  // once turned: red over green becomes red beside green), symbols otherwise.
  std::map<QString, GeneratedThumb*> thumbs;
  for (auto& [name, row] : byName) thumbs[name] = row->findChild<GeneratedThumb*>();
  for (auto& [name, thumb] : thumbs) {
    // A sound has no picture to wait for. The huge PNG is waited for like the others: its loading
    // ends too, but without an image.
    if (name == "Voice.wav") continue;
    EXPECT_TRUE(test::pollUntil([&] { return thumb->isLoaded(); }, 20s)) << name.toStdString();
  }
  EXPECT_FALSE(thumbs["Card.PNG"]->image().isNull());
  const QImage clip = thumbs["Clip.mp4"]->image();
  ASSERT_FALSE(clip.isNull());
  EXPECT_LT(clip.width(), clip.height());
  EXPECT_LE(std::max(clip.width(), clip.height()), 160);
  EXPECT_TRUE(thumbs["Huge.png"]->image().isNull());  // past Qt's limit: the symbol, no allocation
  EXPECT_EQ(thumbs["Huge.png"]->symbol(), QStringLiteral("waveform"));
  EXPECT_EQ(thumbs["Clip.mp4"]->symbol(), QStringLiteral("film"));

  // "Change it with AI…" turns to pictures with this one as the start.
  chooseKind(PelmoraModality::voice);
  type(QStringLiteral("kept"));
  for (QAction* a : byName["Card.PNG"]->findChild<QToolButton*>()->menu()->actions())
    if (a->text() == QStringLiteral("Change it with AI…")) a->trigger();
  EXPECT_EQ(tab->modality(), PelmoraModality::image);
  EXPECT_EQ(tab->reference(), AIReference::picture(folder + QStringLiteral("/Card.PNG")));
  EXPECT_EQ(tab->startFromPicker()->currentText(), QStringLiteral("Card"));
  EXPECT_EQ(tab->promptField()->toPlainText(), QStringLiteral("kept"));
}

TEST_F(AIInspectorTest, AddedSoundsShowStartAndVolumeAndFollowTheEdit) {
  const QString folder = take + QStringLiteral("/Generated");
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(QFile::copy(test::pelmoraMedia().wav, folder + QStringLiteral("/Sound.wav")));
  model().ai().reloadGenerated();
  // 3725 s are 1 h, 2 min and 5 s, which fills every part of the label, though the take is just 20
  // s long. A volume of 0.125 is 12.5 % and is shown rounded up as 13 %.
  model().blocks().addMedia(folder + QStringLiteral("/Sound.wav"), 3725.0, 0.125);
  model().blocks().addMedia(folder + QStringLiteral("/Sound.wav"), 2.0, 1.5);
  makeTab();
  EXPECT_FALSE(tab->soundsSection()->isHidden());
  auto entries = rows("ai.sound");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(named<ToneLabel>(entries[0], "ai.soundStart")->text(), QStringLiteral("Starts 01:02:05"));
  EXPECT_EQ(named<SliderRow>(entries[0], "ai.soundVolume")->accessibleValueText(), QStringLiteral("13%"));
  EXPECT_EQ(named<SliderRow>(entries[1], "ai.soundVolume")->accessibleValueText(), QStringLiteral("150%"));

  model().transport().seek(4.0);
  entries[0]->findChild<QPushButton*>(QStringLiteral("ai.moveToPlayhead"))->click();
  EXPECT_DOUBLE_EQ(model().doc()->audioClips->front().start, 4.0);
  // The rows are fetched again, since a change to the document may have replaced them.
  entries = rows("ai.sound");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(named<ToneLabel>(entries[0], "ai.soundStart")->text(), QStringLiteral("Starts 00:00:04"));
  // Removing a sound keeps its file among the results.
  entries[1]->findChild<QToolButton*>(QStringLiteral("ai.removeSound"))->click();
  entries[0]->findChild<QToolButton*>(QStringLiteral("ai.removeSound"))->click();
  EXPECT_TRUE(tab->soundsSection()->isHidden());
  // Both clips played the same file, so one result is left.
  EXPECT_EQ(model().ai().generated().size(), 1u);
  EXPECT_FALSE(tab->resultsSection()->isHidden());
}

TEST_F(AIInspectorTest, AResultIsShownInTheFileManagerAndMovedToTheTrash) {
  // A file manager on the session bus of the wrapper's own.
  test::FileManagerPeer peer;
  QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("file-manager"));
  // The test needs a session bus, and without one it stops here. The name and the object are
  // registered before the menu is used, so that the call finds its receiver.
  ASSERT_TRUE(bus.isConnected());
  ASSERT_TRUE(bus.registerVirtualObject(QStringLiteral("/org/freedesktop/FileManager1"), &peer));
  ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));

  const QString folder = take + QStringLiteral("/Generated");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString sound = folder + QStringLiteral("/Sound 2026-01-02 030405.wav");
  const QString picture = folder + QStringLiteral("/Image 2026-01-02 030406.png");
  ASSERT_TRUE(QFile::copy(test::pelmoraMedia().wav, sound));
  ASSERT_TRUE(QFile::copy(test::pelmoraMedia().png, picture));
  model().ai().reloadGenerated();
  model().blocks().addMedia(sound, 1.0, 1.0);
  model().blocks().addMedia(picture, 1.0, 1.0);
  makeTab();
  // Runs one entry of one result's menu and tells whether it was found. It returns right after the
  // trigger, as the action may take the row off the list and the loops must not go on over it.
  const auto act = [&](const QString& path, const QString& title) {
    for (QWidget* row : rows("ai.result"))
      if (row->property("path").toString() == path)
        for (QAction* a : row->findChild<QToolButton*>(QStringLiteral("ai.resultMenu"))->menu()->actions())
          if (a->text() == title) return a->trigger(), true;
    return false;
  };
  ASSERT_TRUE(act(picture, QStringLiteral("Show in Folder")));
  // The request travels over the bus, so it arrives some time after the click. Its first argument
  // is a list of file addresses, here with a single one.
  ASSERT_TRUE(test::pollUntil([&] { return !peer.calls.empty(); }, 10s));
  EXPECT_EQ(peer.calls.front().arguments().value(0).toStringList(), QStringList{QUrl::fromLocalFile(picture).toString()});

  for (const QString& file : {sound, picture}) ASSERT_TRUE(act(file, QStringLiteral("Move to Trash")));
  // Moving to the trash is done when trigger() returns: folder, model and rows are checked without
  // a wait.
  EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(model().ai().generated().empty());
  EXPECT_TRUE(rows("ai.result").empty());
  EXPECT_TRUE(tab->resultsSection()->isHidden());
  // The sound's clip went with it; the picture's overlay stays.
  EXPECT_TRUE(tab->soundsSection()->isHidden());
  EXPECT_TRUE(model().doc()->audioClips->empty());
  ASSERT_TRUE(model().doc()->scenes[0].overlays);
  EXPECT_EQ(model().doc()->scenes[0].overlays->back().path, picture);
  for (const QString& file : {sound, picture}) {
    const QString name = QFileInfo(file).fileName();
    // The trash keeps the file under files/ and a note with the same name plus .trashinfo under
    // info/. Both have to be there for a file manager to restore it.
    EXPECT_TRUE(QFileInfo::exists(homeTrashFolder() + QStringLiteral("/files/") + name)) << name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(homeTrashFolder() + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo")));
  }
  // The peer is a local object, so it is taken off the bus before it goes out of scope. The named
  // connection would otherwise stay open after the test.
  bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
  QDBusConnection::disconnectFromBus(QStringLiteral("file-manager"));
}

}  // namespace
}  // namespace qv
