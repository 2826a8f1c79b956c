#pragma once
// The placeholder picture call applications see while the application sends
// nothing: a dark picture with the title "Quorvane Camera" and the line
// "Open Quorvane to go on air.", centred.
//
// Thread: the main thread (it paints text with QPainter, which needs the
// QGuiApplication); draw it once and hand the bytes to the device.

#include <cstdint>
#include <vector>

namespace qv::camera {

// Packed BGRA (premultiplied, opaque), `width` × `height`, top row first.
std::vector<uint8_t> drawSlatePicture(int width, int height);

}  // namespace qv::camera
