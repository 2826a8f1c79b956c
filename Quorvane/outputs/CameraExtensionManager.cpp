/*
 * Takes the virtual camera from what the probes show to a running daemon, in steps chained by exit
 * codes. install() goes straight to the daemon when the device and boot files are there, and
 * otherwise runs the set-up helper first. moduleLoaded() turns the helper's exit code into a
 * failure or passes on to startDaemon(), and finishInstall() probes again before claiming the
 * camera is ready. Every state change goes through setState(), which emits the signal. Commands
 * complete later, so their callbacks first check that the manager still exists.
 */
#include "outputs/CameraExtensionManager.h"

#include "platform/Localization.h"
#include "platform/VirtualCameraWire.h"
#include "outputs/VirtualCameraSink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <memory>

namespace qv {

namespace {

using Kind = CameraExtensionManager::State::Kind;

// QV_VIDEO4LINUX_DIR stands in for the kernel's device list where no loopback
// module can be loaded (the window tests' machines); the daemon stays the real one.
bool hasLabelledDevice() {
  const QDir devices(qEnvironmentVariable("QV_VIDEO4LINUX_DIR", QStringLiteral("/sys/class/video4linux")));
  for (const QString& entry : devices.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile name(devices.filePath(entry + QStringLiteral("/name")));
    // The kernel ends the name with a newline, so it is trimmed before the exact comparison.
    if (name.open(QIODevice::ReadOnly) && QString::fromUtf8(name.read(256)).trimmed() == QLatin1String(vcam::cameraName))
      return true;
  }
  return false;
}

// Both files are needed: one loads the module at boot, the other holds its options. With either
// missing, install() runs the helper again even though the device is there now.
bool hasBootFiles() {
  return QFileInfo::exists(QStringLiteral("/etc/modules-load.d/quorvane.conf")) &&
         QFileInfo::exists(QStringLiteral("/etc/modprobe.d/quorvane.conf"));
}

// Only root may change it: owned by root and writable by nobody else.
bool onlyRootMayChange(const struct stat& info) { return info.st_uid == 0 && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0; }

// The installed helper, else the one built beside the application, whichever
// only root can have put there.
QString trustedSetupHelper() {
  // The order matters: the installed path wins, and the one beside the application is tried only
  // when the first fails the check. An empty result makes install() stop before asking for
  // approval.
  for (const QString& candidate : {QStringLiteral(QV_CAMERA_SETUP_HELPER),
                                   QCoreApplication::applicationDirPath() + QStringLiteral("/quorvane-camera-setup")})
    if (const std::optional<QString> helper = CameraExtensionManager::trustedProgram(candidate)) return *helper;
  return {};
}

// The existence of systemd's private socket under the runtime folder stands for a running user
// manager. An unset or empty XDG_RUNTIME_DIR counts as none.
bool hasUserServiceManager() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/systemd/private"));
}

// The process has no parent and deletes itself once it has reported, so a command outlives the
// manager that started it. The callback runs at most once.
void runProcess(const CameraExtensionManager::Command& command, std::function<void(int)> done) {
  auto* process = new QProcess();
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  // A failed start reports an error and no finish; a crash reports both.
  auto report = std::make_shared<std::function<void(int)>>(std::move(done));
  auto finish = [process, report](int code) {
    // An empty function marks the result as already reported. It is moved out and cleared before
    // the call, so a second signal, or one raised from inside the callback, finds nothing left to
    // run.
    if (!*report) return;
    auto call = std::move(*report);
    *report = nullptr;
    // Deferred because this runs inside one of the process's own signals; deleting it here would
    // destroy the sender while it is still emitting.
    process->deleteLater();
    call(code);
  };
  QObject::connect(process, &QProcess::finished, process, [finish](int code, QProcess::ExitStatus status) {
    // The exit code means nothing after a crash, so a crash becomes -1, the same as a failed
    // start.
    finish(status == QProcess::NormalExit ? code : -1);
  });
  QObject::connect(process, &QProcess::errorOccurred, process, [finish](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) finish(-1);
  });
  // Started only after both handlers are connected, so an early failure can't be missed.
  process->start(command.program, command.arguments);
}

}  // namespace

