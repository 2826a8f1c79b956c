#include "capture/ScreenGrabber.h"

#include "capture/X11Connection.h"
#include "capture/X11ScreenGrabber.h"
#include "imaging/Imaging.h"

namespace qv {

PixelBuffer ScreenGrabber::grabScaled(int width, int height) { return resized(grab(), width, height); }

// The one place that picks a backend. X11 is the only one so far; a Wayland
// session without X is refused with a sentence that says so.
std::variant<std::unique_ptr<ScreenGrabber>, AppError> makeScreenGrabber() {
  auto connection = X11Connection::open();
  if (auto* error = std::get_if<AppError>(&connection)) return *error;
  return std::make_unique<X11ScreenGrabber>(std::move(std::get<std::unique_ptr<X11Connection>>(connection)));
}

}  // namespace qv
