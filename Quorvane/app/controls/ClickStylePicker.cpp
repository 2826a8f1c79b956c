/*
 * Fills a combo box with one entry per enum case and carries the choice both ways: a user's pick
 * goes to the binding, and refresh() brings the bound value back.
 */
#include "app/controls/ClickStylePicker.h"

#include "app/controls/ControlFont.h"
#include "platform/Enum.h"
#include "platform/Localization.h"

#include <QSignalBlocker>

namespace qv {

namespace {

QString clickStyleName(ClickStyle style) {
  switch (style) {
    case ClickStyle::ripple: return QStringLiteral("Ripple");
    case ClickStyle::pulse: return QStringLiteral("Pulse");
    case ClickStyle::halo: return QStringLiteral("Halo");
    case ClickStyle::ring: return QStringLiteral("Ring");
    case ClickStyle::touch: return QStringLiteral("Touch");
    case ClickStyle::none: return QStringLiteral("None");
  }
  return {};
}

}  // namespace

ClickStylePicker::ClickStylePicker(const QString& title, Binding<ClickStyle> selection, QWidget* parent)
    : QComboBox(parent), selection_(std::move(selection)) {
  setAccessibleName(localized(title));
  setFont(ControlFont{12}.font());
  for (const auto& c : EnumTraits<ClickStyle>::cases) addItem(localized(clickStyleName(c.value)), int(c.value));
  refresh();
  // Qt sends activated only for a user's choice, so selecting an entry in code doesn't write to
  // the binding.
  connect(this, &QComboBox::activated, this,
          [this](int index) { selection_.set(static_cast<ClickStyle>(itemData(index).toInt())); });
}

void ClickStylePicker::refresh() {
  const QSignalBlocker quiet(this);
  // Entries are found by the enum value stored as their data, not by position; a value without an
  // entry gives -1, which leaves nothing selected.
  setCurrentIndex(findData(int(selection_.get())));
}

}  // namespace qv
