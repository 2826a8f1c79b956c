#pragma once
// Settings → Presets & Diagnostics: the preset library; exporting the current
// setup to a ".qvPreset" file (without this computer's devices or the scenes'
// own sources) and importing one (the current setup autosaved first); the brand
// accent and the away message; the performance overlay and the folder of crash
// and diagnostic logs. Settings are written to the document, each change one commit.
//
// Thread: main.

#include "app/controls/DocumentBinding.h"
#include "app/settings/SettingsEnvironment.h"

#include <QWidget>

class QPushButton;

namespace qv {

class ColorWell;
class LabeledField;
class PresetLibrary;
class LiveSide;
class ProjectControl;
class StageDocument;
class SwitchRow;

class PresetSettings : public QWidget {
 public:
  explicit PresetSettings(const SettingsEnvironment& environment, QWidget* parent = nullptr);

  // Writes the current setup as a portable preset to `path`, atomically; why
  // not when it failed (also shown on the live side's error line).
  std::optional<QString> exportTo(const QString& path);
  // Loads the preset file at `path`, the current setup autosaved first.
  void importFrom(const QString& path);

  PresetLibrary* library() const { return library_; }
  QPushButton* exportButton() const { return export_; }
  QPushButton* importButton() const { return import_; }
  ColorWell* accentWell() const { return accent_; }
  LabeledField* awayField() const { return away_; }
  SwitchRow* performanceSwitch() const { return performance_; }
  QPushButton* showFolderButton() const { return showFolder_; }

 protected:
  // The new preset's name field takes the keyboard, so a name can be typed at once.
  void showEvent(QShowEvent* event) override;

 private:
  void exportCurrent();
  void importChosen();

  StageDocument& document_;
  LiveSide& live_;
  ProjectControl& projects_;
  DocumentBinding bind_;
  SettingsEnvironment environment_;
  PresetLibrary* library_;
  QPushButton* export_ = nullptr;
  QPushButton* import_ = nullptr;
  ColorWell* accent_ = nullptr;
  LabeledField* away_ = nullptr;
  SwitchRow* performance_ = nullptr;
  QPushButton* showFolder_ = nullptr;
};

}  // namespace qv
