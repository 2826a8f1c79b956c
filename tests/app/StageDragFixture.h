#pragma once
// A real engine that is never started (no capture, no render timer) on a
// private user-defaults file, for the stage drag overlay and its geometry: its
// render queue still takes the drag previews, so a test can read what the
// program would show next.

#include "support/QuietEngine.h"
#include "engine/StudioEngine.h"
#include "model/StageOverlay.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace qv::test {

class StageDragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    UserDefaults::setStandardPath(dir_.filePath("defaults.conf"));
    engine_ = makeQuietEngine();
  }
  void TearDown() override {
    engine_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Commits the engine's settings after `edit`.
  template <typename Edit> void editSettings(Edit edit) {
    StudioSettings s = engine_->settings();
    edit(s);
    engine_->setSettings(std::move(s));
  }

  static StageOverlay shape(double x, double y, double width, double height) {
    StageOverlay o(QStringLiteral("Box"), OverlayKind::shape);
    o.x = x;
    o.y = y;
    o.width = width;
    o.height = height;
    return o;
  }

  QTemporaryDir dir_;
  std::unique_ptr<StudioEngine> engine_;
};

}  // namespace qv::test
