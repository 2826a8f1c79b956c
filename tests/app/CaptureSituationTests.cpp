// Each screen-capture situation of a session has one sentence, the capture error
// catalogue's, and says it the same way wherever it shows: in the error alert when
// the engine starts capture, on the stage's prompt, and in the prompt's help.
#include "support/QuietEngine.h"
#include "app/stage/CapturePrompt.h"
#include "capture/CaptureErrors.h"
#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace qv {
namespace {

// Sets the session's variables for one case and puts the old ones back.
class SessionScope {
 public:
  explicit SessionScope(const std::map<const char*, QByteArray>& values) {
    for (const auto& [name, value] : values) {
      saved_[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
      if (value.isEmpty()) qunsetenv(name);
      else qputenv(name, value);
    }
  }
  ~SessionScope() {
    for (const auto& [name, value] : saved_) {
      if (value) qputenv(name, *value);
      else qunsetenv(name);
    }
  }

 private:
  std::map<const char*, std::optional<QByteArray>> saved_;
};

struct Situation {
  const char* name;
  QByteArray display, waylandDisplay, sessionType;
  QString sentence;
  bool engineRefuses;  // the engine's capture start fails with it
};

TEST(CaptureSituations, EachSituationSaysOneSentenceInTheAlertOnTheStageAndInTheHelp) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  UserDefaults::setStandardPath(dir.filePath(QStringLiteral("defaults.conf")));
  const Situation situations[] = {
      {"Wayland session, no X server", "", "wayland-0", "wayland", captureErrors::screenCaptureNeedsX11().description,
       true},
      {"Wayland socket only", "", "wayland-0", "", captureErrors::screenCaptureNeedsX11().description, true},
      {"Wayland by session type only", "", "", "wayland", captureErrors::screenCaptureNeedsX11().description, true},
      {"no display at all", "", "", "", captureErrors::noDisplayAvailable().description, true},
      {"X11 session", ":0", "", "x11", captureErrors::noPermissionOnX11(), false},
  };
  for (const Situation& s : situations) {
    SCOPED_TRACE(s.name);
    SessionScope session({{"DISPLAY", s.display}, {"WAYLAND_DISPLAY", s.waylandDisplay},
                          {"XDG_SESSION_TYPE", s.sessionType}});
    QWidget window;
    auto* prompt = new CapturePrompt(&window);
    window.show();
    EXPECT_EQ(prompt->shownSentence(), s.sentence);

    prompt->helpButton()->click();
    auto* help = window.findChild<QMessageBox*>();
    ASSERT_TRUE(help);
    EXPECT_EQ(help->text(), s.sentence);
    help->close();

    if (!s.engineRefuses) continue;  // an X server is there to be asked
    std::unique_ptr<StudioEngine> engine = test::makeQuietEngine();
    // Every message the alert is given (no microphone here either).
    QStringList alerts;
    QObject::connect(engine.get(), &StudioEngine::changed, [&] {
      if (engine->errorMessage() && !alerts.contains(*engine->errorMessage())) alerts << *engine->errorMessage();
    });
    engine->start();
    EXPECT_TRUE(test::pollUntil([&] { return alerts.filter(s.sentence).size() == 1; }))
        << alerts.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(engine->sourcesRunning());
  }
}

}  // namespace
}  // namespace qv
