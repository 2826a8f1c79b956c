// The desktop's permission probe against real peers: the private X server of
// the wrapper (and no display at all), a PulseAudio daemon this test starts and
// stops, and camera nodes and names the test lays out in folders of its own.

#include "capture/DesktopCaptureAccess.h"
#include "capture/DesktopPermissionProbe.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace qv {
namespace {

using namespace std::chrono_literals;
using Status = CaptureAuthorizationStatus;

// Runs the permission probe's static checks against conditions each test sets up itself, then
// compares the answers. Environment variables steer the display and sound checks: a guard object
// sets or removes one and puts the old value back when its scope ends, so tests can't leak
// settings into each other. The camera test uses no environment at all; its fixture builds two
// folders and passes their paths to the probe. Sound and camera answers are also read through the
// capture access object, which has to repeat what the probe said.
class EnvironmentValue {
 public:
  EnvironmentValue(const char* name, const std::optional<QByteArray>& value) : name_(name) {
    // An empty optional records that the variable was unset. qgetenv alone gives an empty array
    // both for unset and for set but empty, so the destructor couldn't tell which to restore.
    if (qEnvironmentVariableIsSet(name)) old_ = qgetenv(name);
    if (value) qputenv(name, *value);
    else qunsetenv(name);
  }
  ~EnvironmentValue() {
    if (old_) qputenv(name_, *old_);
    else qunsetenv(name_);
  }

 private:
  // The pointer is kept, not the text, so the name must outlive the guard. String literals do.
  const char* name_;
  std::optional<QByteArray> old_;
};

TEST(DesktopPermissionProbe, TheScreenAndInputNeedAnAnsweringDisplay) {
  ASSERT_FALSE(qEnvironmentVariable("DISPLAY").isEmpty()) << "run under the X server wrapper";
  EXPECT_TRUE(DesktopPermissionProbe::screenAllowed());
  EXPECT_TRUE(DesktopPermissionProbe::inputMonitoringAvailable()) << "Xvfb offers XInput 2";
  for (const std::optional<QByteArray>& display : {std::optional<QByteArray>(), std::optional<QByteArray>(":97")}) {
    // The guard lives inside the loop body, so DISPLAY is back to its real value before the next
    // round. The second round relies on no server answering at :97.
    EnvironmentValue unset("DISPLAY", display);
    EXPECT_FALSE(DesktopPermissionProbe::screenAllowed()) << display.value_or("(unset)").constData();
    EXPECT_FALSE(DesktopPermissionProbe::inputMonitoringAvailable());
  }
}

TEST(DesktopPermissionProbe, TheMicrophoneFollowsTheSoundServer) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString socket = dir.filePath(QStringLiteral("native"));
  QFile config(dir.filePath(QStringLiteral("daemon.pa")));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  config.write(QStringLiteral("load-module module-native-protocol-unix auth-anonymous=1 socket=%1\n"
                              "load-module module-null-sink sink_name=spk\n")
                   .arg(socket)
                   .toUtf8());
  // Closing flushes the script to disk before the daemon is started to read it.
  config.close();
  // These guards come before the daemon's start because the child process inherits the
  // environment. They also outlive the QProcess, which is declared later and so destroyed first.
  EnvironmentValue server("PULSE_SERVER", ("unix:" + socket).toUtf8());
  EnvironmentValue runtime("XDG_RUNTIME_DIR", dir.path().toUtf8());
  EnvironmentValue home("HOME", dir.path().toUtf8());
  EXPECT_EQ(DesktopPermissionProbe::microphoneStatus(), Status::denied) << "no server yet";

  QProcess daemon;
  // The daemon reads this script instead of its default one and stays in the foreground, so
  // terminate() below reaches the server itself. The negative idle time stops it from exiting
  // between two probes.
  daemon.start(QStringLiteral("pulseaudio"),
               {QStringLiteral("-n"), QStringLiteral("-F"), config.fileName(), QStringLiteral("--daemonize=no"),
                QStringLiteral("--use-pid-file=no"), QStringLiteral("--system=no"), QStringLiteral("--exit-idle-time=-1"),
                QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no")});
  ASSERT_TRUE(daemon.waitForStarted());
  // waitForStarted() tells that the process runs, not that its socket accepts clients yet, hence
  // the polling.
  EXPECT_TRUE(test::pollUntil([] { return DesktopPermissionProbe::microphoneStatus() == Status::authorized; }, 20s));
  // What capture access reports is the probe's answer.
  const DesktopPermissionProbe probe;
  EXPECT_EQ(DesktopCaptureAccess(probe).authorizationStatus(CaptureMediaType::audio), Status::authorized);

  daemon.terminate();
  // The probe must not run until the process is gone, or it could still reach the old server.
  ASSERT_TRUE(daemon.waitForFinished(10000));
  EXPECT_EQ(DesktopPermissionProbe::microphoneStatus(), Status::denied);
  EXPECT_EQ(DesktopCaptureAccess(probe).authorizationStatus(CaptureMediaType::audio), Status::denied)
      << "a refusal is denied, never undetermined";
}

class CameraNodes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    places_.deviceFolder = dir_.filePath(QStringLiteral("dev"));
    places_.namesFolder = dir_.filePath(QStringLiteral("names"));
    QDir().mkpath(places_.deviceFolder);
    QDir().mkpath(places_.namesFolder);
  }
  // The ASSERT macros return from this helper, not from the calling test, which carries on after a
  // failure here.
  void node(const QString& node, const QString& name, bool openable) {
    const QString path = places_.deviceFolder + QLatin1Char('/') + node;
    if (openable || geteuid() != 0) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.close();
      if (!openable) ASSERT_TRUE(file.setPermissions(QFileDevice::Permissions()));
    } else {
      // Permission bits don't stop root: a node pointing nowhere can't be opened by anyone.
      ASSERT_TRUE(QFile::link(dir_.filePath(QStringLiteral("gone")), path));
    }
    // Each node's label sits at <names>/<node>/name, for example names/video0/name, and ends in a
    // newline that the probe's name comparison has to cope with.
    QDir().mkpath(places_.namesFolder + QLatin1Char('/') + node);
    QFile label(places_.namesFolder + QLatin1Char('/') + node + QStringLiteral("/name"));
    ASSERT_TRUE(label.open(QIODevice::WriteOnly));
    label.write(name.toUtf8() + "\n");
  }
  QTemporaryDir dir_;
  DesktopPermissionProbe::Places places_;
};

TEST_F(CameraNodes, EveryCameraButQuorvanesOwnMustOpenForThisUser) {
  EXPECT_EQ(DesktopPermissionProbe::cameraStatus(places_), Status::authorized) << "no camera counts as allowed";
  node(QStringLiteral("video0"), QStringLiteral("USB camera"), true);
  node(QStringLiteral("video2"), QStringLiteral("Quorvane Camera"), false);
  node(QStringLiteral("videoX"), QStringLiteral("not a node"), false);
  // Of three nodes two can't be opened, yet the answer stays authorized: video2 is passed over for
  // its label and videoX for its node name.
  EXPECT_EQ(DesktopPermissionProbe::cameraStatus(places_), Status::authorized);
  // One refused camera is enough for denied, even though video0 still opens.
  node(QStringLiteral("video1"), QStringLiteral("Laptop camera"), false);
  EXPECT_EQ(DesktopPermissionProbe::cameraStatus(places_), Status::denied);
  EXPECT_EQ(DesktopCaptureAccess(DesktopPermissionProbe(places_)).authorizationStatus(CaptureMediaType::video),
            Status::denied);
}

}  // namespace
}  // namespace qv
