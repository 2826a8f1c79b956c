#pragma once
// The dock's virtual-camera card: a click switches the virtual camera on or off;
// its right-click menu chooses how the stage is framed for call apps, whether the
// camera is on or not. While another program holds the camera its detail line
// says so.
//
// Thread: main.

#include "app/dock/DockCard.h"

#include <functional>

namespace qv {

class StageDocument;
class StudioStatus;
class VirtualCameraControl;

class VirtualCameraCard : public DockCard {
 public:
  // `refused`: another program holds the camera, so our frames are turned away.
  static CardLook look(bool virtualCameraOn, bool refused = false);

  // `switchOn`: turns the virtual camera on or off.
  VirtualCameraCard(const StudioStatus& status, const VirtualCameraControl& camera, StageDocument& document,
                    std::function<void(bool on)> switchOn, QWidget* parent = nullptr);

  std::unique_ptr<QMenu> makeMenu() override;

 protected:
  CardLook look() const override;
  void act() override;

 private:
  const StudioStatus& status_;
  const VirtualCameraControl& camera_;
  StageDocument& document_;
  std::function<void(bool)> switchOn_;
};

}  // namespace qv
