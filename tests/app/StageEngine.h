#pragma once
// A real engine that captures nothing (no cameras, no vision models, no device
// watching, never started), on a user-defaults file of the test's own, for the
// views of the stage.

#include "support/QuietEngine.h"

#include "engine/StudioEngine.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace qv::test {

class StageEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
    engine_ = makeQuietEngine();
  }
  void TearDown() override {
    engine_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  StudioEngine& engine() { return *engine_; }
  // Changes the engine's settings through its one assignment.
  template <typename Change>
  void changeSettings(Change change) {
    StudioSettings s = engine_->settings();
    change(s);
    engine_->setSettings(s);
  }

  QTemporaryDir dir_;
  std::unique_ptr<StudioEngine> engine_;
};

}  // namespace qv::test
