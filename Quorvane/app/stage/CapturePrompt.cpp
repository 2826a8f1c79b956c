/*
 * Stacks a headline, a sentence about this session and a help button in a column that fixes its
 * own size. The sentence comes from one static function, used for the label at construction and
 * again for the message box behind the button, which keeps the two wordings alike. The session's
 * state is looked up anew for the box, while the label keeps its first text.
 */
#include "app/stage/CapturePrompt.h"

#include "app/controls/Palette.h"
#include "app/controls/WindowAlert.h"
#include "app/shell/ApplicationAppearance.h"
#include "app/stage/SmallButton.h"
#include "app/stage/StageLabel.h"
#include "capture/CaptureErrors.h"
#include "capture/X11Connection.h"
#include "platform/Localization.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {
const ControlFont headlineFont{16, QFont::DemiBold};
const ControlFont bodyFont{12.5};
constexpr int bodyWidth = 420;
}  // namespace

CapturePrompt::CapturePrompt(QWidget* parent)
    : QWidget(parent),
      help_(makeSmallButton(QStringLiteral(QV_TEXT("How to allow screen recording")),
                            QStringLiteral(QV_TEXT("Explain how Quorvane gets permission to record the screen on this desktop")),
                            this)) {
  // It lies on the picture, black until a frame comes: dark appearance always,
  // so the light appearance's dark text doesn't vanish on it.
  setPalette(darkPalette());
  auto* headline = new StageLabel(headlineFont, std::nullopt, this);
  headline->setText(localized(QStringLiteral("Waiting for screen capture")));
  // This desktop's one sentence for the situation, as the capture error says it;
  // it can run longer than the headline, so it wraps under it.
  body_ = new QLabel(sentence(X11Connection::sessionProblem()), this);
  body_->setFont(bodyFont.font());
  body_->setWordWrap(true);
  body_->setAlignment(Qt::AlignHCenter);
  // Starts from the label's palette, inherited from the dark one set above, so the secondary
  // colour resolves to its dark variant.
  QPalette ink = body_->palette();
  ink.setColor(QPalette::WindowText, Palette::textSecondary.resolve(ink));
  body_->setPalette(ink);
  const int advance = QFontMetrics(body_->font()).horizontalAdvance(body_->text()) + 2;
  // A wrapping label has no natural single-line width, so it is set here: text measuring 300 gets
  // 302 and stays on one line, text measuring 600 gets 420 and wraps.
  body_->setFixedWidth(std::min(advance, bodyWidth));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  column->addWidget(headline, 0, Qt::AlignHCenter);
  column->addWidget(body_, 0, Qt::AlignHCenter);
  column->addWidget(help_, 0, Qt::AlignHCenter);
  // The prompt follows its layout's size hint, so its parent has only to position it.
  column->setSizeConstraint(QLayout::SetFixedSize);
  connect(help_, &QPushButton::clicked, this, &CapturePrompt::explain);
}

QString CapturePrompt::sentence(const std::optional<AppError>& sessionProblem) {
  // No session problem means capture is possible here, which leaves the X11 wording.
  return sessionProblem ? sessionProblem->description : captureErrors::noPermissionOnX11();
}

QString CapturePrompt::shownSentence() const { return body_->text(); }

void CapturePrompt::explain() {
  auto* box = new QMessageBox(QMessageBox::Information, localized(QStringLiteral("Screen recording")),
                              sentence(X11Connection::sessionProblem()), QMessageBox::NoButton, this);
  box->addButton(localized(QStringLiteral("OK")), QMessageBox::AcceptRole);
  // Nothing here keeps the box, so closing it has to delete it.
  box->setAttribute(Qt::WA_DeleteOnClose);
  openWindowAlert(*box, this);
}

}  // namespace qv
