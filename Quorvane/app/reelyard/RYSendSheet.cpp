/*
 * Keeps the sheet's state in a few fields and lets refresh() bring the labels, bar and buttons in
 * line with them, so each step changes the fields first and calls refresh() after. A showing
 * starts probeFile(), and send() does nothing until that measurement has come back. send() then
 * hands the footage, the target and the measured length to the store, which answers through a
 * progress and a completion callback. The target menu runs apart from this: refreshTargets() fills
 * it from the store at construction and at each change the store signals. isSending_ is the gate
 * that send(), reject() and closeEvent() check.
 */
#include "app/reelyard/RYSendSheet.h"

#include "app/reelyard/RYPalette.h"
#include "app/controls/ToneLabel.h"
#include "media/MovieLength.h"
#include "platform/Localization.h"
#include "reelyard/RYCardText.h"
#include "reelyard/DrovikFactoryStore.h"
#include "reelyard/RYSendChoices.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// The bar counts in whole numbers, so the upload's 0 to 1 fraction is scaled to thousandths:
// 0.4567 shows as 457.
constexpr int progressSteps = 1000;

// Plain text format matters because a label otherwise guesses: a file name that looks like markup
// would be rendered instead of shown.
ToneLabel* plainLabel(DynamicColor tone, ControlFont font, QWidget* parent, const char* name) {
  auto* label = new ToneLabel(tone, font, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

RYSendSheet::RYSendSheet(DrovikFactoryStore& store, RYFootage item, QWidget* parent)
    : QDialog(parent), store_(store), item_(std::move(item)) {
  setObjectName(QStringLiteral("reelyardSendSheet"));
  setWindowTitle(localized(QStringLiteral("Send to Drovik")));
  setWindowModality(Qt::WindowModal);
  setFixedWidth(440);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(20, 20, 20, 20);
  column->setSpacing(14);
  auto* heading = plainLabel(RYPalette::primaryText, {17, QFont::DemiBold}, this, "sendHeading");
  heading->setText(localized(QStringLiteral("Send to Drovik")));
  auto* title = plainLabel(RYPalette::primaryText, {12.5, QFont::DemiBold}, this, "sendTitle");
  title->setText(shownFootageTitle(item_));  // names from disk, taken literally
  title->setWordWrap(true);
  // Room for two lines and 2 spare pixels: with a line spacing of 15 the title stops at 32,
  // however long the name.
  title->setMaximumHeight(title->fontMetrics().lineSpacing() * 2 + 2);

  auto* targetRow = new QHBoxLayout;
  targetRow->setSpacing(10);
  auto* targetLabel = plainLabel(RYPalette::bodyText, {12}, this, "sendTargetLabel");
  targetLabel->setText(localized(QStringLiteral("Footage goes to")));
  target_ = new QComboBox(this);
  target_->setObjectName(QStringLiteral("sendTarget"));
  target_->setAccessibleName(localized(QStringLiteral("Footage goes to")));
  targetRow->addWidget(targetLabel);
  targetRow->addWidget(target_, 1);

  auto* lengthRow = new QHBoxLayout;
  lengthRow->setSpacing(6);
  auto* lengthLabel = plainLabel(RYPalette::bodyText, {12}, this, "sendLengthLabel");
  lengthLabel->setText(localized(QStringLiteral("Length")));
  length_ = plainLabel(RYPalette::primaryText, {11.5, QFont::Normal, true}, this, "sendLength");
  size_ = plainLabel(RYPalette::secondaryText, {11.5}, this, "sendSize");
  lengthRow->addWidget(lengthLabel);
  lengthRow->addWidget(length_);
  lengthRow->addWidget(size_);
  lengthRow->addStretch(1);

  warning_ = plainLabel(RYPalette::red, {12}, this, "sendWarning");
  warning_->setWordWrap(true);
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QStringLiteral("sendProgress"));
  bar_->setRange(0, progressSteps);
  bar_->setTextVisible(false);
  QPalette tint = bar_->palette();
  tint.setColor(QPalette::Highlight, RYPalette::accentBlue.resolve(*this));
  bar_->setPalette(tint);
  errorText_ = plainLabel(RYPalette::red, {12}, this, "sendError");
  errorText_->setWordWrap(true);
  errorText_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* buttons = new QHBoxLayout;
  cancel_ = new QPushButton(localized(QStringLiteral("Cancel")), this);
  cancel_->setObjectName(QStringLiteral("sendCancel"));
  cancel_->setAutoDefault(false);  // Return never cancels
  upload_ = new QPushButton(localized(QStringLiteral("Upload and Attach")), this);
  upload_->setObjectName(QStringLiteral("sendUpload"));
  upload_->setToolTip(localized(QStringLiteral("Upload the video to Drovik and attach it to the chosen target")));
  upload_->setDefault(true);
  buttons->addStretch(1);
  buttons->addWidget(cancel_);
  buttons->addWidget(upload_);

  column->addWidget(heading);
  column->addWidget(title);
  column->addLayout(targetRow);
  column->addLayout(lengthRow);
  column->addWidget(warning_);
  column->addWidget(bar_);
  column->addWidget(errorText_);
  column->addLayout(buttons);

  connect(cancel_, &QPushButton::clicked, this, &RYSendSheet::reject);
  connect(upload_, &QPushButton::clicked, this, &RYSendSheet::send);
  connect(&store_, &DrovikFactoryStore::changed, this, &RYSendSheet::refreshTargets);
  // Both calls write to widgets made above, so they stay at the end of the constructor.
  refreshTargets();
  refresh();
}

// Looks the menu's current row up in a list built afresh from the store. An empty menu reports row
// -1, and that, like a row past the list's end, gives the project as a whole.
RYTarget RYSendSheet::target() const {
  const auto targets = sendTargets(store_.detail());
  const int index = target_->currentIndex();
  return index >= 0 && size_t(index) < targets.size() ? targets[size_t(index)].target : RYTarget::project();
}

void RYSendSheet::refreshTargets() {
  const auto targets = sendTargets(store_.detail());
  QStringList texts;
  // A menu's entries show "&" as written: no mnemonic marks to escape.
  for (const auto& t : targets) texts << t.text;
  QStringList shown;
  for (int i = 0; i < target_->count(); ++i) shown << target_->itemText(i);
  // A store change that leaves the texts alone ends here, so the menu isn't torn down and refilled
  // for unrelated news.
  if (texts == shown) return;
  // The choice follows its target, not its row, when the scenes change.
  const RYTarget chosen = target_->count() ? target() : RYTarget::project();
  target_->clear();
  target_->addItems(texts);
  for (size_t i = 0; i < targets.size(); ++i)
    if (targets[i].target == chosen) target_->setCurrentIndex(int(i));
}

// Reads the fields and never changes them, so it can be repeated at any point.
void RYSendSheet::refresh() {
  length_->setText(sendLengthText(duration_));
  size_->setText(fileSizeText(fileSize_));
  warning_->setText(tooLargeText(fileSize_));
  // Strictly greater: a file of exactly the limit gets no warning.
  warning_->setVisible(fileSize_ > maxUploadBytes);
  bar_->setVisible(isSending_);
  // Clamped before scaling, so a fraction of 1.2 fills the bar at 1000 instead of leaving its
  // range.
  bar_->setValue(int(std::lround(std::clamp(progress_, 0.0, 1.0) * progressSteps)));
  errorText_->setText(error_.value_or(QString()));
  errorText_->setVisible(error_.has_value());
  target_->setEnabled(!isSending_);
  cancel_->setEnabled(!isSending_);
  upload_->setEnabled(canSend(fileSize_, durationLoaded_, isSending_));
  // The warning, bar and error come and go, so the height is fitted again each time; the width is
  // fixed.
  adjustSize();
}

void RYSendSheet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The window system sends spontaneous show events, for instance when a minimised window returns;
  // those don't start another measurement.
  if (!event->spontaneous()) probeFile();
}

