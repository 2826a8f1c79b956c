#pragma once
// A small pop-up menu of devices (microphones, cabled phones): one item per
// device, or a single placeholder ("No microphone found") shown selected.
// Choosing a device runs `onChosen` with its id; choosing the placeholder
// writes nothing, so the engine never tries to open a device named "".
//
// Thread: main.

#include "inspector/SourceChoices.h"

#include <QComboBox>

#include <functional>
#include <vector>

namespace qv {

class DeviceMenu : public QComboBox {
 public:
  explicit DeviceMenu(QWidget* parent = nullptr);

  // Shows `items` with the one whose value is `selection` chosen (none when
  // nothing matches). Writes nothing.
  void showItems(const std::vector<DeviceMenuItem>& items, const QString& selection);
  const std::vector<DeviceMenuItem>& items() const { return items_; }

  // A device was chosen. Main thread.
  std::function<void(const QString& id)> onChosen;

 private:
  std::vector<DeviceMenuItem> items_;
};

}  // namespace qv
