#pragma once
// Settings → Permissions: Screen Recording, Camera, Microphone and (optional)
// Accessibility as this desktop grants them now, read again every second while
// the page shows. It asks for nothing and stores nothing.
//
// Thread: main; the reads run on a worker thread (PermissionWatch) and what
// they find is shown on the main thread.

#include "app/settings/SettingsEnvironment.h"
#include "capture/PermissionProbe.h"

#include <QWidget>

#include <array>
#include <functional>

class QTimer;

namespace qv {

class PermissionLine;
class PermissionWatch;
class SettingsGroup;

class PermissionSettings : public QWidget {
 public:
  explicit PermissionSettings(const SettingsEnvironment& environment, QWidget* parent = nullptr);

  // Screen, camera, microphone, accessibility.
  PermissionLine* line(int index) const { return lines_[size_t(index)]; }
  SettingsGroup* group() const { return group_; }
  // Reads again; the lines follow once the answer is in.
  void recheck();
  bool isReading() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void showState(const PermissionState& state);

  std::array<PermissionLine*, 4> lines_{};
  SettingsGroup* group_;
  QTimer* ticker_;
  PermissionWatch* watch_;
};

}  // namespace qv
