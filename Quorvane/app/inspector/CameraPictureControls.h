#pragma once
// The active camera's format menus (shape, resolution, frame rate), each a row
// only when it offers two or more choices, none at all while the camera reports
// no formats. A choice replaces its own field of the camera's stored choice and
// hands it to the capture, which snaps it to what the camera offers and restarts
// the camera; filling the menus again writes nothing.
//
// Thread: main.

#include "inspector/CameraFormatMenus.h"

#include <QWidget>

#include <vector>

class QComboBox;

namespace qv {

class LiveCapture;

class CameraPictureControls : public QWidget {
 public:
  explicit CameraPictureControls(LiveCapture& capture, QWidget* parent = nullptr);

  // Rebuilds the rows when the camera's formats or its choice changed.
  void refresh();
  // The menu of a row by its title ("Resolution"), or null when the row isn't there.
  QComboBox* menu(const QString& title) const;

 private:
  void choose(CameraFormatField field, const CameraFormatEntry& entry);

  LiveCapture& capture_;
  std::vector<CameraFormatMenu> shown_;
  bool built_ = false;
  QWidget* rows_ = nullptr;
};

}  // namespace qv
