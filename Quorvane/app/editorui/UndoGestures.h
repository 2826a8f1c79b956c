#pragma once
// Makes each of the user's pointer gestures in the editor page one undo step: a
// press begins a gesture of the model, the release ends it once the control
// under it has had the release, and a key press ends it before its own edit.
// Every control of the page is covered, whichever form made it.
//
// Thread: main.

class QWidget;

namespace qv {

class EditorModel;

// Lasts as long as `page`.
void groupGesturesIntoUndoSteps(QWidget& page, EditorModel& model);

}  // namespace qv
