// Setting up the virtual camera: what the machine shows decides the state and
// the sentence the engine shows; installing runs fixed argument vectors (never
// a shell) and reads their exit codes.

#include "outputs/CameraExtensionManager.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <map>

namespace qv::test {
namespace {

using Kind = CameraExtensionManager::State::Kind;
using Command = CameraExtensionManager::Command;
using M = CameraExtensionManager;

// What the machine shows, changed by the test as a real install would.
struct Machine {
  bool module = false;
  bool labelled = false;
  bool daemon = false;
  bool systemd = true;

  M::Probes probes() {
    return {[this] { return module; }, [this] { return labelled; }, [this] { return daemon; },
            [this] { return systemd; }};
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
      if (code == 0 && c == M::loadModuleCommand()) machine.module = machine.labelled = true;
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
                   "inspector's Camera tab.");
const QString serviceStopped = QStringLiteral(
    "The Quorvane camera service isn't running. Choose Install Camera under Virtual camera in the inspector's "
    "Camera tab to start it, then try again.");

TEST(CameraExtensionManager, WhatTheMachineShowsDecidesStateSentenceAndStatus) {
  struct Row {
    const char* name;
    Machine machine;
    M::State state;
    std::optional<QString> reason;
    QString status;
  };
  const Row rows[] = {
      {"nothing", {false, false, false}, {Kind::notInstalled, {}}, notInstalled, "Camera not installed"},
      {"module, no daemon", {true, true, false}, {Kind::awaitingApproval, {}}, serviceStopped,
       "Camera service not running"},
      {"everything", {true, true, true}, {Kind::ready, {}}, std::nullopt, "Virtual camera ready"},
      {"someone else's loopback module", {true, false, false}, M::State::failed(M::foreignModuleMessage()),
       QStringLiteral("The virtual camera isn't available: ") + M::foreignModuleMessage(), "Camera unavailable"},
      // A daemon answering is what counts, whatever the probes of the module say.
      {"daemon without our module", {false, false, true}, {Kind::ready, {}}, std::nullopt, "Virtual camera ready"},
  };
  for (Row row : rows) {
    SCOPED_TRACE(row.name);
    Commands commands{row.machine};
    M manager(row.machine.probes(), commands.runner(), commands.launcher());
    EXPECT_EQ(manager.state().kind, Kind::unknown);
    EXPECT_EQ(M::statusText(manager.state()), QStringLiteral("Checking camera…"));
    manager.refresh();
    EXPECT_EQ(manager.state(), row.state);
    EXPECT_EQ(manager.unavailableReason(), row.reason);
    EXPECT_EQ(M::statusText(manager.state()), row.status);
    EXPECT_EQ(M::statusHelp(manager.state()),
              row.state.kind == Kind::failed ? row.state.message : row.status);
    EXPECT_TRUE(commands.ran.empty());
  }
}

TEST(CameraExtensionManager, ReasonsFollowTheStateWhileTheCameraIsAway) {
  Machine machine;
  Commands commands{machine};
  M manager(machine.probes(), commands.runner(), commands.launcher());
  // Ready, but the daemon has gone since: the camera isn't there.
  machine.daemon = true;
  manager.refresh();
  machine.daemon = false;
  EXPECT_EQ(manager.unavailableReason(), notInstalled);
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
  const Command load = M::loadModuleCommand();
  EXPECT_EQ(load.program, QStringLiteral("/usr/bin/pkexec"));
  EXPECT_EQ(load.arguments, (QStringList{"/sbin/modprobe", "v4l2loopback", "devices=1", "card_label=Quorvane Camera",
                                         "exclusive_caps=1"}));
  EXPECT_EQ(M::enableServiceCommand(),
            (Command{"/usr/bin/systemctl", {"--user", "enable", "--now", "quorvane-camera.service"}}));
  EXPECT_EQ(M::disableServiceCommand(),
            (Command{"/usr/bin/systemctl", {"--user", "disable", "--now", "quorvane-camera.service"}}));
  for (const Command& c : {load, M::enableServiceCommand(), M::disableServiceCommand(), M::daemonCommand()}) {
    SCOPED_TRACE(c.program.toStdString());
    for (const char* shell : {"/sh", "/bash", "/dash", "/env"}) EXPECT_FALSE(c.program.endsWith(QLatin1String(shell)));
    for (const QString& a : c.arguments) EXPECT_NE(a, QStringLiteral("-c"));
  }
}

TEST(CameraExtensionManager, InstallingLoadsTheModuleThenStartsTheService) {
  struct Row {
    const char* name;
    Machine machine;
    std::map<QString, int> exitCodes;
    bool launchWorks;
    std::vector<Command> ran;
    size_t launched;
    M::State state;
  };
  const Command load = M::loadModuleCommand(), enable = M::enableServiceCommand();
  const QString systemctl = enable.program, pkexec = load.program;
  const Row rows[] = {
      {"fresh machine with systemd", {false, false, false, true}, {}, true, {load, enable}, 0, {Kind::ready, {}}},
      {"module already there", {true, true, false, true}, {}, true, {enable}, 0, {Kind::ready, {}}},
      {"no user manager: started directly", {false, false, false, false}, {}, true, {load}, 1, {Kind::ready, {}}},
      {"no unit installed: started directly", {true, true, false, true}, {{systemctl, 5}}, true, {enable}, 1,
       {Kind::ready, {}}},
      {"the daemon can't be started", {true, true, false, false}, {}, false, {}, 1,
       M::State::failed(M::serviceFailedMessage())},
      {"approval dialog dismissed", {}, {{pkexec, 126}}, true, {load}, 0, {Kind::notInstalled, {}}},
      {"permission refused", {}, {{pkexec, 127}}, true, {load}, 0, M::State::failed(M::permissionRefusedMessage())},
      {"pkexec missing", {}, {{pkexec, -1}}, true, {load}, 0, M::State::failed(M::pkexecMissingMessage())},
      {"module not installed", {}, {{pkexec, 1}}, true, {load}, 0, M::State::failed(M::moduleMissingMessage())},
      {"someone else's module", {true, false, false, true}, {}, true, {}, 0, M::State::failed(M::foreignModuleMessage())},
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
  Machine machine{true, true, false, true};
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
  Machine machine{true, true, true, true};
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
