#pragma once
// The Virtual Camera page: the camera's install state (the inspector's camera
// section), when it goes on air by itself and shows the remote, and how the stage
// is framed for call apps, with margins and a diagram of the result. Every
// control reads and writes the document's settings; each slider move is one commit.
//
// Thread: main.

#include "app/controls/DocumentBinding.h"
#include "app/settings/SettingsEnvironment.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class QVBoxLayout;

namespace qv {

class MarginDiagram;
class SliderRow;
class StageDocument;

class VirtualCameraSettings : public QWidget {
 public:
  explicit VirtualCameraSettings(const SettingsEnvironment& environment, QWidget* parent = nullptr);

  // The sliders shown now: one ("Margin") while linked, else left/right and top/bottom.
  std::vector<SliderRow*> sliders() const;
  QCheckBox* linkSwitch() const { return link_; }
  QPushButton* resetButton() const { return reset_; }
  MarginDiagram* diagram() const { return diagram_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QWidget* makeMarginControls();
  // "Reset" in the grey text of the current appearance.
  void tintReset();
  // Shows the sliders the link state asks for.
  void rebuildSliders();
  void refresh();

  StageDocument& document_;
  DocumentBinding bind_;
  QVBoxLayout* sliderColumn_ = nullptr;
  std::optional<bool> slidersLinked_;
  QCheckBox* link_ = nullptr;
  QPushButton* reset_ = nullptr;
  MarginDiagram* diagram_ = nullptr;
};

}  // namespace qv
