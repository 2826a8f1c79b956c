#include "app/stage/CapturePrompt.h"

#include "app/ApplicationAppearance.h"
#include "app/controls/Palette.h"
#include "app/controls/WindowAlert.h"
#include "app/stage/SmallButton.h"
#include "app/stage/StageLabel.h"
#include "platform/Localization.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {
const ControlFont headlineFont{16, QFont::DemiBold};
const ControlFont bodyFont{12.5};
}  // namespace

CapturePrompt::CapturePrompt(QWidget* parent)
    : QWidget(parent),
      help_(makeSmallButton(QStringLiteral("How to allow screen recording"),
                            QStringLiteral("Explain how Quorvane gets permission to record the screen on this desktop"),
                            this)) {
  // It lies on the picture, black until a frame comes: dark appearance always,
  // so the light appearance's dark text doesn't vanish on it.
  setPalette(darkPalette());
  auto* headline = new StageLabel(headlineFont, std::nullopt, this);
  headline->setText(localized(QStringLiteral("Waiting for screen capture")));
  auto* body = new StageLabel(bodyFont, Palette::textSecondary, this);
  body->setText(localized(QStringLiteral("Allow Screen Recording for Quorvane, then reopen the app.")));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  column->addWidget(headline, 0, Qt::AlignHCenter);
  column->addWidget(body, 0, Qt::AlignHCenter);
  column->addWidget(help_, 0, Qt::AlignHCenter);
  column->setSizeConstraint(QLayout::SetFixedSize);
  connect(help_, &QPushButton::clicked, this, &CapturePrompt::explain);
}

QString CapturePrompt::explanation(const QString& platformName) {
  if (platformName == QLatin1String("wayland"))
    return localized(QStringLiteral(
        "On Wayland the desktop asks whether Quorvane may share the screen when capture starts. Allow it in that "
        "dialog (or in the desktop's screen sharing settings), then reopen the app."));
  return localized(QStringLiteral(
      "On X11 every program may record the screen; there is no permission to give. Quorvane couldn't capture the "
      "display: check that it runs on the desktop you present, then reopen the app."));
}

void CapturePrompt::explain() {
  auto* box = new QMessageBox(QMessageBox::Information, localized(QStringLiteral("Screen recording")),
                              explanation(QGuiApplication::platformName()), QMessageBox::NoButton, this);
  box->addButton(localized(QStringLiteral("OK")), QMessageBox::AcceptRole);
  box->setAttribute(Qt::WA_DeleteOnClose);
  openWindowAlert(*box, this);
}

}  // namespace qv
