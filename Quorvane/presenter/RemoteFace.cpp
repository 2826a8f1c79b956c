/*
 * Turns the engine's flags and the studio settings into plain values for the remote, with the
 * texts translated at the moment of the call. The functions keep no state and don't call one
 * another, so a caller asks again after recording, pause, camera or settings change. Pause counts
 * only while a take records: badges and buttons ignore it otherwise.
 */
#include "presenter/RemoteFace.h"

#include "model/StudioSettings.h"
#include "platform/Localization.h"

namespace qv {

namespace {
QString text(const char* key) { return localized(QString::fromUtf8(key)); }
}  // namespace

bool RemoteFace::shown(bool isRecording, bool virtualCameraOn, bool showRemoteWhenLive) {
  return (isRecording || virtualCameraOn) && showRemoteWhenLive;
}

std::vector<RemoteFace::Badge> RemoteFace::badges(bool isRecording, bool isPaused, bool virtualCameraOn) {
  std::vector<Badge> out;
  // A paused take keeps its red badge and changes only the word, so with the camera on the list
  // reads PAUSED, then ON AIR.
  if (isRecording) out.push_back({text(isPaused ? "PAUSED" : "REC"), true});
  if (virtualCameraOn) out.push_back({text("ON AIR"), false});
  return out;
}

std::vector<RemoteFace::Button> RemoteFace::buttons(bool isRecording, bool isPaused) {
  if (!isRecording)
    return {{Action::record, text("Record"), text(QV_TEXT("Start recording the stage (Ctrl+Shift+R)"))}};
  return {isPaused ? Button{Action::pause, text("Resume"), text("Continue recording (Ctrl+Shift+P)")}
                   : Button{Action::pause, text("Pause"), text("Pause recording without ending the take (Ctrl+Shift+P)")},
          {Action::stop, text("Stop recording"), text(QV_TEXT("Stop and save the take (Ctrl+Shift+R)"))}};
}

RemoteFace::Camera RemoteFace::camera(bool on) {
  if (on)
    return {QStringLiteral("video.fill"), text("Stop sending the stage to call apps (Ctrl+Shift+V)"),
            text("Turn virtual camera off")};
  return {QStringLiteral("video.slash"), text(QV_TEXT("Send the stage to call apps as a webcam (Ctrl+Shift+V)")),
          text("Turn virtual camera on")};
}

std::vector<RemoteFace::Scene> RemoteFace::scenes(const StudioSettings& settings, const QString& chord) {
  std::vector<Scene> out;
  for (const StudioScene& s : settings.scenes) {
    if (int(out.size()) == maxScenes) break;
    // The number is the tile's place in the settings' order, 1 to 6, so it moves when scenes are
    // reordered while the id stays.
    const int n = int(out.size()) + 1;
    const QString name = localizedName(s.name);
    const QString number = QString::number(n);
    // With the chord "Meta+Shift+", a second scene named Demo gets the help "Switch to Demo
    // (Meta+Shift+2)" before translation.
    out.push_back({s.id, name, n, number, s.base, settings.activeSceneID == s.id,
                   localizedFormat(QStringLiteral("Switch to %1$@ (%2$@%3$@)"), {name, chord, number}),
                   localizedFormat(QStringLiteral("Scene %1$@: %2$@"), {number, name})});
  }
  return out;
}

}  // namespace qv
