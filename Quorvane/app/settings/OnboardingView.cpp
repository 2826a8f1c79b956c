#include "app/settings/OnboardingView.h"

#include "app/controls/ControlFont.h"
#include "app/controls/LiteralText.h"
#include "capture/CaptureAccess.h"
#include "platform/Localization.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace qv {

namespace {

QString statusText(CaptureAuthorizationStatus status) {
  switch (status) {
    case CaptureAuthorizationStatus::authorized: return localized(QStringLiteral("Allowed"));
    case CaptureAuthorizationStatus::denied: return localized(QStringLiteral("Denied"));
    case CaptureAuthorizationStatus::restricted: return localized(QStringLiteral("Restricted"));
    case CaptureAuthorizationStatus::notDetermined: return localized(QStringLiteral("Not asked yet"));
  }
  return {};
}

}  // namespace

OnboardingView::OnboardingView(Binding<bool> isPresented, const CaptureAccess& access,
                               std::function<bool()> screenPreflight, QWidget* parent)
    : QWidget(parent),
      isPresented_(std::move(isPresented)),
      access_(access),
      screenPreflight_(std::move(screenPreflight)),
      screen_(new QLabel(this)),
      camera_(new QLabel(this)),
      microphone_(new QLabel(this)),
      ticker_(new QTimer(this)) {
  setObjectName(QStringLiteral("onboarding"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(28, 28, 28, 28);
  auto* title = new QLabel(localized(QStringLiteral("Welcome to Quorvane")), this);
  title->setFont(ControlFont{20, QFont::DemiBold}.font());
  column->addWidget(title);
  auto* form = new QFormLayout;
  form->addRow(localized(QStringLiteral("Screen recording")), screen_);
  form->addRow(localized(QStringLiteral("Camera")), camera_);
  form->addRow(localized(QStringLiteral("Microphone")), microphone_);
  column->addLayout(form);
  auto* next = new QPushButton(literalText(localized(QStringLiteral("Continue"))), this);
  next->setDefault(true);
  connect(next, &QPushButton::clicked, this, &OnboardingView::finish);
  column->addWidget(next, 0, Qt::AlignLeft);
  column->addStretch(1);
  connect(ticker_, &QTimer::timeout, this, &OnboardingView::tick);
  ticker_->start(1000);
  tick();
}

void OnboardingView::tick() {
  screen_->setText(screenPreflight_() ? localized(QStringLiteral("Allowed")) : localized(QStringLiteral("Not available")));
  camera_->setText(statusText(access_.authorizationStatus(CaptureMediaType::video)));
  microphone_->setText(statusText(access_.authorizationStatus(CaptureMediaType::audio)));
}

QStringList OnboardingView::stateTexts() const { return {screen_->text(), camera_->text(), microphone_->text()}; }

void OnboardingView::finish() { isPresented_.set(false); }

}  // namespace qv
