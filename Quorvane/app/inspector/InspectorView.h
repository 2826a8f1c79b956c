#pragma once
// The live inspector on the right of the studio page: a tab chooser over the six
// inspector tabs (two rows of three, so each name fits the column), stored under "inspector.tab" so the stage can turn it to the
// overlays tab, and one page per tab. The pages' controls come with the inspector
// itself; until then each page is empty.
//
// Thread: main; follows writes of "inspector.tab" from anywhere in the program.

#include "app/controls/SurfacePanel.h"
#include "inspector/InspectorTab.h"

#include <array>

class QStackedWidget;

namespace qv {

class SegmentedTrack;

class InspectorView : public SurfacePanel {
 public:
  static constexpr int inspectorWidth = 292;

  explicit InspectorView(QWidget* parent = nullptr);

  InspectorTab tab() const;
  // The chooser's rows: look, screen, overlays; camera, pointer, presenter.
  const std::array<SegmentedTrack*, 2>& choosers() const { return choosers_; }
  // The page on show, named after its tab's raw value.
  QWidget* currentPage() const;
  // Adds `content` under what the tab's page already holds.
  void addToPage(InspectorTab tab, QWidget* content);

 private:
  void showStoredTab();

  std::array<SegmentedTrack*, 2> choosers_{};
  QStackedWidget* pages_;
};

}  // namespace qv
