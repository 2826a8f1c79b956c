// quorvane-camera: the daemon that owns the camera "Quorvane Camera".
//
//   quorvane-camera [--socket PATH] [--test-output PATH|fd:N [--test-readers PATH]]
//
// Without options it writes to the v4l2loopback device labelled "Quorvane
// Camera" and listens on $XDG_RUNTIME_DIR/quorvane-camera.sock. The test output
// is for machines without a loopback device; it is used only when asked for.
// SIGTERM or SIGINT ends it cleanly.

#include "CameraDevice.h"
#include "CameraIdentity.h"
#include "CameraLog.h"
#include "ProcReaderCount.h"
#include "SinkServer.h"
#include "SlatePicture.h"
#include "TestOutput.h"
#include "V4l2Output.h"

#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

struct Options {
  std::string socketPath;
  std::string testOutput;
  std::string testReaders;
};

std::optional<Options> parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    std::string* value = name == "--socket"         ? &options.socketPath
                         : name == "--test-output"  ? &options.testOutput
                         : name == "--test-readers" ? &options.testReaders
                                                    : nullptr;
    if (!value || i + 1 == argc) return std::nullopt;
    *value = argv[++i];
  }
  if (!options.testReaders.empty() && options.testOutput.empty()) return std::nullopt;
  if (options.testReaders.empty()) options.testReaders = options.testOutput;
  if (options.testReaders.rfind("fd:", 0) == 0) return std::nullopt;  // an inherited pipe needs a readers file
  return options;
}

std::unique_ptr<qv::camera::SourceOutput> makeOutput(const Options& options) {
  if (!options.testOutput.empty())
    return std::make_unique<qv::camera::TestOutput>(options.testOutput, options.testReaders);
  return std::make_unique<qv::camera::V4l2Output>();
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = parseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: %s [--socket PATH] [--test-output PATH|fd:N [--test-readers PATH]]\n", argv[0]);
    return 2;
  }
  // Signals are taken by sigwait below; threads started from here inherit the mask.
  sigset_t endSignals;
  sigemptyset(&endSignals);
  sigaddset(&endSignals, SIGTERM);
  sigaddset(&endSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  // The daemon shows no window; Qt is here only to draw the placeholder's text.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication application(argc, argv);

  const std::string socketPath = options->socketPath.empty() ? qv::camera::SinkServer::defaultSocketPath() : options->socketPath;
  if (socketPath.empty()) {
    qCCritical(cameraLog, "XDG_RUNTIME_DIR is not set; there is no private place for the socket");
    return 1;
  }
  qv::camera::CameraDevice device(makeOutput(*options), std::make_unique<qv::camera::ProcReaderCount>(),
                                  qv::camera::drawSlatePicture(qv::camera::frameWidth, qv::camera::frameHeight));
  qv::camera::SinkServer server(device);
  std::string error;
  if (!server.listen(socketPath, error)) {
    qCCritical(cameraLog, "%s", error.c_str());
    return 1;
  }
  device.start();
  server.start();
  qCInfo(cameraLog, "%s listening on %s", qv::camera::deviceName, socketPath.c_str());

  int received = 0;
  sigwait(&endSignals, &received);
  server.stop();
  device.stop();
  return 0;
}
