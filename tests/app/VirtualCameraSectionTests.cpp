// The inspector's virtual-camera section over a manager whose machine is
// described by probes: the state shown, Install running the approval and the
// daemon before the camera reads ready, and starting a stopped service again;
// and the settings page's removal, asked first.

#include "app/inspector/VirtualCameraSection.h"
#include "outputs/CameraExtensionManager.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

using Command = CameraExtensionManager::Command;

// Builds a CameraExtensionManager from probes and command callbacks that touch only the test's own
// variables, so no command really runs and the state follows from flags. A click goes from the
// section's button to the manager, which hands a Command to a callback; the callback sets a flag
// as the command's effect, and the probes then report it. Each test sets its flags and calls
// refresh() before it builds a section.
TEST(VirtualCameraSection, ShowsWhereTheCameraStandsAndInstallsIt) {
  // The setup command sets the first flag and the daemon's launch the second. Both start false, so
  // the camera can read ready only after both steps have run.
  bool module = false, device = false;
  std::vector<Command> ran, launched;
  const QString helper = QStringLiteral("/usr/libexec/quorvane/quorvane-camera-setup");
  // One flag answers three probes, since the setup command brings all of that about together. The
  // fourth probe denies a service manager, so the daemon is launched directly here instead of
  // being enabled as a service.
  CameraExtensionManager::Probes probes{[&] { return module; }, [&] { return module; }, [&] { return device; },
                                        [] { return false; },   [&] { return module; }, [&] { return helper; }};
  CameraExtensionManager manager(
      probes,
      [&](const Command& c, std::function<void(int)> done) {
        ran.push_back(c);
        // Set before done(0), because the manager goes on from inside that call and must find the
        // module already there.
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
  // No events have been processed since the click: done(0) is called within the first command, so
  // the launch has followed by now.
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_EQ(ran[0], CameraExtensionManager::setupCommand(helper));
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0], CameraExtensionManager::daemonCommand());
  // Readiness may need events to arrive. The count is bounded so that a camera that never gets
  // ready fails the check below instead of hanging the test.
  for (int i = 0; i < 100 && manager.state().kind != CameraExtensionManager::State::Kind::ready; ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_EQ(manager.state().kind, CameraExtensionManager::State::Kind::ready);
  EXPECT_EQ(section.status()->text(), CameraExtensionManager::statusText(manager.state()));
  EXPECT_FALSE(section.installButton()->isEnabled());  // nothing left to install
  EXPECT_TRUE(section.refreshButton()->isEnabled());
}

using Kind = CameraExtensionManager::State::Kind;

// A machine with the labelled device and its boot files, a user service
// manager, and a daemon that answers while its service runs.
struct InstalledMachine {
  // Answers the third probe. Tests may set it directly, and must then call refresh() for the
  // manager to look again.
  bool daemon = true;
  std::vector<Command> ran;
  // The lambdas hold this object's address, so a machine must stay where it was built and not be
  // copied or moved. The members they use are declared above and so exist before the manager.
  CameraExtensionManager manager{
      CameraExtensionManager::Probes{[] { return true; }, [] { return true; }, [this] { return daemon; },
                                     [] { return true; }, [] { return true; }, [] { return QString(); }},
      [this](const Command& c, std::function<void(int)> done) {
        ran.push_back(c);
        // Only the enable command leaves the daemon running; any other, the disable command
        // included, stops it.
        daemon = c == CameraExtensionManager::enableServiceCommand();
        done(0);
      },
      [](const Command&) { return true; }};
};

TEST(VirtualCameraSection, WithTheServiceStoppedInstallStartsItAgain) {
  InstalledMachine machine;
  machine.daemon = false;
  machine.manager.refresh();
  ASSERT_EQ(machine.manager.state().kind, Kind::awaitingApproval);
  VirtualCameraSection section(machine.manager);
  EXPECT_EQ(section.status()->text(), QStringLiteral("Camera service not running"));
  // The sentence of this state tells the user to choose it.
  EXPECT_TRUE(machine.manager.unavailableReason()->contains(QStringLiteral("Install Camera")));
  ASSERT_TRUE(section.installButton()->isEnabled());
  section.installButton()->click();
  // Comparing the whole list shows that the setup command is not run again when the device and its
  // files are already in place.
  EXPECT_EQ(machine.ran, std::vector<Command>{CameraExtensionManager::enableServiceCommand()});
  EXPECT_EQ(machine.manager.state().kind, Kind::ready);
  EXPECT_FALSE(section.installButton()->isEnabled());
}

TEST(VirtualCameraSection, TheSettingsPagesRemovalAsksFirstAndStopsTheService) {
  InstalledMachine machine;
  machine.manager.refresh();
  ASSERT_EQ(machine.manager.state().kind, Kind::ready);
  // Without the second argument a section has no removal button at all, rather than a disabled
  // one.
  EXPECT_EQ(VirtualCameraSection(machine.manager).removeButton(), nullptr) << "the inspector offers none";
  VirtualCameraSection section(machine.manager, VirtualCameraSection::Removal::offered);
  section.show();
  ASSERT_TRUE(section.removeButton());
  ASSERT_TRUE(section.removeButton()->isEnabled());

  struct Answer {
    const char* name;
    QMessageBox::ButtonRole role;
    std::vector<Command> ran;
  };
  // Cancel has to come first: the machine's list of commands is never cleared, and the check
  // inside the loop expects it empty before each answer.
  for (const Answer& a : {Answer{"cancel", QMessageBox::RejectRole, {}},
                          Answer{"remove", QMessageBox::DestructiveRole, {CameraExtensionManager::disableServiceCommand()}}}) {
    SCOPED_TRACE(a.name);
    section.removeButton()->click();
    // The click returns while the question is still open, so its texts can be read and a button
    // pressed from here.
    QMessageBox* question = section.removalQuestion();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text(), QStringLiteral("Remove the virtual camera?"));
    EXPECT_EQ(question->informativeText(),
              QStringLiteral("Call apps will no longer see Quorvane Camera, and its service won't start when you log "
                             "in. You can install it again at any time."));
    EXPECT_TRUE(machine.ran.empty()) << "nothing before the answer";
    QAbstractButton* answer = nullptr;
    for (QAbstractButton* b : question->buttons())
      if (question->buttonRole(b) == a.role) answer = b;
    ASSERT_TRUE(answer);
    answer->click();
    EXPECT_EQ(machine.ran, a.ran);
  }
  // The service stopped: the camera reads not running, and can be installed again.
  EXPECT_EQ(machine.manager.state().kind, Kind::awaitingApproval);
  // The other half of the round trip: after a removal the section offers the way back.
  EXPECT_TRUE(section.installButton()->isEnabled());
}

TEST(VirtualCameraSection, RemovalWaitsForACameraInstalledAsAService) {
  // The first flag answers all three probes about the camera, so a case has either a whole working
  // camera or none.
  bool device = false, serviceManager = false;
  CameraExtensionManager manager(
      CameraExtensionManager::Probes{[&] { return device; }, [&] { return device; }, [&] { return device; },
                                     [&] { return serviceManager; }, [] { return true; }, [] { return QString(); }},
      [](const Command&, std::function<void(int)> done) { done(0); }, [](const Command&) { return true; });
  struct Case {
    bool device, serviceManager, enabled;
  };
  // Neither half is enough: a service manager without a camera has nothing to remove, and a camera
  // without a service manager has no service to disable. Only the third case enables the button.
  for (const Case& c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
    device = c.device;
    serviceManager = c.serviceManager;
    manager.refresh();
    const VirtualCameraSection section(manager, VirtualCameraSection::Removal::offered);
    EXPECT_EQ(section.removeButton()->isEnabled(), c.enabled) << c.device << c.serviceManager;
  }
}

}  // namespace
}  // namespace qv
