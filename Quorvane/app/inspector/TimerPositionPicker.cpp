/*
 * Each menu entry carries its enum value as item data, so the bound position is read and written
 * by value, whatever row it stands in.
 */
#include "app/inspector/TimerPositionPicker.h"

#include "app/controls/ControlFont.h"
#include "platform/Enum.h"
#include "platform/Localization.h"
#include "presenter/TimerFace.h"

#include <QSignalBlocker>

namespace qv {

TimerPositionPicker::TimerPositionPicker(Binding<TimerPosition> position, QWidget* parent)
    : QComboBox(parent), position_(std::move(position)) {
  setFont(ControlFont{11}.font());
  setMaximumWidth(maxWidth);
  setAccessibleName(localized(QStringLiteral("Position")));
  for (const auto& c : EnumTraits<TimerPosition>::cases) addItem(timerPositionName(c.value), int(c.value));
  refresh();
  // activated fires for the user's choice alone, so refresh() never writes back.
  connect(this, &QComboBox::activated, this,
          [this](int index) { position_.set(static_cast<TimerPosition>(itemData(index).toInt())); });
}

void TimerPositionPicker::refresh() {
  const QSignalBlocker quiet(this);
  // A value without an entry gives -1, which leaves nothing selected.
  setCurrentIndex(findData(int(position_.get())));
}

}  // namespace qv
