#pragma once
// Sets up the virtual camera on this machine and says where it stands. The
// camera is a v4l2loopback device labelled "Quorvane Camera" that call
// applications read, fed by the camera daemon ("quorvane-camera"), which the
// sink talks to over its socket. The camera is ready only when both are there:
// a daemon answering with no labelled device shows call applications nothing.
// Setting up means one approval (pkexec running the root-owned set-up helper,
// without arguments), which loads the module and writes the files that load it
// again after every restart, then starting the daemon as a systemd user service
// (or directly where no user manager runs).
//
// Every command is a program and an argument vector; no shell is ever
// involved, and nothing the user typed reaches one. The probes and the command
// runner are injectable, so the table from what the machine shows to the state
// can be tested without root.
//
// Thread: main thread only; `stateChanged` and the runner's completions
// arrive there.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qv {

class CameraExtensionManager : public QObject {
  Q_OBJECT
 public:
  struct State {
    enum class Kind { unknown, notInstalled, awaitingApproval, installing, ready, failed };
    Kind kind = Kind::unknown;
    QString message;  // failed only: a sentence for the user

    static State failed(QString message) { return {Kind::failed, std::move(message)}; }
    friend bool operator==(const State&, const State&) = default;
  };

  // What the machine shows. Each answers at once (the daemon's with a short
  // time-out).
  struct Probes {
    std::function<bool()> moduleLoaded;        // the v4l2loopback module
    std::function<bool()> labelledDevice;      // a video device labelled "Quorvane Camera"
    std::function<bool()> daemonAnswers;       // the daemon answers on its socket
    std::function<bool()> userServiceManager;  // a systemd user manager runs
    std::function<bool()> loadsAtStart;        // the module's boot files are in place
    std::function<QString()> setupHelper;      // the trusted set-up helper; empty when none
    static Probes system();
  };

  struct Command {
    QString program;
    QStringList arguments;
    friend bool operator==(const Command&, const Command&) = default;
  };
  // Runs a command and reports its exit code on the main thread (-1: it
  // could not run or crashed).
  using Runner = std::function<void(const Command&, std::function<void(int exitCode)> done)>;
  // Starts a command that keeps running on its own; false when it could not start.
  using Launcher = std::function<bool(const Command&)>;

  static constexpr int recheckMilliseconds = 2000;
  static constexpr int pkexecDismissed = 126;
  static constexpr int pkexecRefused = 127;

  // The one approval: pkexec running `helper`, with no arguments.
  static Command setupCommand(const QString& helper);
  // The helper's exit codes besides success.
  static constexpr int helperModuleFailed = 1;
  static constexpr int helperBootFilesFailed = 3;
  // `path` resolved, when it is a root-owned program that only root may change,
  // in folders only root may change; else nothing.
  static std::optional<QString> trustedProgram(const QString& path);
  static Command enableServiceCommand();
  static Command disableServiceCommand();
  // The daemon beside the application, else on the PATH.
  static Command daemonCommand();

  // The system's probes, QProcess and a detached start.
  explicit CameraExtensionManager(QObject* parent = nullptr);
  CameraExtensionManager(Probes probes, Runner runner, Launcher launcher, QObject* parent = nullptr);

  const State& state() const { return state_; }

  void refresh();
  // Asks for approval where the module or its boot files are missing, then
  // starts the daemon.
  // Ignored while an installation runs.
  void install();
  // Stops and disables the daemon's service; the module stays.
  void uninstall();
  // Whether uninstall() can act here: the service runs under a user service
  // manager (a daemon started directly goes with the session).
  bool canUninstall() const { return probes_.userServiceManager(); }

  // Nothing when the camera is there; else what the user should do.
  std::optional<QString> unavailableReason() const;

  // The status pill's text and hover help.
  static QString statusText(const State& state);
  static QString statusHelp(const State& state);

  // The ready-made failure sentences.
  static QString permissionRefusedMessage();
  static QString pkexecMissingMessage();
  static QString moduleMissingMessage();
  static QString foreignModuleMessage();
  static QString serviceFailedMessage();
  static QString helperMissingMessage();
  static QString bootFilesMessage();

 signals:
  void stateChanged();

 private:
  void setState(State state);
  State probedState() const;
  // The labelled device is there and the daemon answers.
  bool cameraReady() const;
  void moduleLoaded(int exitCode);
  void startDaemon();
  void daemonStarted(bool ok);
  void finishInstall();

  Probes probes_;
  Runner runner_;
  Launcher launcher_;
  State state_;
};

}  // namespace qv
