#pragma once
// The application's menus as a function of the engine's state: every item with
// its title, chord and enabled state, in menu order. Pure; any thread.

#include "app/commands/CommandItem.h"
#include "app/commands/CommandState.h"

#include <vector>

namespace qv {

// "File", "Stage" and "Help", in that order. Chords follow the desktop's
// modifier names: command → Ctrl, control → Meta, option → Alt.
std::vector<CommandMenu> commandTable(const CommandState& state);

// The scene chord of the 1-based position (1 to 9); empty beyond 9. The engine's
// global scene hot keys use the same modifiers.
QKeySequence sceneChord(SceneHotkeyModifier modifiers, int position);

}  // namespace qv
