/*
 * Reduces two enums with different cases to the same set of bits, so one equality test can compare
 * their chords.
 */
#include "model/ChordClash.h"

namespace qv {

uint8_t chordModifiers(SceneHotkeyModifier chord) {
  switch (chord) {
    case SceneHotkeyModifier::controlShift: return chordControl | chordShift;
    case SceneHotkeyModifier::controlOption: return chordControl | chordOption;
    case SceneHotkeyModifier::optionCommand: return chordOption | chordCommand;
    case SceneHotkeyModifier::control: return chordControl;
  }
  return 0;
}

uint8_t chordModifiers(LaserKey chord) {
  switch (chord) {
    case LaserKey::off: return 0;
    case LaserKey::controlOption: return chordControl | chordOption;
    case LaserKey::controlCommand: return chordControl | chordCommand;
    case LaserKey::optionCommand: return chordOption | chordCommand;
  }
  return 0;
}

bool laserClashes(SceneHotkeyModifier scenes, LaserKey laser) {
  // Control and option on both sides give 1 | 4 = 5 and clash; control alone is 1 and does not
  // clash with 5, though 5 contains it.
  return laser != LaserKey::off && chordModifiers(scenes) == chordModifiers(laser);
}

}  // namespace qv
