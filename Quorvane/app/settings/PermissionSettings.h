#pragma once
// Settings → Permissions: Screen Recording, Camera, Microphone and (optional)
// Accessibility as this desktop grants them now, read again every second while
// the page shows. It asks for nothing and stores nothing.
//
// Thread: main.

#include "app/settings/SettingsEnvironment.h"
#include "capture/PermissionProbe.h"

#include <QWidget>

#include <array>
#include <functional>

class QTimer;

namespace qv {

class PermissionLine;
class SettingsGroup;

class PermissionSettings : public QWidget {
 public:
  explicit PermissionSettings(const SettingsEnvironment& environment, QWidget* parent = nullptr);

  // Screen, camera, microphone, accessibility.
  PermissionLine* line(int index) const { return lines_[size_t(index)]; }
  SettingsGroup* group() const { return group_; }
  void recheck();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  std::function<PermissionState()> read_;
  std::array<PermissionLine*, 4> lines_{};
  SettingsGroup* group_;
  QTimer* ticker_;
};

}  // namespace qv
