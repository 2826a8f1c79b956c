#pragma once
// The chooser of one overlay file, and the watermark it feeds: a picture placed
// in the top-right corner of every scene, 8 % of the stage wide, then selected.
// The chooser is an interface so a test can answer in place of the dialog.
//
// Thread: main; the dialog is modal and the picture's size is read at once.

#include "model/StageOverlay.h"

#include <QString>

#include <optional>

class QWidget;

namespace qv {

class StageDocument;

class OverlayFileChooser {
 public:
  virtual ~OverlayFileChooser() = default;
  // The chosen file's path; nothing when the user cancels.
  virtual std::optional<QString> choose(OverlayKind kind, QWidget* parent) = 0;
};

// The system's open dialog: one existing file of the kind's media types.
class DialogOverlayFileChooser : public OverlayFileChooser {
 public:
  std::optional<QString> choose(OverlayKind kind, QWidget* parent) override;
};

// Asks for a picture and adds it as a watermark on every scene, selected; a
// cancelled chooser changes nothing.
void addWatermarkOverlay(StageDocument& document, OverlayFileChooser& chooser, QWidget* parent);

}  // namespace qv
