/*
 * Builds the studio page's hint and help texts from the current settings. The key names come from
 * Qt's own rendering of a chord, cut down to its modifiers, and are then put into a text that is
 * translated. The laser's key name is derived from the same chord text as the scene keys, so both
 * spell the modifiers alike.
 */
#include "app/controls/StudioHints.h"

#include "platform/Localization.h"

#include <QKeySequence>

#include <cmath>

namespace qv {

namespace {

// A chord's text as the menus show it, without the key.
QString chordText(Qt::KeyboardModifiers modifiers) {
  // A digit stands in as the key and its single character is cut off again: Meta+Shift+1 leaves
  // Meta+Shift+, with the joining plus kept.
  const QString withKey = QKeySequence(QKeyCombination(modifiers, Qt::Key_1)).toString(QKeySequence::NativeText);
  return withKey.chopped(1);
}

}  // namespace

QString sceneChordText(SceneHotkeyModifier modifier) {
  switch (modifier) {
    case SceneHotkeyModifier::controlShift: return chordText(Qt::MetaModifier | Qt::ShiftModifier);
    case SceneHotkeyModifier::controlOption: return chordText(Qt::MetaModifier | Qt::AltModifier);
    case SceneHotkeyModifier::optionCommand: return chordText(Qt::AltModifier | Qt::ControlModifier);
    case SceneHotkeyModifier::control: return chordText(Qt::MetaModifier);
  }
  return {};
}

QString laserKeyName(LaserKey key) {
  switch (key) {
    case LaserKey::off: return {};
    // No digit follows a held chord, so the plus goes too: Meta+Alt+ becomes Meta+Alt.
    case LaserKey::controlOption: return chordText(Qt::MetaModifier | Qt::AltModifier).chopped(1);
    case LaserKey::controlCommand: return chordText(Qt::MetaModifier | Qt::ControlModifier).chopped(1);
    case LaserKey::optionCommand: return chordText(Qt::AltModifier | Qt::ControlModifier).chopped(1);
  }
  return {};
}

QString sceneHotkeyHint(SceneHotkeyModifier modifier) {
  // The chord text brings its own trailing plus, so the digits follow it directly, as in
  // Meta+Shift+1–9.
  return localized(localizedFormat(QString::fromUtf8("Switch scenes from any app, even while recording or live: %@1–9."),
                                   {sceneChordText(modifier)}));
}

QString hotkeyFailureHint(int failures) {
  return localizedCount(
      QString::fromUtf8("%lld of these shortcuts are taken by another app. Pick other keys in Settings → Shortcuts & "
                        "Automation."),
      failures);
}

QString layoutHint() {
  return localized(QStringLiteral("Layout, screen, camera and audio for each scene are in the tabs on the right."));
}

QString drawHelp(double drawFadeAfter) {
  QString text = QStringLiteral(QV_TEXT("Draw on screen (Ctrl+Shift+D). Esc to stop, C to clear."));
  // An infinite or not-a-number delay adds no sentence about fading. The seconds are cut, not
  // rounded: 2.9 reads as 2.
  if (std::isfinite(drawFadeAfter) && drawFadeAfter >= 0.5)
    text += localizedFormat(QStringLiteral(" Drawings fade after %1$@ s."),
                            {QString::number(std::trunc(drawFadeAfter), 'f', 0)});
  return localized(text);
}

QString laserHelp(LaserKey key) {
  // With no key to hold, the text leaves out the part about holding one.
  if (key == LaserKey::off)
    return localized(QStringLiteral("Laser pointer: drag to draw glowing lines that fade away. Esc to stop"));
  return localized(localizedFormat(
      QStringLiteral("Laser pointer: drag to draw glowing lines that fade away. Or just hold %@ and drag, anytime"),
      {laserKeyName(key)}));
}

}  // namespace qv
