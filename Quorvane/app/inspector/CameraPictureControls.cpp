/*
 * Keeps a list of labelled combo boxes in step with the formats the capture reports. `refresh`
 * works out the wanted menus, compares them with those last shown and swaps the whole row
 * container only when they differ. A pick goes through `choose`, which writes to the capture and
 * leaves the boxes alone. Nothing here subscribes to the capture, so new rows appear only once
 * `refresh` is called again.
 */
#include "app/inspector/CameraPictureControls.h"

#include "app/controls/ControlFont.h"
#include "app/controls/InlineRow.h"
#include "engine/LiveCapture.h"
#include "platform/Localization.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace qv {

namespace {

// Order counts, and so does the selected index; titles and help take no part, so a change in those
// alone rebuilds nothing.
bool sameMenus(const std::vector<CameraFormatMenu>& a, const std::vector<CameraFormatMenu>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].field != b[i].field || a[i].entries != b[i].entries || a[i].chosen != b[i].chosen) return false;
  return true;
}

}  // namespace

CameraPictureControls::CameraPictureControls(LiveCapture& capture, QWidget* parent)
    : QWidget(parent), capture_(capture) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  refresh();
}

void CameraPictureControls::refresh() {
  const LiveCapture& capture = capture_;
  std::vector<CameraFormatMenu> menus = cameraFormatMenus(capture.cameraFormats(), capture.cameraFormatChoice());
  // `built_` tells "never built" from "built empty": `shown_` starts empty, so without it a first
  // empty list would count as unchanged.
  const bool same = built_ && sameMenus(menus, shown_);
  // An empty list takes no room in the section.
  if (parentWidget()) setVisible(!menus.empty());
  // Visibility is settled before this return. A widget without a parent is skipped there, as
  // showing it would open a window.
  if (same) return;
  built_ = true;
  shown_ = std::move(menus);
  // The choice that brought us here may still be announced by one of these menus,
  // which Qt reads again after the signal: they go once that event has returned.
  if (rows_) {
    rows_->hide();
    layout()->removeWidget(rows_);
    rows_->deleteLater();
  }
  rows_ = new QWidget(this);
  auto* column = new QVBoxLayout(rows_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  for (const CameraFormatMenu& m : shown_) {
    auto* box = new QComboBox;
    box->setFont(ControlFont{11}.font());
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setAccessibleName(localized(m.title));
    // The untranslated title is the key `menu` searches by, whatever the language.
    box->setObjectName(m.title);
    for (const CameraFormatEntry& e : m.entries)
      box->addItem(e.title);
    box->setCurrentIndex(m.chosen);  // before the connection: filling writes nothing
    const CameraFormatField field = m.field;
    const std::vector<CameraFormatEntry> entries = m.entries;
    // `activated` fires for the user's picks only. The handler holds its own copy of the entries,
    // so replacing `shown_` can't invalidate it.
    connect(box, &QComboBox::activated, this, [this, field, entries](int index) {
      if (index >= 0 && size_t(index) < entries.size()) choose(field, entries[size_t(index)]);
    });
    column->addWidget(new InlineRow(m.title, m.help, box));
  }
  layout()->addWidget(rows_);
}

QComboBox* CameraPictureControls::menu(const QString& title) const {
  return rows_ ? rows_->findChild<QComboBox*>(title) : nullptr;
}

void CameraPictureControls::choose(CameraFormatField field, const CameraFormatEntry& entry) {
  capture_.setCameraFormatChoice(choosingFormat(capture_.cameraFormatChoice(), field, entry));
}

}  // namespace qv
