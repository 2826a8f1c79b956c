#pragma once
// The Pointer tab: "Draw & laser", "Clicks", "Zoom", "Cursor" and "Keystrokes".
// Every control writes one field as one commit, except the hold-zoom switch,
// which runs the drawing tools' zoom lock once per flip and shows what they
// publishes, so it follows the hot key too. The permission block under it shows
// only while the input trust says no, which never happens on this desktop.
//
// Thread: main.

#include "app/inspector/InspectorForm.h"
#include "inspector/InputTrust.h"

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace qv {

class ClickStylePicker;
class DrawingTools;
class SwitchRow;

class PointerInspector : public InspectorForm {
 public:
  // `drawing` holds the zoom lock the form shows and flips.
  PointerInspector(StageDocument& document, LiveSide& live, DrawingTools& drawing, std::shared_ptr<InputTrust> trust = {},
                   QWidget* parent = nullptr);

  QComboBox* laserKeyMenu() const { return laserKey_; }
  QLabel* laserHint() const { return laserHint_; }
  QWidget* tapRow() const { return tapRow_; }
  SwitchRow* holdZoomSwitch() const { return holdZoom_; }
  QWidget* trustBlock() const { return trustBlock_; }
  QPushButton* allowButton() const { return allow_; }

 protected:
  void showState() override;

 private:
  QWidget* makeDrawContent();
  QWidget* makeClicksContent();
  QWidget* makeZoomContent();
  QWidget* makeCursorContent();
  QWidget* makeKeystrokesContent();

  DrawingTools& drawing_;
  std::shared_ptr<InputTrust> trust_;
  QComboBox* laserKey_ = nullptr;
  QLabel* laserHint_ = nullptr;
  std::vector<ClickStylePicker*> stylePickers_;
  QWidget* tapRow_ = nullptr;
  SwitchRow* holdZoom_ = nullptr;
  QWidget* trustBlock_ = nullptr;
  QPushButton* allow_ = nullptr;
};

}  // namespace qv
