#pragma once
// The rows that separate the presenter from the room, by the background mode of
// the document's settings: the key colour and its tolerances while the colour key
// is on (whatever else is set), the cut-out quality, tightness and edge while the
// background is removed or blurred, nothing otherwise. The studio's camera form
// and the editor's look both use it, each on its own settings: each control
// writes the whole record with its one field changed.
//
// Thread: main.

#include "app/controls/Binding.h"
#include "app/controls/SliderRow.h"
#include "model/StudioSettings.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace qv {

class ColorWell;
class StageDocument;

class CameraCutoutControls : public QWidget {
 public:
  enum class Content { none, keyColor, cutout };

  // Without `detectKeyColor` the key colour row holds only its well.
  CameraCutoutControls(Binding<StudioSettings> settings, std::function<void()> detectKeyColor, SliderRow::Format pct,
                       QWidget* parent = nullptr);
  // Over the live stage document, each change one commit of it.
  CameraCutoutControls(StageDocument& document, std::function<void()> detectKeyColor, SliderRow::Format pct,
                       QWidget* parent = nullptr);

  Content content() const;
  // Shows the rows the settings call for; the caller runs it on every change.
  void refresh();
  QPushButton* pickButton() const { return pick_; }
  ColorWell* keyWell() const { return keyWell_; }

 private:
  Binding<StudioSettings> settings_;
  QWidget* keyRows_;
  QWidget* cutoutRows_;
  QPushButton* pick_ = nullptr;
  ColorWell* keyWell_ = nullptr;
};

}  // namespace qv
