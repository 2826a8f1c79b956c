#pragma once
// The editor inspector's "Look" tab: the take-wide look of the open take in
// four sections ("Look", "Cursor", "Camera", "Clicks & motion"). Layout rows
// change the take layout and every scene block with a layout of its own;
// every other row one field of the document's own settings. The live
// studio's settings are never touched.
//
// Thread: main.

#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;

namespace qv {

class BackdropPicker;
class CameraCutoutControls;
class ClickStylePicker;
class ColorWell;
class EditorModel;
class InspectorSection;

class LookInspector : public QWidget {
 public:
  explicit LookInspector(EditorModel& model, QWidget* parent = nullptr);

  InspectorSection* section(const QString& title) const;
  QComboBox* cameraPosition() const { return position_; }
  BackdropPicker* backdrop() const { return backdrop_; }
  CameraCutoutControls* cutout() const { return cutout_; }
  ColorWell* clickColor() const { return clickColor_; }
  ClickStylePicker* clickStyle() const { return clickStyle_; }
  ClickStylePicker* tapStyle() const { return tapStyle_; }

  // Shows the document as it is, in place.
  void refresh();

 private:
  QWidget* lookContent();
  QWidget* cursorContent();
  QWidget* cameraContent();
  QWidget* clicksContent();

  EditorModel& model_;
  std::vector<InspectorSection*> sections_;
  QComboBox* position_ = nullptr;
  BackdropPicker* backdrop_ = nullptr;
  CameraCutoutControls* cutout_ = nullptr;
  ColorWell* clickColor_ = nullptr;
  ClickStylePicker* clickStyle_ = nullptr;
  ClickStylePicker* tapStyle_ = nullptr;
};

}  // namespace qv
