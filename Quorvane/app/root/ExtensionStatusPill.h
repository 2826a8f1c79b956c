#pragma once
// The title bar's report of the virtual camera's set-up: a dot and the manager's
// status text on a capsule, accent-coloured once the camera is ready. Its hover
// help is the same text, or the failure sentence itself. It only reports: a click
// does nothing.
//
// Thread: main; redraws on every state change of the engine's extension manager.

#include <QWidget>

namespace qv {

class CameraExtensionManager;

class ExtensionStatusPill : public QWidget {
 public:
  explicit ExtensionStatusPill(CameraExtensionManager& manager, QWidget* parent = nullptr);

  QString text() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void stateChanged();

  CameraExtensionManager& manager_;
};

}  // namespace qv
