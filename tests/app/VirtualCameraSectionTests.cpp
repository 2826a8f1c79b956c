// The inspector's virtual-camera section over a manager whose machine is
// described by probes: the state shown, and Install running the approval and
// the daemon before the camera reads ready.

#include "app/inspector/VirtualCameraSection.h"
#include "outputs/CameraExtensionManager.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

using Command = CameraExtensionManager::Command;

TEST(VirtualCameraSection, ShowsWhereTheCameraStandsAndInstallsIt) {
  bool module = false, device = false;
  std::vector<Command> ran, launched;
  const QString helper = QStringLiteral("/usr/libexec/quorvane/quorvane-camera-setup");
  CameraExtensionManager::Probes probes{[&] { return module; }, [&] { return module; }, [&] { return device; },
                                        [] { return false; },   [&] { return module; }, [&] { return helper; }};
  CameraExtensionManager manager(
      probes,
      [&](const Command& c, std::function<void(int)> done) {
        ran.push_back(c);
        module = true;
        done(0);
      },
      [&](const Command& c) {
        launched.push_back(c);
        device = true;
        return true;
      });
  manager.refresh();
  VirtualCameraSection section(manager);
  EXPECT_EQ(section.status()->text(), CameraExtensionManager::statusText(manager.state()));
  EXPECT_EQ(manager.state().kind, CameraExtensionManager::State::Kind::notInstalled);
  EXPECT_TRUE(section.installButton()->isEnabled());

  section.installButton()->click();
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_EQ(ran[0], CameraExtensionManager::setupCommand(helper));
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0], CameraExtensionManager::daemonCommand());
  for (int i = 0; i < 100 && manager.state().kind != CameraExtensionManager::State::Kind::ready; ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_EQ(manager.state().kind, CameraExtensionManager::State::Kind::ready);
  EXPECT_EQ(section.status()->text(), CameraExtensionManager::statusText(manager.state()));
  EXPECT_FALSE(section.installButton()->isEnabled());  // nothing left to install
  EXPECT_TRUE(section.refreshButton()->isEnabled());
}

}  // namespace
}  // namespace qv
