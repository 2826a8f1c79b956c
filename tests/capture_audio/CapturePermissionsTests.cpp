// The two capture permissions are asked one after the other and combined; on this
// desktop they are always granted, answered later on the main thread.
#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include "capture/CapturePermissions.h"
#include "capture/DesktopCaptureAccess.h"

namespace qv {
namespace {

// A permission system that answers each request with a scripted answer, later on
// the main thread (as a prompt would), and logs asks and answers in order.
// Linux desktops without a portal never deny; this stands in for one that does.
class ScriptedCaptureAccess : public CaptureAccess {
 public:
  ScriptedCaptureAccess(bool video, bool audio) : video_(video), audio_(audio) {}

  CaptureAuthorizationStatus authorizationStatus(CaptureMediaType) const override {
    return CaptureAuthorizationStatus::notDetermined;
  }
  void requestAccess(CaptureMediaType type, std::function<void(bool)> completion) override {
    const QString name = QString::fromUtf8(rawValue(type).data(), qsizetype(rawValue(type).size()));
    log.push_back("ask " + name);
    const bool answer = type == CaptureMediaType::video ? video_ : audio_;
    QTimer::singleShot(0, [this, name, answer, completion] {
      log.push_back("answer " + name);
      completion(answer);
    });
  }

  QStringList log;

 private:
  bool video_;
  bool audio_;
};

struct Outcome {
  bool finished = false;
  bool granted = false;
  bool onMainThread = false;
};

Outcome waitForOutcome(const std::function<void(std::function<void(bool)>)>& request) {
  Outcome outcome;
  request([&outcome](bool granted) {
    outcome = {true, granted, QThread::currentThread() == QCoreApplication::instance()->thread()};
  });
  EXPECT_FALSE(outcome.finished) << "answered inside the call";
  for (int i = 0; i < 100 && !outcome.finished; ++i) QCoreApplication::processEvents();
  return outcome;
}

TEST(CapturePermissions, AsksCameraThenMicrophoneAndNeedsBoth) {
  struct Case {
    bool video;
    bool audio;
    bool expected;
  };
  const std::vector<Case> cases{{true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "video " << c.video << ", audio " << c.audio);
    ScriptedCaptureAccess access(c.video, c.audio);
    const Outcome outcome = waitForOutcome([&](auto completion) { requestCaptureAccess(access, completion); });
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.granted, c.expected);
    EXPECT_TRUE(outcome.onMainThread);
    // The microphone is asked even after a refused camera, and only once the
    // camera request has answered.
    EXPECT_EQ(access.log, (QStringList{"ask video", "answer video", "ask audio", "answer audio"}));
  }
}

TEST(CapturePermissions, DesktopAuthorizesBothAndGrantsOnTheMainThread) {
  for (CaptureMediaType type : allCases<CaptureMediaType>()) {
    SCOPED_TRACE(std::string(rawValue(type)));
    EXPECT_EQ(systemCaptureAccess().authorizationStatus(type), CaptureAuthorizationStatus::authorized);
  }
  const Outcome outcome = waitForOutcome([](auto completion) { requestCaptureAccess(completion); });
  ASSERT_TRUE(outcome.finished);
  EXPECT_TRUE(outcome.granted);
  EXPECT_TRUE(outcome.onMainThread);
}

}  // namespace
}  // namespace qv
