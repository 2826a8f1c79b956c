#pragma once
// The 52-point bar across the top of the working window: the application's icon,
// name and project menu on the left, the tab chooser in the middle, and the news
// button, the virtual camera's status pill and the settings button on the right.
//
// Thread: main.

#include "app/controls/Binding.h"
#include "app/controls/SurfacePanel.h"
#include "app/library/ProjectMenu.h"
#include "app/root/MainTab.h"

#include <functional>

class QToolButton;

namespace qv {

class CameraExtensionManager;
class ExtensionStatusPill;
class SegmentedTrack;

class TitleBar : public SurfacePanel {
 public:
  static constexpr int barHeight = 52;
  static constexpr int chooserWidth = 240;

  // `extensions`: the virtual camera's set-up, which the pill shows.
  TitleBar(CameraExtensionManager& extensions, ProjectMenu::Parts project, Binding<MainTab> tab,
           QWidget* parent = nullptr);

  SegmentedTrack* tabChooser() const { return chooser_; }
  ExtensionStatusPill* statusPill() const { return pill_; }
  ProjectMenu* projectMenu() const { return projectMenu_; }
  QToolButton* settingsButton() const { return settings_; }
  // What the settings button opens; the button is disabled until there is one.
  void setOpenSettings(std::function<void()> open);
  const std::function<void()>& openSettings() const { return openSettings_; }

 protected:
  // The settings symbol takes the ink of the current appearance.
  void changeEvent(QEvent* event) override;

 private:
  void tintSettingsSymbol();
  SegmentedTrack* chooser_;
  ExtensionStatusPill* pill_;
  ProjectMenu* projectMenu_;
  QToolButton* settings_;
  std::function<void()> openSettings_;
};

}  // namespace qv
