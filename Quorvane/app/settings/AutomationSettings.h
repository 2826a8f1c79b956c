#pragma once
// The Shortcuts & Automation page: the scene keys' chord (with the refused-keys
// count and the laser clash), every global shortcut in this desktop's key names,
// the commands run when going live and when done, and the Stream Deck plug-in's
// installer. It reads the document's settings and the refused hot keys' count and
// redraws when the document or the live side changes.
//
// Thread: main.

#include "app/controls/DocumentBinding.h"
#include "app/settings/SettingsEnvironment.h"
#include "model/SettingEnums.h"

#include <QWidget>

#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace qv {

class LabeledField;
class SettingsGroup;
class LiveSide;
class StageDocument;

// The scene chord menu's label of `chord`.
QString sceneChordMenuLabel(SceneHotkeyModifier chord);
// The shortcut table: title (translated) and keys, in display order.
std::vector<std::pair<QString, QString>> globalShortcutRows(SceneHotkeyModifier scenes);
// The refused-keys warning for `failures` (≥ 1).
QString refusedKeysText(int failures);

class AutomationSettings : public QWidget {
 public:
  explicit AutomationSettings(const SettingsEnvironment& environment, QWidget* parent = nullptr);

  QComboBox* chordMenu() const { return chord_; }
  QLabel* refusedWarning() const { return refused_; }
  QLabel* clashWarning() const { return clash_; }
  // The keys text of each shortcut row, in order.
  const std::vector<QLabel*>& shortcutKeys() const { return keys_; }
  LabeledField* focusOnField() const { return focusOn_; }
  LabeledField* focusOffField() const { return focusOff_; }
  QPushButton* installButton() const { return install_; }

 private:
  void buildScenes();
  void buildShortcuts();
  void buildFocus();
  void buildStreamDeck(const SettingsEnvironment& environment);
  void refresh();

  StageDocument& document_;
  LiveSide& live_;
  std::function<int()> hotkeyFailures_;
  DocumentBinding bind_;
  QComboBox* chord_ = nullptr;
  QLabel* refused_ = nullptr;
  QLabel* clash_ = nullptr;
  std::vector<QLabel*> keys_;
  LabeledField* focusOn_ = nullptr;
  LabeledField* focusOff_ = nullptr;
  QPushButton* install_ = nullptr;
  QCheckBox* linksAllowed_ = nullptr;
};

}  // namespace qv
