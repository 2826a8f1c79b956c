#pragma once
// The studio page's left column: the scene list and, under it, three short hints
// about the scene hot keys — the chord that switches scenes, how many of those
// keys another application took (only when any), and where each scene's details
// are set; a click on the second opens the settings page where other keys are
// picked. Scrolls vertically when the window is short.
//
// Thread: main; the hints follow the settings and the engine's changes.

#include "app/controls/SurfacePanel.h"

namespace qv {

class DesktopInput;
class ScenesSection;
class StageDocument;
class StudioStatus;
class ToneLabel;

class SidebarView : public SurfacePanel {
 public:
  static constexpr int sidebarWidth = 236;

  // Shows `scenes` (and takes it) above the hints, which follow the settings and
  // the global hot keys that couldn't be registered.
  SidebarView(ScenesSection* scenes, const StudioStatus& status, const StageDocument& document,
              const DesktopInput& input, QWidget* parent = nullptr);

  ScenesSection* scenes() const { return scenes_; }
  ToneLabel* chordHint() const { return chordHint_; }
  ToneLabel* failureHint() const { return failureHint_; }
  ToneLabel* layoutHint() const { return layoutHint_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refresh();

  const StageDocument& document_;
  const DesktopInput& input_;
  ScenesSection* scenes_;
  ToneLabel* chordHint_;
  ToneLabel* failureHint_;
  ToneLabel* layoutHint_;
};

}  // namespace qv
