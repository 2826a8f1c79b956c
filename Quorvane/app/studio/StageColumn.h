#pragma once
// The studio page's middle column: a 38-point header (the status marks, the tool
// row between them and the stage-shape menu), the program preview under it and
// the take strip at the bottom. The stage shape can't change while a take is
// recorded.
//
// Thread: main.

#include <QWidget>

namespace qv {

class AspectPicker;
class ProgramPreview;
class StageStatus;
class StudioEngine;
class TakeStrip;
class ToolRow;

class StageColumn : public QWidget {
 public:
  static constexpr int paddingX = 20;
  static constexpr int paddingY = 14;
  static constexpr int headerHeight = 38;

  explicit StageColumn(StudioEngine& engine, QWidget* parent = nullptr);

  StageStatus* status() const { return status_; }
  ToolRow* tools() const { return tools_; }
  AspectPicker* aspectPicker() const { return aspect_; }
  ProgramPreview* preview() const { return preview_; }
  TakeStrip* takeStrip() const { return takeStrip_; }

 private:
  void refresh();

  StudioEngine& engine_;
  StageStatus* status_;
  ToolRow* tools_;
  AspectPicker* aspect_;
  ProgramPreview* preview_;
  TakeStrip* takeStrip_;
};

}  // namespace qv
