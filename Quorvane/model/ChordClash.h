#pragma once
// Whether the scene keys' chord is the laser pointer's held chord: then holding
// the scene keys shows the laser too. Pure; any thread.

#include "model/SettingEnums.h"

#include <cstdint>

namespace qv {

// The modifiers of a chord as a set of bits, named as the settings name them.
enum ChordModifier : uint8_t { chordControl = 1, chordShift = 2, chordOption = 4, chordCommand = 8 };

uint8_t chordModifiers(SceneHotkeyModifier chord);
// None for `off`.
uint8_t chordModifiers(LaserKey chord);
// True when the laser is on a chord and both chords hold exactly the same modifiers.
bool laserClashes(SceneHotkeyModifier scenes, LaserKey laser);

}  // namespace qv
