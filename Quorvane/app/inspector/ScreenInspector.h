#pragma once
// The Screen tab: under the place of the screen-source picker, the look of the
// shared screen in the scene on stage: "Frame" (corners, shadow, border, phone
// bezel), "Framing" (zoom and pan), "Crop", "Image" and "Every scene". A layout
// without the screen shows one notice section in their place, with a button that
// switches to "Screen + camera". Each control writes one field as one commit;
// each reset is one commit.
//
// Thread: main.

#include "app/inspector/InspectorForm.h"

#include <functional>
#include <map>

class QLabel;
class QPushButton;

namespace qv {

class LiveSide;
class SourceCatalog;
class StageDocument;
struct StudioSettings;

class ScreenInspector : public InspectorForm {
 public:
  // `pickCaptureArea` lets the user draw the area to capture.
  ScreenInspector(StageDocument& document, LiveSide& live, SourceCatalog& sources, std::function<void()> pickCaptureArea,
                  QWidget* parent = nullptr);

  // Rows shown by state, by their titles ("Horizontal", "Border color", "zoom hint" …).
  QWidget* row(const QString& title) const;
  QPushButton* resetButton(const QString& section) const;
  QLabel* noticeText() const { return notice_; }
  QLabel* everySceneText() const { return everyScene_; }
  QPushButton* useScreenAndCameraButton() const { return useScreenAndCamera_; }
  QPushButton* everySceneButton() const { return everySceneButton_; }

 protected:
  void showState() override;

 private:
  QWidget* makeFrameContent();
  QWidget* makeFramingContent();
  QWidget* makeCropContent();
  QWidget* makeImageContent();
  QWidget* makeEverySceneContent();
  QWidget* makeNoticeContent();
  QPushButton* addReset(const QString& section, void (*reset)(StudioSettings&));

  std::map<QString, QWidget*> rows_;
  std::map<QString, QPushButton*> resets_;
  QLabel* notice_ = nullptr;
  QLabel* everyScene_ = nullptr;
  QPushButton* useScreenAndCamera_ = nullptr;
  QPushButton* everySceneButton_ = nullptr;
};

}  // namespace qv