void RYSendSheet::probeFile() {
  // Each job carries the number of its showing. If the sheet is shown again while job 1 still
  // reads the file, showing_ is 2, and job 1's late answer no longer matches.
  const int showing = ++showing_;
  duration_.reset();
  durationLoaded_ = false;
  fileSize_ = 0;
  refresh();
  // The job gets copies of the path and number and only passes this guarded pointer along; the
  // sheet itself is touched back on the main thread.
  QPointer<RYSendSheet> self(this);
  const QString path = item_.url;
  QThreadPool::globalInstance()->start([self, path, showing] {
    const QFileInfo info(path);
    // A file that is gone counts as 0 bytes.
    const int64_t size = info.exists() ? int64_t(info.size()) : 0;
    const std::optional<double> length = movieLength(path);
    // Posted to the application object, which lives on the main thread and doesn't depend on the
    // sheet still existing.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [self, size, length, showing] {
      if (!self || self->showing_ != showing) return;
      self->fileSize_ = size;
      self->duration_ = length;
      // Means that measuring has finished, not that a length was found: duration_ may still be
      // empty, and send() passes it on that way.
      self->durationLoaded_ = true;
      self->refresh();
    });
  });
}

void RYSendSheet::send() {
  if (isSending_ || !durationLoaded_ || !canSend(fileSize_, durationLoaded_, false)) return;
  // Set before the store is called, so a callback that ran during the call would already find the
  // sheet sending.
  isSending_ = true;
  error_.reset();
  progress_ = 0;
  refresh();
  QPointer<RYSendSheet> self(this);
  store_.send(
      item_, target(), duration_,
      [self](double fraction) {
        // Drops progress that arrives after the upload has ended or the sheet has gone.
        if (!self || !self->isSending_) return;
        self->progress_ = fraction;
        self->refresh();
      },
      [self](std::optional<ServiceError> failure) {
        if (!self) return;
        if (!failure) {
          // Cleared before accept(), so whoever reacts to the dialog's end sees it idle. Nothing
          // touches the sheet after accept(), as that reaction may delete it.
          self->isSending_ = false;
          self->accept();
          return;
        }
        // The error stays until the next send() clears it and sets the progress back to 0.
        self->error_ = failure->message;
        self->isSending_ = false;
        self->refresh();
      });
}

// Escape reaches this too, through QDialog, so one check covers the key and the button.
void RYSendSheet::reject() {
  if (isSending_) return;  // an upload can't be abandoned from here
  QDialog::reject();
}

void RYSendSheet::closeEvent(QCloseEvent* event) {
  if (isSending_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace qv
