#pragma once
// A quiet engine for the window's tests, made on first use, on a private
// user-defaults file.
// The capture permissions are the test's to set (this desktop itself never
// withholds them, so only a scripted answer can show an undecided camera), and
// the virtual camera's set-up reads the machine through probes the test sets.

#include "support/QuietEngine.h"
#include "capture/CaptureAccess.h"
#include "engine/StudioEngine.h"
#include "outputs/CameraExtensionManager.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace qv::test {

// Set by the test; read also on the setup's worker thread.
class ScriptedCaptureAccess : public CaptureAccess {
 public:
  std::atomic<CaptureAuthorizationStatus> camera = CaptureAuthorizationStatus::authorized;
  std::atomic<CaptureAuthorizationStatus> microphone = CaptureAuthorizationStatus::authorized;

  CaptureAuthorizationStatus authorizationStatus(CaptureMediaType type) const override {
    return type == CaptureMediaType::video ? camera.load() : microphone.load();
  }
  void requestAccess(CaptureMediaType, std::function<void(bool)> completion) override { completion(false); }
};

// What the virtual camera's probes see; commands finish when the test says.
struct MachineCamera {
  bool moduleLoaded = false;
  bool labelledDevice = false;
  bool daemonAnswers = false;
  bool loadsAtStart = false;
  std::vector<std::function<void(int)>> pendingCommands;

  std::shared_ptr<CameraExtensionManager> manager() {
    CameraExtensionManager::Probes probes{[this] { return moduleLoaded; },
                                          [this] { return labelledDevice; },
                                          [this] { return daemonAnswers; },
                                          [] { return false; },
                                          [this] { return loadsAtStart; },
                                          [] { return QStringLiteral("/usr/libexec/quorvane/quorvane-camera-setup"); }};
    return std::make_shared<CameraExtensionManager>(
        probes, [this](const CameraExtensionManager::Command&, std::function<void(int)> done) {
          pendingCommands.push_back(std::move(done));
        },
        [](const CameraExtensionManager::Command&) { return true; });
  }
};

class StudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
  }
  void TearDown() override {
    engine_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  StudioEngine& engine() {
    if (!engine_) {
      StudioEngine::Dependencies d = quietDependencies();
      d.access = &access_;
      d.extensionManager = camera_.manager();
      engine_ = std::make_unique<StudioEngine>(std::move(d));
    }
    return *engine_;
  }

  QTemporaryDir dir_;
  ScriptedCaptureAccess access_;
  MachineCamera camera_;
  std::unique_ptr<StudioEngine> engine_;
};

// The same, with HOME in the test's folder: projects and takes land there.
class StudioEngineHomeTest : public StudioEngineTest {
 protected:
  void SetUp() override {
    StudioEngineTest::SetUp();
    savedHome_ = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(dir_.filePath(QStringLiteral("home"))));
  }
  void TearDown() override {
    StudioEngineTest::TearDown();
    qputenv("HOME", savedHome_);
  }
  QByteArray savedHome_;
};

}  // namespace qv::test