CameraExtensionManager::Probes CameraExtensionManager::Probes::system() {
  // The probes are filled by position, so their order must follow the fields of Probes. Swapping
  // two that return bool would still compile and quietly give wrong states.
  return {[] { return QFileInfo(QStringLiteral("/sys/module/v4l2loopback")).isDir(); },
          hasLabelledDevice,
          [] { return VirtualCameraSink::findDevice(); },
          hasUserServiceManager,
          hasBootFiles,
          trustedSetupHelper};
}

CameraExtensionManager::Command CameraExtensionManager::setupCommand(const QString& helper) {
  return {QStringLiteral("/usr/bin/pkexec"), {helper}};
}

// Checks the file itself and then each folder up to the root; one failed check or unreadable entry
// rejects the path.
std::optional<QString> CameraExtensionManager::trustedProgram(const QString& path) {
  char resolved[PATH_MAX];
  // Links are resolved first, so the ownership checks apply to the real file and its real folders.
  // A path that doesn't exist ends here.
  if (!realpath(QFile::encodeName(path).constData(), resolved)) return std::nullopt;
  const std::string program(resolved);
  struct stat info {};
  if (lstat(program.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || !(info.st_mode & S_IXUSR) ||
      !onlyRootMayChange(info))
    return std::nullopt;
  // Every folder on the way: whoever may rename one could swap the program.
  for (size_t slash = program.rfind('/'); slash != std::string::npos && slash > 0; slash = program.rfind('/', slash - 1))
    if (lstat(program.substr(0, slash).c_str(), &info) != 0 || !onlyRootMayChange(info)) return std::nullopt;
  // The loop stops before the leading slash, so the root folder is checked apart. For
  // /usr/bin/tool the loop covers /usr/bin and /usr, and this line covers /.
  if (lstat("/", &info) != 0 || !onlyRootMayChange(info)) return std::nullopt;
  // The resolved path is returned, not the one passed in, so the program that runs is the one that
  // was checked.
  return QFile::decodeName(resolved);
}

CameraExtensionManager::Command CameraExtensionManager::enableServiceCommand() {
  return {QStringLiteral("/usr/bin/systemctl"),
          {QStringLiteral("--user"), QStringLiteral("enable"), QStringLiteral("--now"),
           QStringLiteral("quorvane-camera.service")}};
}

CameraExtensionManager::Command CameraExtensionManager::disableServiceCommand() {
  return {QStringLiteral("/usr/bin/systemctl"),
          {QStringLiteral("--user"), QStringLiteral("disable"), QStringLiteral("--now"),
           QStringLiteral("quorvane-camera.service")}};
}

CameraExtensionManager::Command CameraExtensionManager::daemonCommand() {
  const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/quorvane-camera");
  if (QFileInfo(beside).isExecutable()) return {beside, {}};
  // The program is empty when the PATH has no daemon either; the default launcher answers false to
  // that, which ends in the service failure message.
  return {QStandardPaths::findExecutable(QStringLiteral("quorvane-camera")), {}};
}

CameraExtensionManager::CameraExtensionManager(QObject* parent)
    : CameraExtensionManager(Probes::system(), runProcess,
                             [](const Command& c) { return !c.program.isEmpty() && QProcess::startDetached(c.program, c.arguments); },
                             parent) {}

CameraExtensionManager::CameraExtensionManager(Probes probes, Runner runner, Launcher launcher, QObject* parent)
    : QObject(parent), probes_(std::move(probes)), runner_(std::move(runner)), launcher_(std::move(launcher)) {}

void CameraExtensionManager::setState(State state) {
  // The message is compared too, so a new failure reason is announced while a repeated probe with
  // the same outcome stays silent.
  if (state == state_) return;
  state_ = std::move(state);
  emit stateChanged();
}

bool CameraExtensionManager::cameraReady() const { return probes_.labelledDevice() && probes_.daemonAnswers(); }

// The device is looked at first, so a daemon that answers without one still gives notInstalled.
// With the device but no answer the state is awaitingApproval.
CameraExtensionManager::State CameraExtensionManager::probedState() const {
  if (!probes_.labelledDevice()) {
    // A module loaded by someone else without our device: loading it again adds none.
    if (probes_.moduleLoaded()) return State::failed(foreignModuleMessage());
    return {Kind::notInstalled, {}};  // never set up, or the module is gone since a restart
  }
  if (probes_.daemonAnswers()) return {Kind::ready, {}};
  return {Kind::awaitingApproval, {}};  // everything is there but the daemon
}

void CameraExtensionManager::refresh() { setState(probedState()); }

void CameraExtensionManager::install() {
  if (state_.kind == Kind::installing) return;
  // Read once, so both branches below decide on the same answer.
  const bool device = probes_.labelledDevice();
  if (!device && probes_.moduleLoaded()) {
    setState(State::failed(foreignModuleMessage()));
    return;
  }
  // With the device present and the boot files in place nothing needs root, so the user sees no
  // approval dialog and only the daemon is started.
  if (device && probes_.loadsAtStart()) {
    setState({Kind::installing, {}});
    startDaemon();
    return;
  }
  const QString helper = probes_.setupHelper();
  if (helper.isEmpty()) {
    setState(State::failed(helperMissingMessage()));
    return;
  }
  // Set before the command runs, so a second install() returns early while the dialog is open, and
  // a runner that completes at once doesn't have its result overwritten.
  setState({Kind::installing, {}});
  runner_(setupCommand(helper), [self = QPointer(this)](int code) {
    if (self) self->moduleLoaded(code);
  });
}

void CameraExtensionManager::moduleLoaded(int exitCode) {
  // Codes 126 and 127 are pkexec's own and the others come from the helper, so the order runs from
  // named codes to the general case. A dismissed dialog is no failure and returns to notInstalled.
  if (exitCode == 0) {
    startDaemon();
  } else if (exitCode == pkexecDismissed) {
    setState({Kind::notInstalled, {}});  // the user closed the approval dialog
  } else if (exitCode == pkexecRefused) {
    setState(State::failed(permissionRefusedMessage()));
  } else if (exitCode < 0) {
    // Negative is the runner's own code for a command that couldn't start or crashed.
    setState(State::failed(pkexecMissingMessage()));
  } else if (exitCode == helperBootFilesFailed) {
    setState(State::failed(bootFilesMessage()));
  } else {
    // Takes helperModuleFailed and whatever other positive code is left.
    setState(State::failed(moduleMissingMessage()));
  }
}

void CameraExtensionManager::startDaemon() {
  // With no user manager systemctl has nobody to talk to, so the daemon is launched directly and
  // the launcher's answer decides.
  if (!probes_.userServiceManager()) {
    daemonStarted(launcher_(daemonCommand()));
    return;
  }
  runner_(enableServiceCommand(), [self = QPointer(this)](int code) {
    if (!self) return;
    // Without the unit installed (a build run from its folder) the daemon is started directly.
    self->daemonStarted(code == 0 || self->launcher_(daemonCommand()));
  });
}

void CameraExtensionManager::daemonStarted(bool ok) {
  if (!ok) {
    setState(State::failed(serviceFailedMessage()));
    return;
  }
  finishInstall();
}

// A successful start command doesn't prove the daemon answers, so the probes decide whether the
// state becomes ready.
void CameraExtensionManager::finishInstall() {
  if (cameraReady()) {
    setState({Kind::ready, {}});
    return;
  }
  // The daemon needs a moment to open its socket: one look again later.
  setState({Kind::awaitingApproval, {}});
  // The manager is the timer's context, so destroying it cancels the check. The state is compared
  // again because a refresh or new installation may have changed it in the meantime. If the daemon
  // still doesn't answer, the state stays awaitingApproval.
  QTimer::singleShot(recheckMilliseconds, this, [this] {
    if (state_.kind == Kind::awaitingApproval && cameraReady()) setState({Kind::ready, {}});
  });
}

void CameraExtensionManager::uninstall() {
  if (!probes_.userServiceManager()) return;
  // The exit code is ignored; refresh() shows what is really there. Since the device stays, a
  // stopped daemon normally leads to awaitingApproval.
  runner_(disableServiceCommand(), [self = QPointer(this)](int) {
    if (self) self->refresh();
  });
}

std::optional<QString> CameraExtensionManager::unavailableReason() const {
  // Probed afresh, so the answer can differ from the stored state. A camera that was ready but has
  // since gone falls into the not-installed text below.
  if (cameraReady()) return std::nullopt;
  switch (state_.kind) {
    case Kind::unknown:
    case Kind::notInstalled:
    case Kind::ready:
      // Where the user can install it today: the inspector's tab with the camera.
      return QStringLiteral(
          QV_TEXT("The virtual camera isn't installed yet. Choose Install Camera under Virtual camera in the "
                  "inspector's Cam & Audio tab."));
    case Kind::awaitingApproval:
      return QStringLiteral(
          QV_TEXT("The Quorvane camera service isn't running. Choose Install Camera under Virtual camera in the "
                  "inspector's Cam & Audio tab to start it, then try again."));
    case Kind::installing:
      return QStringLiteral("The Quorvane camera is still installing. Try again in a moment.");
    case Kind::failed:
      return QStringLiteral("The virtual camera isn't available: ") + state_.message;
  }
  // The switch covers every kind; this return only satisfies paths the enum's names don't reach.
  return std::nullopt;
}

QString CameraExtensionManager::statusText(const State& state) {
  switch (state.kind) {
    case Kind::unknown: return localized(QStringLiteral("Checking camera…"));
    case Kind::notInstalled: return localized(QStringLiteral("Camera not installed"));
    case Kind::awaitingApproval: return localized(QStringLiteral("Camera service not running"));
    case Kind::installing: return localized(QStringLiteral("Installing camera…"));
    case Kind::ready: return localized(QStringLiteral("Virtual camera ready"));
    case Kind::failed: return localized(QStringLiteral("Camera unavailable"));
  }
  return {};
}

QString CameraExtensionManager::statusHelp(const State& state) {
  // Only a failure has a message of its own; the other states repeat the pill's text.
  return state.kind == Kind::failed ? state.message : statusText(state);
}

QString CameraExtensionManager::permissionRefusedMessage() {
  return QStringLiteral("Permission to load the camera module was refused.");
}

QString CameraExtensionManager::pkexecMissingMessage() {
  return QStringLiteral("Quorvane can't ask for permission to load the camera module. Install the pkexec package, then try again.");
}

QString CameraExtensionManager::moduleMissingMessage() {
  return QStringLiteral("The v4l2loopback module isn't installed. Install the v4l2loopback-dkms package, then try again.");
}

QString CameraExtensionManager::foreignModuleMessage() {
  return QStringLiteral(
      "The v4l2loopback module is loaded without a Quorvane Camera device. Unload it (sudo modprobe -r v4l2loopback), "
      "then try again.");
}

QString CameraExtensionManager::serviceFailedMessage() {
  return QStringLiteral("The camera service didn't start. See README → Virtual camera.");
}

QString CameraExtensionManager::helperMissingMessage() {
  return QStringLiteral(
      "The camera's set-up helper isn't installed where only the system can change it. See README → Virtual camera.");
}

QString CameraExtensionManager::bootFilesMessage() {
  return QStringLiteral(
      "The camera module is loaded, but the files that load it after a restart couldn't be written. See README → "
      "Virtual camera.");
}

}  // namespace qv
