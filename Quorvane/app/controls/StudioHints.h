#pragma once
// The studio page's texts that depend on settings: the sidebar's scene hot-key
// hints and the hover help of the draw and laser tools. Chords are written with
// this desktop's key names (Ctrl for the command key, Meta for control, Alt for
// option), as the menus write them.
//
// Thread: main (they translate).

#include "model/SettingEnums.h"

#include <QString>

namespace qv {

// "Meta+Shift+" for the scene keys' chord: what precedes the digit.
QString sceneChordText(SceneHotkeyModifier modifier);
// The held chord of hold-to-laser ("Meta+Alt"); empty for `off`.
QString laserKeyName(LaserKey key);

QString sceneHotkeyHint(SceneHotkeyModifier modifier);
// The red hint's text for `failures` refused scene keys.
QString hotkeyFailureHint(int failures);
QString layoutHint();

// The draw tool's help; the fade sentence only from half a second on, with the
// whole seconds.
QString drawHelp(double drawFadeAfter);
QString laserHelp(LaserKey key);

}  // namespace qv
