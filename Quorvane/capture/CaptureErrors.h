#pragma once
// Every error the capture sources make themselves: its code in the "Quorvane"
// domain and its sentence, in one place. The screen source's codes 10–12 keep
// fixed English sentences (the views and logs match them as written); the
// others are localised here. Where the window system or a driver said why, its
// own words follow the sentence after ": ".
//
// Pure functions, any thread (localisation reads its loaded tables only).

#include "platform/AppError.h"

#include <QString>

namespace qv::captureErrors {

enum Code : int {
  noDisplay = 10,          // a display, area or fallen-back window target finds no display
  noCabledDevice = 11,     // a device target finds no cabled phone or tablet
  noMirroringWindow = 12,  // a mirroring target finds no phone-mirroring window
  windowClosed = 13,       // the followed window went away during capture
  needsX11Session = 14,    // a Wayland session without an X server to read
  displayServerFailed = 15,  // the X server refused or dropped the connection
  noCamera = 20,
  noMicrophone = 21,
};

// Fixed English.
AppError noDisplayAvailable();
AppError noCabledDeviceFound();
AppError noMirroringWindowFound();

// Localised.
AppError capturedWindowClosed();
AppError screenCaptureNeedsX11();
AppError displayServerUnavailable(const QString& detail);
AppError noCameraFound();
AppError noMicrophoneFound();

// What an X11 session asks of the user before the screen is captured: nothing.
// Shown where capture isn't running and the session itself is no reason.
QString noPermissionOnX11();

// `sentence` followed by the backend's own description, when it gave one.
QString withDetail(const QString& sentence, const QString& detail);

}  // namespace qv::captureErrors
