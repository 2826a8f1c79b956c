/*
 * Finds out what this user may capture by trying it: connecting to the X display, opening the
 * camera nodes and connecting to the sound server. read() runs the checks one after another and
 * returns their results together. They share no connection, so each call sees the state of that
 * moment, and each releases what it opened before returning. A failed step counts as a refusal
 * rather than as an error.
 */
#include "capture/DesktopPermissionProbe.h"

#include <QDir>
#include <QFile>

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace qv {
namespace {

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// The display named by $DISPLAY, when it answers.
Connection openDisplay() {
  if (qEnvironmentVariable("DISPLAY").isEmpty()) return {nullptr, &xcb_disconnect};
  // xcb_connect returns an object even when it fails, so the error has to be asked for. Resetting
  // then both frees that object and gives callers a null to test.
  Connection c(xcb_connect(nullptr, nullptr), &xcb_disconnect);
  if (xcb_connection_has_error(c.get())) c.reset();
  return c;
}

bool opensReadWrite(const QString& path) {
  // O_NONBLOCK keeps a busy or slow device from holding up the open, and O_CLOEXEC keeps the
  // descriptor out of child processes.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

PermissionState DesktopPermissionProbe::read() const {
  return {screenAllowed(), cameraStatus(places_), microphoneStatus(), inputMonitoringAvailable()};
}

bool DesktopPermissionProbe::screenAllowed() { return openDisplay() != nullptr; }

CaptureAuthorizationStatus DesktopPermissionProbe::cameraStatus(const Places& places) {
  const QStringList nodes =
      QDir(places.deviceFolder).entryList({QStringLiteral("video*")}, QDir::System | QDir::Files | QDir::Dirs |
                                                                          QDir::NoDotAndDotDot);
  for (const QString& node : nodes) {
    bool number = false;
    // Whatever follows "video" must be a number: "video10" gives 10 and is checked, while "video"
    // or "video-x" is skipped.
    node.mid(5).toInt(&number);
    if (!number) continue;
    QFile nameFile(places.namesFolder + QLatin1Char('/') + node + QStringLiteral("/name"));
    // The name file ends in a newline, which would spoil the comparison below, hence the trim. An
    // unreadable name becomes empty, so that node is still tested.
    const QString name = nameFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(nameFile.readAll()).trimmed() : QString();
    if (name == QLatin1String(ownCameraName)) continue;
    if (!opensReadWrite(places.deviceFolder + QLatin1Char('/') + node)) return CaptureAuthorizationStatus::denied;
  }
  return CaptureAuthorizationStatus::authorized;
}

CaptureAuthorizationStatus DesktopPermissionProbe::microphoneStatus() {
  using Clock = std::chrono::steady_clock;
  std::unique_ptr<pa_mainloop, decltype(&pa_mainloop_free)> loop(pa_mainloop_new(), &pa_mainloop_free);
  if (!loop) return CaptureAuthorizationStatus::denied;
  // Declared after the loop so that it is released first, while the loop whose API it uses still
  // exists.
  std::unique_ptr<pa_context, decltype(&pa_context_unref)> context(
      pa_context_new(pa_mainloop_get_api(loop.get()), "Quorvane permission check"), &pa_context_unref);
  // NOAUTOSPAWN keeps the check from starting a sound server itself and then reporting that one is
  // there.
  if (!context || pa_context_connect(context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
    return CaptureAuthorizationStatus::denied;
  // A server that neither accepts nor refuses within two seconds counts as absent.
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(2);
  for (;;) {
    const pa_context_state_t state = pa_context_get_state(context.get());
    if (state == PA_CONTEXT_READY) {
      pa_context_disconnect(context.get());
      return CaptureAuthorizationStatus::authorized;
    }
    if (!PA_CONTEXT_IS_GOOD(state) || Clock::now() >= deadline) break;
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
    if (pa_mainloop_prepare(loop.get(), int(left.count())) < 0 || pa_mainloop_poll(loop.get()) < 0 ||
        pa_mainloop_dispatch(loop.get()) < 0)
      break;
  }
  pa_context_disconnect(context.get());
  return CaptureAuthorizationStatus::denied;
}

bool DesktopPermissionProbe::inputMonitoringAvailable() {
  const Connection c = openDisplay();
  if (!c) return false;
  // This reply belongs to the connection's cache and must not be freed, unlike the version reply
  // below, which the caller owns.
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c.get(), &xcb_input_id);
  if (!ext || !ext->present) return false;
  // The client announces 2.2 and the server answers with the version it will speak. A failed
  // request yields null, which counts as no support.
  xcb_input_xi_query_version_reply_t* version =
      xcb_input_xi_query_version_reply(c.get(), xcb_input_xi_query_version(c.get(), 2, 2), nullptr);
  const bool two = version && version->major_version >= 2;
  std::free(version);
  return two;
}

const PermissionProbe& systemPermissionProbe() {
  static const DesktopPermissionProbe probe;
  return probe;
}

}  // namespace qv
