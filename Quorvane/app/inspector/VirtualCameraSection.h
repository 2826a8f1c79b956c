#pragma once
// The camera page's virtual-camera section: where the camera stands, and the
// buttons that install it (approval for the loopback module, then the daemon)
// and check again; where removal is offered (the settings page), one more that
// removes it after asking. The inspector's full camera panel grows around it.
//
// Thread: main.

#include <QPointer>
#include <QWidget>

class QLabel;
class QMessageBox;
class QPushButton;

namespace qv {

class CameraExtensionManager;

class VirtualCameraSection : public QWidget {
 public:
  enum class Removal { hidden, offered };
  explicit VirtualCameraSection(CameraExtensionManager& manager, Removal removal = Removal::hidden,
                                QWidget* parent = nullptr);

  QLabel* status() const { return status_; }
  QPushButton* installButton() const { return install_; }
  QPushButton* refreshButton() const { return refresh_; }
  // None unless removal is offered.
  QPushButton* removeButton() const { return remove_; }
  // The open "Remove the virtual camera?" question; none otherwise.
  QMessageBox* removalQuestion() const;

 private:
  void showState();
  void askRemoval();

  CameraExtensionManager& manager_;
  QLabel* status_;
  QLabel* detail_;
  QPushButton* install_;
  QPushButton* refresh_;
  QPushButton* remove_ = nullptr;
  QPointer<QMessageBox> question_;
};

}  // namespace qv
