#pragma once
// Keeps the mouse wheel for a scrolling panel over its value controls (combo
// boxes, sliders, spin boxes): one takes the wheel only while it has the
// keyboard focus, so scrolling past it on the way down never changes it. Every
// control the panel ever shows is covered, however it was made.
//
// Thread: main.

class QScrollArea;

namespace qv {

// Lasts as long as `area`.
void keepWheelForScrolling(QScrollArea& area);

}  // namespace qv
