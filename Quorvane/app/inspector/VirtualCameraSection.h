#pragma once
// The camera page's virtual-camera section: where the camera stands, and the
// buttons that install it (approval for the loopback module, then the daemon)
// and check again. The inspector's full camera panel grows around it.
//
// Thread: main.

#include <QWidget>

class QLabel;
class QPushButton;

namespace qv {

class CameraExtensionManager;

class VirtualCameraSection : public QWidget {
 public:
  explicit VirtualCameraSection(CameraExtensionManager& manager, QWidget* parent = nullptr);

  QLabel* status() const { return status_; }
  QPushButton* installButton() const { return install_; }
  QPushButton* refreshButton() const { return refresh_; }

 private:
  void showState();

  CameraExtensionManager& manager_;
  QLabel* status_;
  QLabel* detail_;
  QPushButton* install_;
  QPushButton* refresh_;
};

}  // namespace qv
