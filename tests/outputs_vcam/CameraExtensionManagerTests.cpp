// Setting up the virtual camera: what the machine shows decides the state and
// the sentence the engine shows; installing runs fixed argument vectors (never
// a shell) and reads their exit codes.

#include "outputs/CameraExtensionManager.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace qv::test {
namespace {

using Kind = CameraExtensionManager::State::Kind;
using Command = CameraExtensionManager::Command;
using M = CameraExtensionManager;

const QString helperPath = QStringLiteral("/usr/libexec/quorvane/quorvane-camera-setup");

// What the machine shows, changed by the test as a real install would.
struct Machine {
  bool module = false;
  bool labelled = false;
  bool daemon = false;
  bool systemd = true;
  bool bootFiles = false;
  QString helper = helperPath;

  M::Probes probes() {
    return {[this] { return module; }, [this] { return labelled; }, [this] { return daemon; },
            [this] { return systemd; }, [this] { return bootFiles; }, [this] { return helper; }};
  }
};

// Runs nothing: records each command and answers with the exit code the test
// set for its program, applying what a success would change on the machine.
struct Commands {
  explicit Commands(Machine& m, std::map<QString, int> codes = {}, bool launch = true)
      : machine(m), exitCodes(std::move(codes)), launchWorks(launch) {}

  Machine& machine;
  std::map<QString, int> exitCodes;  // by program; missing: 0
  bool launchWorks;
  std::vector<Command> ran;
  std::vector<Command> launched;

