#pragma once
// Whether the working window may start the engine when it appears, or the
// first-run onboarding must settle the capture permissions first.
//
// Thread: main (it reads the user defaults and the capture access there).

#include "capture/CaptureAccess.h"

#include <QString>

#include <functional>
#include <optional>

namespace qv {

class UserDefaults;

inline const QString onboardingCompletedKey = QStringLiteral("onboarding.completed");

// What the system says about capture when the window appears.
struct CapturePermissions {
  bool screenAllowed = false;
  CaptureAuthorizationStatus camera = CaptureAuthorizationStatus::notDetermined;
  CaptureAuthorizationStatus microphone = CaptureAuthorizationStatus::notDetermined;
};

struct StartupDecision {
  bool markCompleted = false;  // write "onboarding.completed" true
  bool start = false;          // start the engine now
  bool showSetup = false;      // show the onboarding instead
  friend bool operator==(const StartupDecision&, const StartupDecision&) = default;
};

// `storedCompleted` is the stored "onboarding.completed", nothing when it was
// never written. Someone who granted everything before never sees the
// onboarding; once it was closed, only a screen that can't be read brings it back.
StartupDecision decideStartup(std::optional<bool> storedCompleted, const CapturePermissions& permissions);

// Where the gate reads the permissions: the engine's capture access for camera
// and microphone, `screenPreflight` for the screen.
CapturePermissions readCapturePermissions(const CaptureAccess& access, const std::function<bool()>& screenPreflight);

// The screen-capture preflight of this desktop: X11 lets every client of the
// display read the screen, so capture is allowed exactly when an X display is
// named (a Wayland session without one can't be captured yet).
bool screenCapturePreflight();

}  // namespace qv
