#pragma once
// The studio's main window as the application opens it (menus included), over a
// real engine that captures this private X server, with no camera and no vision
// models; and the ways a user opens each of its sheets and alerts. Each opening
// step reads every window then shown, so a view that a later change adds is read
// as soon as the studio can show it.

#include "app/ControlPaint.h"
#include "app_windows/WindowAudit.h"
#include "engine/StudioEngine.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/MainWindow.h"

namespace qv::test {

// Waits until `window` is mapped and framed by the window manager.
bool waitForFrame(QWidget& window);

// The windows now shown (not menus or hover help).
std::vector<QWidget*> shownWindows();

class StudioWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The cameras the engine finds; none unless a suite plugs one in.
  virtual std::vector<std::shared_ptr<CameraDevice>> cameras() { return {}; }
  // How the engine sets up the virtual camera; the machine's own unless a suite gives one.
  virtual std::shared_ptr<CameraExtensionManager> extensionManager() { return nullptr; }

  // Shows the main window at its default size, the studio page in front.
  void openMainWindow();
  MainWindow& window() { return *window_; }
  StudioEngine& engine() { return *engine_; }

  // Reads every window and sheet the studio can show now, one after another.
  std::vector<WindowFault> auditEverything();
  // Reads every window shown now; `step` names the step in the faults.
  std::vector<WindowFault> auditShown(const QString& step);

  // The alerts the studio raises while its window is in front, each opened as the
  // user meets it; `seen` runs while it shows, with the alert's window.
  struct Alert {
    QString name;
    std::function<void()> raise;
  };
  std::vector<Alert> alerts();
  // Opens `alert`, waits for its window, calls `seen`, then closes it.
  void whileShown(const Alert& alert, const std::function<void(QWidget&)>& seen);

 private:
  QTemporaryDir dir_;
  std::unique_ptr<StudioEngine> engine_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace qv::test