  M::Runner runner() {
    return [this](const Command& c, std::function<void(int)> done) {
      ran.push_back(c);
      const int code = exitCodes.count(c.program) ? exitCodes[c.program] : 0;
      if (code == 0 && c == M::setupCommand(machine.helper)) machine.module = machine.labelled = machine.bootFiles = true;
      if (code == 0 && c == M::enableServiceCommand()) machine.daemon = true;
      if (code == 0 && c == M::disableServiceCommand()) machine.daemon = false;
      done(code);
    };
  }
  M::Launcher launcher() {
    return [this](const Command& c) {
      launched.push_back(c);
      if (launchWorks) machine.daemon = true;
      return launchWorks;
    };
  }
};

const QString notInstalled =
    QStringLiteral("The virtual camera isn't installed yet. Choose Install Camera under Virtual camera in the "
                   "inspector's Cam & Audio tab.");
const QString serviceStopped = QStringLiteral(
    "The Quorvane camera service isn't running. Choose Install Camera under Virtual camera in the inspector's "
    "Cam & Audio tab to start it, then try again.");
const QString foreignModule = QStringLiteral("The virtual camera isn't available: ") + M::foreignModuleMessage();

// Every combination of the daemon, the labelled device and the module. The
// camera is ready, and the switch may turn on, only where call applications
// can see it: a labelled device fed by an answering daemon.
TEST(CameraExtensionManager, TheCameraIsReadyOnlyWithBothTheDaemonAndTheLabelledDevice) {
  struct Row {
    const char* name;
    bool daemon, device, module;
    M::State state;
    QString status;
    std::optional<QString> reason;  // nothing: the switch may turn on
  };
  const M::State notThere{Kind::notInstalled, {}}, noService{Kind::awaitingApproval, {}}, ready{Kind::ready, {}};
  const M::State foreign = M::State::failed(M::foreignModuleMessage());
  const Row rows[] = {
      {"nothing set up", false, false, false, notThere, "Camera not installed", notInstalled},
      {"daemon only: the module is gone after a restart", true, false, false, notThere, "Camera not installed",
       notInstalled},
      {"someone else's loopback module", false, false, true, foreign, "Camera unavailable", foreignModule},
      {"daemon and someone else's loopback module", true, false, true, foreign, "Camera unavailable", foreignModule},
      {"device, daemon stopped", false, true, true, noService, "Camera service not running", serviceStopped},
      {"device and daemon", true, true, true, ready, "Virtual camera ready", std::nullopt},
      // A loopback driver built into the kernel lists no module; its device is what counts.
      {"built-in device, daemon stopped", false, true, false, noService, "Camera service not running", serviceStopped},
      {"built-in device and daemon", true, true, false, ready, "Virtual camera ready", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Machine machine{row.module, row.device, row.daemon};
    Commands commands{machine};
    M manager(machine.probes(), commands.runner(), commands.launcher());
    EXPECT_EQ(manager.state().kind, Kind::unknown);
    EXPECT_EQ(M::statusText(manager.state()), QStringLiteral("Checking camera…"));
    manager.refresh();
    EXPECT_EQ(manager.state(), row.state);
    EXPECT_EQ(M::statusText(manager.state()), row.status);
    EXPECT_EQ(M::statusHelp(manager.state()), row.state.kind == Kind::failed ? row.state.message : row.status);
    EXPECT_EQ(manager.unavailableReason(), row.reason);
    EXPECT_TRUE(commands.ran.empty());
  }
}

TEST(CameraExtensionManager, ReasonsFollowTheStateWhileTheCameraIsAway) {
  Machine machine{true, true, true};
  Commands commands{machine};
  M manager(machine.probes(), commands.runner(), commands.launcher());
  manager.refresh();
  ASSERT_EQ(manager.state().kind, Kind::ready);
  // Ready, but the daemon has gone since, or the device: the camera isn't there.
  machine.daemon = false;
  EXPECT_EQ(manager.unavailableReason(), notInstalled);
  machine.daemon = true;
  machine.labelled = machine.module = false;
  EXPECT_EQ(manager.unavailableReason(), notInstalled);
  manager.refresh();
  EXPECT_EQ(manager.state().kind, Kind::notInstalled);
  // Installing, with the approval dialog open.
  M waiting(machine.probes(), [](const Command&, std::function<void(int)>) {}, commands.launcher());
  waiting.install();
  EXPECT_EQ(waiting.state().kind, Kind::installing);
  EXPECT_EQ(waiting.unavailableReason(), QStringLiteral("The Quorvane camera is still installing. Try again in a moment."));
  EXPECT_EQ(M::statusText(waiting.state()), QStringLiteral("Installing camera…"));
  // A second install while the first waits asks nothing more.
  waiting.install();
  EXPECT_EQ(waiting.state().kind, Kind::installing);
}

TEST(CameraExtensionManager, TheCommandsAreFixedArgumentVectorsWithoutAShell) {
  // One approval: the helper alone, with no argument for anyone to fill in.
  const Command setup = M::setupCommand(helperPath);
  EXPECT_EQ(setup, (Command{"/usr/bin/pkexec", {helperPath}}));
  EXPECT_EQ(M::enableServiceCommand(),
            (Command{"/usr/bin/systemctl", {"--user", "enable", "--now", "quorvane-camera.service"}}));
  EXPECT_EQ(M::disableServiceCommand(),
            (Command{"/usr/bin/systemctl", {"--user", "disable", "--now", "quorvane-camera.service"}}));
  for (const Command& c : {setup, M::enableServiceCommand(), M::disableServiceCommand(), M::daemonCommand()}) {
    SCOPED_TRACE(c.program.toStdString());
    for (const char* shell : {"/sh", "/bash", "/dash", "/env"}) EXPECT_FALSE(c.program.endsWith(QLatin1String(shell)));
    for (const QString& a : c.arguments) EXPECT_NE(a, QStringLiteral("-c"));
  }
}

// pkexec runs the helper as root: only a program that nobody but root could
// have put in place is offered to it.
TEST(CameraExtensionManager, OnlyARootOwnedHelperInRootOwnedFoldersIsTrusted) {
  QTemporaryDir folder;  // under the world-writable temporary folder
  const QString ours = folder.filePath(QStringLiteral("quorvane-camera-setup"));
  QFile file(ours);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QString dash = QFileInfo(QStringLiteral("/bin/sh")).canonicalFilePath();
  struct Row {
    const char* name;
    QString path;
    std::optional<QString> trusted;
  };
  const Row rows[] = {
      {"a system program", "/usr/bin/env", QStringLiteral("/usr/bin/env")},
      {"a link to one: what runs is what was checked", "/bin/sh", dash},
      {"not executable", "/etc/passwd", std::nullopt},
      {"a folder", "/usr/bin", std::nullopt},
      {"missing", "/usr/bin/quorvane-no-such-helper", std::nullopt},
      {"in a folder others may write", ours, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(M::trustedProgram(row.path), row.trusted);
  }
}

TEST(CameraExtensionManager, InstallingLoadsTheModuleWithItsBootFilesThenStartsTheService) {
  struct Row {
    const char* name;
    Machine machine;
    std::map<QString, int> exitCodes;
    bool launchWorks;
    std::vector<Command> ran;
    size_t launched;
    M::State state;
  };
  const Command setup = M::setupCommand(helperPath), enable = M::enableServiceCommand();
  const QString systemctl = enable.program, pkexec = setup.program;
  const Machine fresh;
  Machine noSystemd, loaded, loadedNoBootFiles, noHelper, foreign, restarted;
  noSystemd.systemd = false;
  loaded.module = loaded.labelled = loaded.bootFiles = true;
  loadedNoBootFiles.module = loadedNoBootFiles.labelled = true;
  noHelper.helper.clear();
  foreign.module = true;
  restarted.daemon = true;  // the daemon came back with the session, the module did not
  Machine loadedNoSystemd = loaded;
  loadedNoSystemd.systemd = false;
  const Row rows[] = {
      {"fresh machine with systemd", fresh, {}, true, {setup, enable}, 0, {Kind::ready, {}}},
      {"module and boot files already there", loaded, {}, true, {enable}, 0, {Kind::ready, {}}},
      {"module loaded by hand, no boot files", loadedNoBootFiles, {}, true, {setup, enable}, 0, {Kind::ready, {}}},
      {"after a restart without boot files", restarted, {}, true, {setup, enable}, 0, {Kind::ready, {}}},
      {"no user manager: started directly", noSystemd, {}, true, {setup}, 1, {Kind::ready, {}}},
      {"no unit installed: started directly", loaded, {{systemctl, 5}}, true, {enable}, 1, {Kind::ready, {}}},
      {"the daemon can't be started", loadedNoSystemd, {}, false, {}, 1, M::State::failed(M::serviceFailedMessage())},
      {"approval dialog dismissed", fresh, {{pkexec, 126}}, true, {setup}, 0, {Kind::notInstalled, {}}},
      {"permission refused", fresh, {{pkexec, 127}}, true, {setup}, 0, M::State::failed(M::permissionRefusedMessage())},
      {"pkexec missing", fresh, {{pkexec, -1}}, true, {setup}, 0, M::State::failed(M::pkexecMissingMessage())},
      {"module not installed", fresh, {{pkexec, M::helperModuleFailed}}, true, {setup}, 0,
       M::State::failed(M::moduleMissingMessage())},
      {"boot files not written", fresh, {{pkexec, M::helperBootFilesFailed}}, true, {setup}, 0,
       M::State::failed(M::bootFilesMessage())},
      {"no trusted helper", noHelper, {}, true, {}, 0, M::State::failed(M::helperMissingMessage())},
      {"someone else's module", foreign, {}, true, {}, 0, M::State::failed(M::foreignModuleMessage())},
  };
  for (Row row : rows) {
    SCOPED_TRACE(row.name);
    Commands commands{row.machine, row.exitCodes, row.launchWorks};
    M manager(row.machine.probes(), commands.runner(), commands.launcher());
    QSignalSpy changes(&manager, &M::stateChanged);
    manager.install();
    EXPECT_EQ(commands.ran, row.ran);
    EXPECT_EQ(commands.launched.size(), row.launched);
    EXPECT_EQ(manager.state(), row.state);
    EXPECT_GE(changes.count(), 1);
  }
}

TEST(CameraExtensionManager, ADaemonSlowToAnswerIsLookedAtOnceMoreTwoSecondsLater) {
  Machine machine{true, true, false, true, true};
  Commands commands{machine};
  // The service starts, but its socket isn't there yet.
  M manager(machine.probes(),
            [&](const Command& c, std::function<void(int)> done) {
              commands.ran.push_back(c);
              done(0);
            },
            commands.launcher());
  manager.install();
  EXPECT_EQ(manager.state().kind, Kind::awaitingApproval);
  machine.daemon = true;
  EXPECT_TRUE(pollUntil([&] { return manager.state().kind == Kind::ready; }));
}

TEST(CameraExtensionManager, UninstallingStopsTheServiceAndLooksAgain) {
  Machine machine{true, true, true, true, true};
  Commands commands{machine};
  M manager(machine.probes(), commands.runner(), commands.launcher());
  manager.refresh();
  ASSERT_EQ(manager.state().kind, Kind::ready);
  manager.uninstall();
  EXPECT_EQ(commands.ran, std::vector<Command>{M::disableServiceCommand()});
  EXPECT_EQ(manager.state().kind, Kind::awaitingApproval);
}

}  // namespace
}  // namespace qv::test
