/*
 * Shows the state the camera manager reports and passes the user's clicks back to it. The buttons
 * change nothing here themselves: they call the manager, and its stateChanged signal leads to
 * showState(), which sets the texts and which buttons can be pressed. Removal alone takes a detour
 * through a question, and reaches the manager once the user has confirmed it.
 */
#include "app/inspector/VirtualCameraSection.h"

#include "app/controls/LiteralText.h"
#include "app/controls/SectionLabel.h"
#include "outputs/CameraExtensionManager.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

VirtualCameraSection::VirtualCameraSection(CameraExtensionManager& manager, Removal removal, QWidget* parent)
    : QWidget(parent),
      manager_(manager),
      status_(new QLabel(this)),
      detail_(new QLabel(this)),
      install_(new QPushButton(literalText(localized(QStringLiteral("Install Camera"))), this)),
      refresh_(new QPushButton(literalText(localized(QStringLiteral("Check Again"))), this)) {
  detail_->setWordWrap(true);
  install_->setToolTip(localized(QStringLiteral("Load the virtual camera and start its service; the desktop asks for your password once")));
  refresh_->setToolTip(localized(QStringLiteral("Look for the virtual camera again")));
  connect(install_, &QPushButton::clicked, this, [this] { manager_.install(); });
  connect(refresh_, &QPushButton::clicked, this, [this] { manager_.refresh(); });
  connect(&manager_, &CameraExtensionManager::stateChanged, this, [this] { showState(); });

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->addWidget(install_);
  buttons->addWidget(refresh_);
  if (removal == Removal::offered) {
    remove_ = new QPushButton(literalText(localized(QStringLiteral("Remove Camera"))), this);
    remove_->setToolTip(localized(QStringLiteral("Stop the virtual camera's service so call apps no longer see it")));
    connect(remove_, &QPushButton::clicked, this, &VirtualCameraSection::askRemoval);
    buttons->addWidget(remove_);
  }
  buttons->addStretch(1);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  column->addWidget(new SectionLabel(QStringLiteral("Virtual camera"), this));
  column->addWidget(status_);
  column->addWidget(detail_);
  column->addLayout(buttons);
  // The signal tells of later changes only, so the present state is shown here, once the optional
  // remove button exists and can be set too.
  showState();
}

void VirtualCameraSection::showState() {
  using Kind = CameraExtensionManager::State::Kind;
  const CameraExtensionManager::State& state = manager_.state();
  status_->setText(CameraExtensionManager::statusText(state));
  const QString help = CameraExtensionManager::statusHelp(state);
  // Help that would only repeat the status line is left out, and the empty label is then hidden so
  // it takes no room in the column.
  detail_->setText(help == status_->text() ? QString() : help);
  detail_->setVisible(!detail_->text().isEmpty());
  // Installing again over a working camera, or while one runs, asks for nothing
  // new; with the service stopped it starts it again.
  install_->setEnabled(state.kind == Kind::notInstalled || state.kind == Kind::failed ||
                       state.kind == Kind::awaitingApproval);
  refresh_->setEnabled(state.kind != Kind::installing);
  // Null where removal isn't offered.
  if (remove_)
    remove_->setEnabled(manager_.canUninstall() && (state.kind == Kind::ready || state.kind == Kind::awaitingApproval));
}

QMessageBox* VirtualCameraSection::removalQuestion() const { return question_.data(); }

// Returns while the question is still open; the answer arrives through buttonClicked.
void VirtualCameraSection::askRemoval() {
  auto* box = new QMessageBox(QMessageBox::Warning, localized(QStringLiteral("Remove the virtual camera?")),
                              localized(QStringLiteral("Remove the virtual camera?")), QMessageBox::NoButton, window());
  box->setObjectName(QStringLiteral("removeCamera"));
  // The box deletes itself on closing, which also clears question_, a QPointer, so
  // removalQuestion() then returns null.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  box->setInformativeText(localized(QStringLiteral(
      "Call apps will no longer see Quorvane Camera, and its service won't start when you log in. You can install "
      "it again at any time.")));
  QPushButton* confirm =
      box->addButton(literalText(localized(QStringLiteral("Remove Camera"))), QMessageBox::DestructiveRole);
  box->addButton(QMessageBox::Cancel);
  // Pressing Return straight away must not remove the camera.
  box->setDefaultButton(QMessageBox::Cancel);
  // Cancel and Escape arrive here too, so the clicked button is compared with the confirming one.
  // With the section as context, the connection ends if the section goes before the box, which
  // belongs to the window.
  connect(box, &QMessageBox::buttonClicked, this, [this, confirm](QAbstractButton* clicked) {
    if (clicked == confirm) manager_.uninstall();
  });
  question_ = box;
  box->open();
}

}  // namespace qv
