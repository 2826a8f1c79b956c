#pragma once
// The system's say over camera and microphone use: an authorization status per
// kind of device and a request that may ask the user. DesktopCaptureAccess is the
// backend for X11 with PulseAudio, where nothing asks and everything is allowed.
//
// Thread: authorizationStatus from any thread; requestAccess from the main thread,
// its completion runs later on the main thread (never inside the call).

#include <array>
#include <functional>

#include "platform/Enum.h"

namespace qv {

enum class CaptureMediaType { video, audio };

enum class CaptureAuthorizationStatus { notDetermined, restricted, denied, authorized };

template <>
struct EnumTraits<CaptureMediaType> {
  static constexpr std::array cases{EnumCase<CaptureMediaType>{CaptureMediaType::video, "video"},
                                    EnumCase<CaptureMediaType>{CaptureMediaType::audio, "audio"}};
};

template <>
struct EnumTraits<CaptureAuthorizationStatus> {
  static constexpr std::array cases{
      EnumCase<CaptureAuthorizationStatus>{CaptureAuthorizationStatus::notDetermined, "notDetermined"},
      EnumCase<CaptureAuthorizationStatus>{CaptureAuthorizationStatus::restricted, "restricted"},
      EnumCase<CaptureAuthorizationStatus>{CaptureAuthorizationStatus::denied, "denied"},
      EnumCase<CaptureAuthorizationStatus>{CaptureAuthorizationStatus::authorized, "authorized"}};
};

class CaptureAccess {
 public:
  virtual ~CaptureAccess() = default;
  virtual CaptureAuthorizationStatus authorizationStatus(CaptureMediaType type) const = 0;
  // Asks for access when the system would ask; `completion` gets whether it is granted.
  virtual void requestAccess(CaptureMediaType type, std::function<void(bool granted)> completion) = 0;
};

// The access rules of this desktop.
CaptureAccess& systemCaptureAccess();

}  // namespace qv
