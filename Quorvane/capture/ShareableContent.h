#pragma once
// What can be captured: the displays and windows the window system offers, as the
// records the rest of the program lists, and the lookups between toolkit screens
// and display numbers. Cabled phones and tablets and a phone-mirroring app have no
// counterpart on this platform; their lists are empty.
//
// Thread: the listings may run on any thread (they share one window-system
// connection behind a lock) and take the toolkit's screens as values. QScreen is
// read only on the main thread: `displayID`, `screen` and `screenDescriptions`
// answer nothing (0, null, empty) anywhere else. The pure helpers below them
// work on plain values anywhere.

#include "capture/ScreenDescription.h"
#include "capture/ScreenGrabber.h"
#include "model/SourceDescriptions.h"
#include "platform/AppError.h"

#include <optional>
#include <variant>
#include <vector>

class QScreen;

namespace qv {

// Windows narrower or lower than these (in points, both strictly exceeded to be
// listed) are toolbars, badges and such, not something to capture.
inline constexpr double minimumWindowWidth = 120;
inline constexpr double minimumWindowHeight = 80;

// Every capturable display, in the window system's order, named after the
// `screens` described on the main thread.
std::variant<std::vector<DisplayInfo>, AppError> shareableDisplays(const std::vector<ScreenDescription>& screens);
// Every capturable window, sorted by display name.
std::variant<std::vector<WindowInfo>, AppError> shareableWindows();

// The phone-mirroring application does not exist here: nothing to open.
inline void openIPhoneMirroring() {}

// The display number of a screen, 0 when no display has its name.
uint32_t displayID(const QScreen* screen);
// The screen of a display number; the primary screen when none has it or no
// number is given; then the first screen; nothing when there are no screens.
QScreen* screen(std::optional<uint32_t> displayID);
// The toolkit's screens, in its order, with their display numbers.
std::vector<ScreenDescription> screenDescriptions();

// One display as listed: named after its screen when there is one (or "Display "
// and the number), its pixel size as the window system reports it.
DisplayInfo displayInfo(const ScreenGrabber::Display& display, const std::vector<ScreenDescription>& screens);
// The window list's rule: normal windows only, larger than the minimum size, never
// this program's own, sorted stably by display name regardless of case.
std::vector<WindowInfo> listedWindows(const std::vector<ScreenGrabber::Window>& windows);

}  // namespace qv
