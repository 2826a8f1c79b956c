#pragma once
// The presenter's remote: a floating panel on the presenter's own screen that
// switches scenes, records, pauses and stops a take and turns the virtual
// camera on and off without going back to the main window. It shows itself
// while a take records or the virtual camera is on (when the settings allow
// it), as a card with scene tiles or as a compact pill; the form chosen and a
// dragged place are kept for the run. Its first place is near the top-right
// corner of the main window's screen.
//
// Thread: main. The engine's changes reach it through one queued handler that
// coalesces what a turn changed.

#include <QObject>
#include <QPointer>

#include "engine/StudioActions.h"

namespace qv {

class RemoteWindow;
class StageDocument;
class StudioStatus;

class RemotePanelController : public QObject {
 public:
  static constexpr int cardWidth = 320;

  // `actions`: recording and the virtual camera switch.
  RemotePanelController(const StudioStatus& status, StageDocument& document, StudioActions actions);
  ~RemotePanelController() override;

  // The panel; null until it is first shown.
  QWidget* panel() const;
  bool isExpanded() const { return expanded_; }
  void setExpanded(bool expanded);
  // How often the state was applied (each applies all that changed in a turn).
  int updates() const { return updates_; }

 private:
  void schedule();
  void update();
  void show();
  void rebuild();

  const StudioStatus& status_;
  StageDocument& document_;
  StudioActions actions_;
  QPointer<RemoteWindow> panel_;
  bool expanded_ = true;
  bool pending_ = false;
  int updates_ = 0;
};

}  // namespace qv
