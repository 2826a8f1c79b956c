// The editor's AI tab in the real `quorvane` window on a private X server,
// driven with xdotool and read from screenshots, against a fake Pelmora on
// 127.0.0.1 that the program reaches through "pelmoraBaseURL" in its
// defaults, with the token in a private Secret Service. A take of the project
// "Alpha" already holds a picture, a clip tagged with a 90° turn and a sound
// in its "Generated" folder and one sound on its edit. Light: the results show
// the picture and the clip upright; a voice-over typed and generated lands in
// the folder and on the edit. Dark: the same list in the dark colours.
#include "StudioApp.h"
#include "app/editorui/AIChoices.h"
#include "app/editorui/EditorInspector.h"
#include "app/root/TitleBar.h"
#include "engine/HotkeyCenter.h"
#include "engine/PrivateHome.h"
#include "pelmora/PelmoraClient.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"
#include "support/FakePelmora.h"
#include "support/LibraryTakes.h"
#include "support/PelmoraMedia.h"
#include "support/TestSupport.h"
#include "takes/EditDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::menuBand;
using test::run;
using test::StudioApp;

bool xdo(const std::vector<std::string>& arguments) { return run("xdotool", arguments, 30s); }

bool near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}
bool bluish(QRgb p) { return qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 20; }

void keep(const QImage& shot, const QString& name) {
  QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
  shot.save(QStringLiteral(QV_ARTEFACTS_DIR "/ai-tab-%1.png").arg(name));
}

// Where pixels near `colour` lie inside `area`: their count and middle.
struct Spot {
  int count = 0;
  QPointF middle;
};
Spot spotOf(const QImage& shot, const QRect& area, QRgb colour, int tolerance) {
  Spot s;
  double x = 0, y = 0;
  const QRect r = area.intersected(shot.rect());
  for (int j = r.top(); j <= r.bottom(); ++j)
    for (int i = r.left(); i <= r.right(); ++i)
      if (near(shot.pixel(i, j), colour, tolerance)) ++s.count, x += i, y += j;
  if (s.count) s.middle = {x / s.count, y / s.count};
  return s;
}

// The picture's halves and the clip's two colours (see PelmoraMedia).
constexpr QRgb orange = qRgb(0xF0, 0x80, 0x20), blue = qRgb(0x20, 0x60, 0xE0);
constexpr QRgb red = qRgb(0xE0, 0x20, 0x20), green = qRgb(0x20, 0xC0, 0x40);

// What the application printed so far, for a failure's message.
std::string printed(StudioApp& app) {
  std::string all;
  while (const auto line = app.readLine(200ms)) all += *line + "\n";
  return all;
}

