#pragma once
// Cursor pictures from the installed cursor themes, read from the theme files
// with libXcursor's file loading: no display connection is needed, so frames
// composed off screen (export, tests under no X server) get the same arrow.
// Pure apart from reading theme files; any thread.

#include <QImage>
#include <QPoint>

#include <optional>
#include <string>
#include <vector>

namespace qv {

struct ThemeCursor {
  QImage image;         // Format_ARGB32_Premultiplied, rows top-down
  QPoint hotSpot;       // pixels from the picture's top-left corner
  int nominalSize = 0;  // the theme size the picture was drawn for
};

// The themes looked in, in order: $XCURSOR_THEME when set, "default", "Adwaita".
std::vector<std::string> cursorThemes();

// The cursor `name` (such as "left_ptr") from the first theme of `themes` that
// has it, at the theme's size nearest `size` pixels; nothing when none has it.
std::optional<ThemeCursor> loadThemeCursor(const char* name, const std::vector<std::string>& themes, int size);

}  // namespace qv
