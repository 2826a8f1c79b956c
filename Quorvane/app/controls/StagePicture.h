#pragma once
// The object name of the widget showing the studio's program picture: the one
// part of the main window that holds no control, so the presenter's panels
// may lie over it when there is no room beside the window.
//
// Thread: any (a constant).

namespace qv {

inline constexpr char stagePictureName[] = "stagePicture";

}  // namespace qv