class AITabX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    HotkeyCenter::shared().unregisterAll();
    ASSERT_TRUE(scratch.isValid());
    ASSERT_TRUE(test::pelmoraMedia().ok);
    ASSERT_TRUE(test::makeCameraClip(scratch.filePath(QStringLiteral("camera.mp4")), "808080"));
    pelmora.answer = [this](const test::ToolCall& call) -> test::FakeReply {
      if (call.name == "generate") {
        files.serve(QStringLiteral("/r/voice"), test::pelmoraMedia().wav, QStringLiteral("audio/wav"));
        return {200, test::generationAnswer(files.url(QStringLiteral("/r/voice")), QStringLiteral("audio/wav"), 0.07)};
      }
      return {200, test::modelList({"m-1"})};
    };
  }
  void TearDown() override { EXPECT_TRUE(pelmora.problems.isEmpty()) << pelmora.problems.join(u'\n').toStdString(); }

  // The project "Alpha" with one take whose "Generated" folder holds three
  // results and whose edit plays one of them; the take's folder.
  QString seed(const QString& defaultsFile, bool signedIn = true) {
    EXPECT_TRUE(Keychain::save(signedIn ? QStringLiteral("tok-1") : QString(),
                               QString::fromLatin1(PelmoraClient::tokenAccount)));
    const QString home = QFileInfo(defaultsFile).dir().absoluteFilePath(QStringLiteral("../../home"));
    test::PrivateHome privateHome(QDir::cleanPath(home));
    UserDefaults defaults(defaultsFile);
    defaults.setString(QStringLiteral("projectName"), QStringLiteral("Alpha"));
    defaults.setString(QString::fromLatin1(PelmoraClient::baseURLKey), pelmora.base() + QStringLiteral("/"));
    const QString take = test::makeLibraryTake(QStringLiteral("Alpha"), QStringLiteral("Take 1"),
                                               QDateTime::currentDateTimeUtc(), 4, {QStringLiteral("0x303030")});
    // The editor edits the raw screen movie.
    EXPECT_TRUE(test::makeSlotMovie(take + QStringLiteral("/screen.mov"), 4, {QStringLiteral("0x303030")}));
    const QString generated = take + QStringLiteral("/Generated");
    QDir().mkpath(generated);
    const auto& media = test::pelmoraMedia();
    QFile::copy(media.png, generated + QStringLiteral("/Image 2026-01-02 030405.png"));
    QFile::copy(media.turnedMp4, generated + QStringLiteral("/Video 2026-01-02 030406.mp4"));
    QFile::copy(media.wav, generated + QStringLiteral("/Sound 2026-01-02 030407.wav"));
    TakeManifest manifest;
    manifest.duration = 4;
    manifest.outputWidth = 320;
    manifest.outputHeight = 180;
    EditDocument doc = EditDocument::makeDefault(manifest, {});
    doc.audioClips = std::vector<AudioClip>{{QUuid::createUuid(), generated + QStringLiteral("/Sound 2026-01-02 030407.wav"), 1.0, 0.8}};
    QFile edit(take + QStringLiteral("/edit.json"));
    if (edit.open(QIODevice::WriteOnly)) edit.write(doc.encode().value_or(QByteArray()));
    return take;
  }

  // Opens the edit tab, then the inspector's AI tab; the shot showing the
  // results (the picture in the inspector column), null when it never came.
  QImage openAITab(StudioApp& app, const std::string& window, const QImage& first, std::string& last,
                   const std::function<std::string(const QImage&, const QRect& column)>& shown) {
    const int top = menuBand(first);
    const int inspectorLeft = first.width() - EditorInspector::inspectorWidth;
    const int barY = top + TitleBar::barHeight + EditorInspector::barHeight / 2;
    const QRect column(inspectorLeft, barY + 30, EditorInspector::inspectorWidth, first.height() - barY - 30);
    std::optional<int> aiX;
    const auto tabsShown = [&](const QImage& s) -> std::string {
      // The tab titles are dark ink on the bar; the last word is "AI".
      // The edit page: the timeline band's sunken ground in the bottom-left corner.
      const QRgb corner = s.pixel(5, s.height() - 5);
      if (!near(corner, qRgb(0xE3, 0xE6, 0xEC), 4) && !near(corner, qRgb(0x0B, 0x0D, 0x10), 4)) return "not the edit page";
      const QRgb ground = s.pixel(s.width() - 4, barY);
      int lastInk = -1;
      for (int x = s.width() - 4; x > inspectorLeft && lastInk < 0; --x)
        for (int dy = -6; dy <= 6 && lastInk < 0; ++dy)
          if (std::abs(qGray(s.pixel(x, barY + dy)) - qGray(ground)) > 60) lastInk = x;
      if (lastInk < 0) return "no inspector tabs";
      aiX = lastInk - 5;
      return "";
    };
    for (int attempt = 0; attempt < 2 && !aiX; ++attempt) {
      if (!xdo({"mousemove", "--window", window, std::to_string(first.width() / 2),
                std::to_string(top + TitleBar::barHeight / 2), "click", "1"}))
        return {};
      app.awaitShot(tabsShown, last, 30s);
    }
    if (!aiX) return {};
    QImage shot;
    for (int attempt = 0; attempt < 3 && shot.isNull(); ++attempt) {
      if (!xdo({"mousemove", "--window", window, std::to_string(*aiX), std::to_string(barY), "click", "1"})) return {};
      shot = app.awaitShot([&](const QImage& s) { return shown(s, column); }, last, 20s);
    }
    return shot;
  }

  // Waits for the window's first paint, then opens the AI tab until `shown`
  // holds; that shot (kept as `name`), null when it never came.
  QImage showAITab(StudioApp& app, std::string& window, std::string& last,
                   const std::function<std::string(const QImage&, const QRect&)>& shown, const QString& name) {
    const QImage first = app.awaitShot(
        [](const QImage& s) { return s.width() > 1000 && menuBand(s) < 100 ? "" : "no painted window"; }, last);
    if (first.isNull() || !app.focus()) return {};
    window = test::windowNamed("Quorvane").value_or(std::string());
    const QImage shot = openAITab(app, window, first, last, shown);
    keep(shot.isNull() ? app.shot() : shot, name);
    return shot;
  }

  // The first accent-filled run of 50 in `area`: the tab's prominent button.
  static QRect filledButton(const QImage& s, const QRect& area) {
    for (int y = area.top(); y < area.bottom(); ++y)
      for (int x = area.left(), run = 0; x < area.right(); ++x) {
        run = bluish(s.pixel(x, y)) ? run + 1 : 0;
        if (run == 50) return QRect(x - 49, y, 50, 1);
      }
    return {};
  }
  static std::string generateShown(const QImage& s, const QRect& column) {
    return filledButton(s, column).isNull() ? "no Generate button" : "";
  }

  // Turns the wheel over the inspector until the results show; that shot.
  QImage scrollToResults(StudioApp& app, const std::string& window, std::string& last) {
    const auto shown = [](const QImage& s) -> std::string {
      const QRect column(s.width() - EditorInspector::inspectorWidth, 0, EditorInspector::inspectorWidth, s.height());
      if (spotOf(s, column, orange, 30).count < 60) return "no picture among the results";
      if (spotOf(s, column, red, 40).count < 30) return "no clip among the results";
      return "";
    };
    QImage shot;
    for (int burst = 0; burst < 8 && shot.isNull(); ++burst) {
      const QImage now = app.shot();
      if (!xdo({"mousemove", "--window", window, std::to_string(now.width() - 150), "400", "click", "--repeat", "5",
                "--delay", "30", "5"}))
        return {};
      shot = app.awaitShot(shown, last, 3s);
    }
    return shot;
  }

  // What the results list shows, checked on a shot.
  void expectResults(const QImage& shot) {
    const QRect column(shot.width() - EditorInspector::inspectorWidth, 0, EditorInspector::inspectorWidth, shot.height());
    const Spot picture = spotOf(shot, column, orange, 30), pictureRight = spotOf(shot, column, blue, 30);
    EXPECT_GT(picture.count, 60);
    EXPECT_GT(pictureRight.count, 60);
    // The clip's first frame, turned as its tag says: its two halves side by side.
    const Spot top = spotOf(shot, column, red, 40), bottom = spotOf(shot, column, green, 40);
    ASSERT_GT(top.count, 30);
    ASSERT_GT(bottom.count, 30);
    EXPECT_GT(std::abs(top.middle.x() - bottom.middle.x()), 3 * std::abs(top.middle.y() - bottom.middle.y()));
  }

  // A folder holding an xdg-open that runs `script` (%1: the program) on the
  // address it is given, for PATH.
  QString browserAnswering(const char* script) {
    const QString tools = scratch.filePath(QStringLiteral("tools"));
    QDir().mkpath(tools);
    QFile browser(tools + QStringLiteral("/xdg-open"));
    EXPECT_TRUE(browser.open(QIODevice::WriteOnly));
    browser.write((QStringLiteral("#!/bin/sh\n") + QString::fromUtf8(script).arg(QStringLiteral(QV_QUORVANE))).toUtf8());
    browser.close();
    browser.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return tools;
  }

  // Opens the signed-out AI tab; the shot, with the sign-in button (the
  // accent-filled run in the column) in `signIn`.
  QImage showSignIn(StudioApp& app, std::string& window, std::string& last, QRect& signIn) {
    return showAITab(app, window, last, [&](const QImage& s, const QRect& column) -> std::string {
      signIn = filledButton(s, column);
      return signIn.isNull() ? "no sign-in button" : "";
    }, QStringLiteral("signed-out"));
  }

  QTemporaryDir scratch;
  test::FakePelmora pelmora;
  test::MediaServer files;
};

