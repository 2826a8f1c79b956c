#include "app/pickers/DeviceMenu.h"

#include "app/controls/ControlFont.h"

#include <QSignalBlocker>

namespace qv {

DeviceMenu::DeviceMenu(QWidget* parent) : QComboBox(parent) {
  setFont(ControlFont{12}.font());
  // As wide as its longest entry, up to what the inspector's row leaves; a
  // longer device name is elided rather than the placeholder text cut.
  setSizeAdjustPolicy(QComboBox::AdjustToContents);
  setMaximumWidth(180);
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (index < 0 || size_t(index) >= items_.size()) return;
    const DeviceMenuItem& item = items_[size_t(index)];
    if (item.placeholder || !onChosen) return;
    onChosen(item.value);
  });
}

void DeviceMenu::showItems(const std::vector<DeviceMenuItem>& items, const QString& selection) {
  const QSignalBlocker quiet(this);
  if (items.size() != items_.size() ||
      !std::equal(items.begin(), items.end(), items_.begin(), [](const auto& a, const auto& b) {
        return a.title == b.title && a.value == b.value && a.placeholder == b.placeholder;
      })) {
    clear();
    for (const auto& item : items) addItem(item.title, item.value);
    items_ = items;
  }
  int chosen = -1;
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].value == selection) {
      chosen = int(i);
      break;
    }
  setCurrentIndex(chosen);
}

}  // namespace qv
