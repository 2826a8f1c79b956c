#pragma once
// What the Screen tab does to the settings beyond a field write: its four section
// resets, which reset buttons show, and the texts naming the scene on stage.
// Pure functions; any thread.

#include "model/StudioSettings.h"

#include <QString>

namespace qv {

// The Frame reset also turns the phone frame on while its row is hidden.
void resetScreenFrame(StudioSettings& settings);
void resetScreenFraming(StudioSettings& settings);
void resetScreenCrop(StudioSettings& settings);
void resetScreenImage(StudioSettings& settings);
// Gives every scene the live screen look, all fifteen fields, zoom and pan too.
void useScreenLookInEveryScene(StudioSettings& settings);

// Pan rows and the Framing reset only for a zoom above 1.001.
bool screenIsZoomed(const ScreenLook& look);
bool screenIsCropped(const ScreenLook& look);
bool screenImageChanged(const ScreenLook& look);

// Whether the layout shows the screen, so the look sections apply.
bool layoutShowsScreen(StageScene layout);

// The notice of a layout without the screen, naming the scene in curly quotes and
// the layout by `layoutName` (inserted untranslated). Translated.
QString screenNoticeText(const StudioSettings& settings, const QString& layoutName);
// "These settings belong to “…”." under the every-scene button. Translated.
QString everySceneHintText(const StudioSettings& settings);

}  // namespace qv
