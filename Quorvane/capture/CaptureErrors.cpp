/*
 * Builds the error values and user-facing texts for the capture code. Each error function pairs a
 * code from the header's enum with its sentence, and nothing here keeps state. Sentences that can
 * carry a reason from the display server go through withDetail, which joins the two into one.
 */
#include "capture/CaptureErrors.h"

#include "platform/Localization.h"

namespace qv::captureErrors {

AppError noDisplayAvailable() { return {noDisplay, QStringLiteral("No display available to capture.")}; }

AppError noCabledDeviceFound() {
  return {noCabledDevice, QStringLiteral("No iPhone or iPad found. Connect it with a cable, unlock it and tap Trust.")};
}

AppError noMirroringWindowFound() {
  return {noMirroringWindow, QStringLiteral("Open iPhone Mirroring and connect to your iPhone, then pick it again.")};
}

AppError capturedWindowClosed() {
  return {windowClosed, localized(QStringLiteral("The captured window was closed."))};
}

AppError screenCaptureNeedsX11() {
  return {needsX11Session, localized(QStringLiteral("Screen capture needs an X11 session. Wayland sessions aren't "
                                                    "supported yet: log in with an X11 session, then try again."))};
}

AppError displayServerUnavailable(const QString& detail) {
  // The fixed sentence is localised before the detail is joined on, so the lookup never sees text
  // that varies from one failure to the next.
  return {displayServerFailed, withDetail(localized(QStringLiteral("Couldn't connect to the display server.")), detail)};
}

AppError noCameraFound() { return {noCamera, localized(QStringLiteral("No camera found."))}; }

AppError noMicrophoneFound() { return {noMicrophone, localized(QStringLiteral("No microphone found."))}; }

QString noPermissionOnX11() {
  return localized(QStringLiteral("On X11 every program may record the screen; there is no permission to give. If "
                                  "capture doesn't start, check that Quorvane runs on the desktop you present."));
}

// A blank detail returns the sentence unchanged, full stop included. Otherwise the detail is
// trimmed and its own punctuation kept, so " timed out " ends the text as ": timed out" with no
// full stop added.
QString withDetail(const QString& sentence, const QString& detail) {
  if (detail.trimmed().isEmpty()) return sentence;
  QString base = sentence;
  // "Couldn't connect." + "reason" reads as "Couldn't connect: reason."
  if (base.endsWith(QLatin1Char('.'))) base.chop(1);
  return base + QStringLiteral(": ") + detail.trimmed();
}

}  // namespace qv::captureErrors