TEST_F(AITabX11, TheResultsShowAndAVoiceOverIsMadeIntoTheTake) {
  QString take;
  StudioApp app({"QV_FILE_CAMERA=" + scratch.filePath(QStringLiteral("camera.mp4")).toStdString()},
                QStringLiteral("light"), [&](const QString& defaults) { take = seed(defaults); });
  std::string window, last;
  const QImage shot = showAITab(app, window, last, generateShown, QStringLiteral("light"));
  ASSERT_FALSE(shot.isNull()) << last << "\n" << printed(app);

  // Voice, a prompt, Generate: the kind switch is the widest sunken run in the
  // column, the prompt lies under the model row, Generate is the accent-filled button.
  const int left = shot.width() - EditorInspector::inspectorWidth;
  const QRgb sunken = qRgb(0xE3, 0xE6, 0xEC);
  QRect track;
  for (int y = menuBand(shot) + TitleBar::barHeight + EditorInspector::barHeight; y < shot.height() / 2 && track.isNull(); ++y) {
    int run = 0;
    for (int x = left; x < shot.width(); ++x) {
      run = near(shot.pixel(x, y), sunken, 3) ? run + 1 : 0;
      if (run == 200) track = QRect(x - 199, y, 200, 1);
    }
  }
  ASSERT_FALSE(track.isNull()) << "no kind switch";
  while (near(shot.pixel(track.left() - 1, track.top() + 3), sunken, 3)) track.setLeft(track.left() - 1);
  while (near(shot.pixel(track.right() + 1, track.top() + 3), sunken, 3)) track.setRight(track.right() + 1);
  int bottom = track.top();
  while (bottom < shot.height() - 1 && near(shot.pixel(track.left() + 2, bottom + 1), sunken, 3)) ++bottom;
  const auto click = [&](int x, int y) {
    return xdo({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
  };
  ASSERT_TRUE(click(track.left() + track.width() * 5 / 10, track.top() + 8));  // "Voice", the third of five
  ASSERT_TRUE(click(track.center().x(), bottom + 72));
  ASSERT_TRUE(xdo({"windowfocus", "--sync", window}));
  ASSERT_TRUE(xdo({"type", "--delay", "20", "Welcome to part two"}));
  QRect generate;
  const QRect below(left, bottom + 40, EditorInspector::inspectorWidth, shot.height() - bottom - 40);
  const QImage typed = app.awaitShot(
      [&](const QImage& s) -> std::string {
        generate = filledButton(s, below);
        // Enabled once there are words: the full accent, not the faded one.
        return !generate.isNull() && near(s.pixel(generate.left() + 30, generate.top() + 4), qRgb(0x26, 0x70, 0xD6), 40)
                   ? ""
                   : "no enabled Generate button";
      },
      last, 20s);
  keep(typed.isNull() ? app.shot() : typed, QStringLiteral("typed"));
  ASSERT_FALSE(generate.isNull()) << last;
  ASSERT_TRUE(click(generate.center().x(), generate.top() + 6));

  const QString folder = take + QStringLiteral("/Generated");
  QString made;
  ASSERT_TRUE(test::pollUntil([&] {
    for (const QString& f : QDir(folder).entryList({QStringLiteral("Voice *.wav")}, QDir::Files))
      if (f != QLatin1String("Voice 2026-01-02 030407.wav")) made = folder + u'/' + f;
    return !made.isEmpty();
  }, 60s)) << "no voice-over arrived";
  std::optional<EditDocument> saved;
  ASSERT_TRUE(test::pollUntil([&] {
    QFile f(take + QStringLiteral("/edit.json"));
    saved = f.open(QIODevice::ReadOnly) ? EditDocument::decode(f.readAll()) : std::nullopt;
    return saved && saved->audioClips && saved->audioClips->size() == 2;
  }, 30s)) << "the voice-over never reached the edit";
  EXPECT_EQ(saved->audioClips->back().path, made);
  EXPECT_DOUBLE_EQ(saved->audioClips->back().volume, 1.0);
  ASSERT_FALSE(pelmora.calls.empty());
  const auto& sent = pelmora.calls.back().arguments;
  EXPECT_EQ(sent.value("prompt", ""), "Welcome to part two");
  EXPECT_EQ(sent.value("modality", ""), "voice");
  EXPECT_EQ(sent.value("durationSeconds", 0.0), 15.0);
  // The cost of the result shows under the button, in the muted grey.
  const QImage after = app.awaitShot(
      [&](const QImage& s) {
        return spotOf(s, QRect(left, generate.bottom() + 8, EditorInspector::inspectorWidth, 60), qRgb(0x5F, 0x67, 0x7B), 20)
                           .count > 20
                   ? ""
                   : "no cost line";
      },
      last, 20s);
  keep(after.isNull() ? app.shot() : after, QStringLiteral("generated"));
  EXPECT_FALSE(after.isNull()) << last;
  // Further down: the added sounds and the results, the new voice-over among them.
  const QImage results = scrollToResults(app, window, last);
  keep(results.isNull() ? app.shot() : results, QStringLiteral("light-results"));
  ASSERT_FALSE(results.isNull()) << last;
  expectResults(results);
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

TEST_F(AITabX11, TheResultsShowInTheDarkLook) {
  StudioApp app({"QV_FILE_CAMERA=" + scratch.filePath(QStringLiteral("camera.mp4")).toStdString()},
                QStringLiteral("dark"), [&](const QString& defaults) { seed(defaults); });
  std::string window, last;
  ASSERT_FALSE(showAITab(app, window, last, generateShown, QStringLiteral("dark-top")).isNull()) << last;
  const QImage shot = scrollToResults(app, window, last);
  keep(shot.isNull() ? app.shot() : shot, QStringLiteral("dark"));
  ASSERT_FALSE(shot.isNull()) << last;
  expectResults(shot);
  // The thumbnails' ground and the column are the dark palette's.
  const QRect column(shot.width() - EditorInspector::inspectorWidth, 0, EditorInspector::inspectorWidth, shot.height());
  EXPECT_GT(spotOf(shot, column, qRgb(0x23, 0x28, 0x33), 3).count, 100);  // thumbnail ground
  EXPECT_LT(qGray(shot.pixel(shot.width() - 10, shot.height() - 10)), 60);
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// Signed out, the tab offers the sign-in; the browser (an xdg-open that
// answers as a user who says no) sends the refusal back through a second
// `quorvane`, and the tab shows the service's sentence in the error red.
TEST_F(AITabX11, ARefusedSignInShowsItsSentenceInTheErrorColour) {
  const QString tools = browserAnswering(
      "state=$(printf '%s' \"$1\" | sed -n 's/.*[?&]state=\\([^&]*\\).*/\\1/p')\n"
      "exec '%1' \"quorvane://pelmora/callback?error=access_denied&state=$state\"\n");
  StudioApp app({"QV_FILE_CAMERA=" + scratch.filePath(QStringLiteral("camera.mp4")).toStdString(),
                 "PATH=" + tools.toStdString() + ":" + qgetenv("PATH").toStdString()},
                QStringLiteral("light"), [&](const QString& defaults) { seed(defaults, false); });
  std::string window, last;
  QRect signIn;
  const QImage offered = showSignIn(app, window, last, signIn);
  ASSERT_FALSE(offered.isNull()) << last;
  const QRect column(offered.width() - EditorInspector::inspectorWidth, 0, EditorInspector::inspectorWidth,
                     offered.height());
  const QRgb errorRed = qRgb(0xD9, 0x3E, 0x22);
  EXPECT_LT(spotOf(offered, column, errorRed, 24).count, 5);
  ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(signIn.center().x()), std::to_string(signIn.top() + 6),
                   "click", "1"}));
  const QImage refused = app.awaitShot(
      [&](const QImage& s) { return spotOf(s, column, errorRed, 24).count > 30 ? "" : "no sentence in the error red"; },
      last, 60s);
  keep(refused.isNull() ? app.shot() : refused, QStringLiteral("refused"));
  EXPECT_FALSE(refused.isNull()) << last;
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// Signed out with the tab left on Voice, the user signs in through the
// browser (an xdg-open that follows the fake's authorize page back to the
// program): the tab asks for the voice models as well as the image ones.
TEST_F(AITabX11, SigningInWithAnotherKindChosenLoadsThatKindsModels) {
  pelmora.issuedToken = QStringLiteral("tok-1");
  const QString tools = browserAnswering("exec '%1' \"$(curl -s -o /dev/null -w '%{redirect_url}' \"$1\")\"\n");
  StudioApp app({"QV_FILE_CAMERA=" + scratch.filePath(QStringLiteral("camera.mp4")).toStdString(),
                 "PATH=" + tools.toStdString() + ":" + qgetenv("PATH").toStdString()},
                QStringLiteral("light"), [&](const QString& defaults) {
                  seed(defaults, false);
                  UserDefaults(defaults).setString(aiModalityKey, QStringLiteral("voice"));
                });
  std::string window, last;
  QRect signIn;
  ASSERT_FALSE(showSignIn(app, window, last, signIn).isNull()) << last;
  ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(signIn.center().x()), std::to_string(signIn.top() + 6),
                   "click", "1"}));
  const auto asked = [&](const char* kind) {
    return std::any_of(pelmora.calls.begin(), pelmora.calls.end(), [&](const test::ToolCall& c) {
      return c.name == "list_models" && c.arguments.value("modality", "") == kind;
    });
  };
  ASSERT_TRUE(test::pollUntil([&] { return asked("image"); }, 60s)) << "never signed in\n" << printed(app);
  EXPECT_TRUE(test::pollUntil([&] { return asked("voice"); }, 20s)) << "the voice models were never asked for";
  EXPECT_EQ(pelmora.exchanges, 1);
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
