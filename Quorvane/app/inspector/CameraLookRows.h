#pragma once
// The camera look's controls as the studio's Cam & Audio tab and the editor's
// "Look" tab both show them, each over its own settings record: the background
// modes, and the picture's sliders with their titles, ranges, value texts and
// help. Each control writes the whole record with its one field changed.
//
// Thread: main.

#include "app/controls/Binding.h"
#include "model/StudioSettings.h"

#include <QString>

namespace qv {

class SegmentedTrack;
class SliderRow;

// Original, blur, remove or chroma key, as one row of buttons.
SegmentedTrack* makeCameraBackgroundPicker(const Binding<StudioSettings>& settings);

enum class CameraSlider { zoom, minZoom, panX, panY, brightness, contrast, saturation, warmth };

// `title` stands in for the slider's own where a form names it otherwise.
SliderRow* makeCameraSlider(CameraSlider slider, const Binding<StudioSettings>& settings, const QString& title = {});

}  // namespace qv
