#include "app/controls/ClickStylePicker.h"

#include "app/controls/ControlFont.h"
#include "platform/Enum.h"
#include "platform/Localization.h"

#include <QSignalBlocker>

namespace qv {

ClickStylePicker::ClickStylePicker(const QString& title, Binding<ClickStyle> selection, QWidget* parent)
    : QComboBox(parent), selection_(std::move(selection)) {
  setAccessibleName(title);
  setFont(ControlFont{12}.font());
  for (const auto& c : EnumTraits<ClickStyle>::cases) {
    QString name = QString::fromLatin1(c.raw.data(), qsizetype(c.raw.size()));
    name[0] = name[0].toUpper();
    addItem(localized(name), int(c.value));
  }
  refresh();
  connect(this, &QComboBox::activated, this,
          [this](int index) { selection_.set(static_cast<ClickStyle>(itemData(index).toInt())); });
}

void ClickStylePicker::refresh() {
  const QSignalBlocker quiet(this);
  setCurrentIndex(findData(int(selection_.get())));
}

}  // namespace qv
