#include "app/inspector/VirtualCameraSection.h"

#include "app/controls/LiteralText.h"
#include "app/controls/SectionLabel.h"
#include "outputs/CameraExtensionManager.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

VirtualCameraSection::VirtualCameraSection(CameraExtensionManager& manager, QWidget* parent)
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
  buttons->addStretch(1);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  column->addWidget(new SectionLabel(QStringLiteral("Virtual camera"), this));
  column->addWidget(status_);
  column->addWidget(detail_);
  column->addLayout(buttons);
  showState();
}

void VirtualCameraSection::showState() {
  using Kind = CameraExtensionManager::State::Kind;
  const CameraExtensionManager::State& state = manager_.state();
  status_->setText(CameraExtensionManager::statusText(state));
  const QString help = CameraExtensionManager::statusHelp(state);
  detail_->setText(help == status_->text() ? QString() : help);
  detail_->setVisible(!detail_->text().isEmpty());
  // Installing again over a working camera, or while one runs, asks for nothing new.
  install_->setEnabled(state.kind == Kind::notInstalled || state.kind == Kind::failed);
  refresh_->setEnabled(state.kind != Kind::installing);
}

}  // namespace qv
