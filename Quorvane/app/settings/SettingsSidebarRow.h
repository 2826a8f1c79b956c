#pragma once
// One page's row in the settings sidebar: the tinted icon tile, the title
// (semibold and primary when selected, regular and muted otherwise) and, behind
// them, the selected row's fill. The whole row takes the click; its hover help
// is the page's subtitle.
//
// Thread: main.

#include "model/SettingsPage.h"

#include <QAbstractButton>

namespace qv {

class SettingsSidebarRow : public QAbstractButton {
 public:
  static constexpr int rowHeight = 32;
  static constexpr int tileSide = 22;

  explicit SettingsSidebarRow(SettingsPage page, QWidget* parent = nullptr);

  SettingsPage page() const { return page_; }
  void setSelected(bool selected);
  bool isSelected() const { return isChecked(); }
  // Where the icon tile is drawn, in the row's coordinates.
  QRectF tileRect() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  SettingsPage page_;
};

}  // namespace qv
