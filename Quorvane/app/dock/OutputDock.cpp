/*
 * Lays out two groups side by side and opens or closes the go-live sheet. The constructor builds
 * the groups from parts_; followStreamSetup() then runs once from the event loop and again on each
 * streamChanged signal, comparing what the stream control wants with whether sheet_ is set. The
 * references in Parts must outlive the dock, which reads them whenever it follows the stream.
 */
#include "app/dock/OutputDock.h"

#include "app/controls/ControlFont.h"
#include "app/controls/Hairline.h"
#include "app/controls/Palette.h"
#include "app/controls/SectionLabel.h"
#include "app/controls/WindowAlert.h"
#include "app/dock/MicMeterCard.h"
#include "app/dock/RecordCard.h"
#include "app/dock/StreamCard.h"
#include "app/dock/VirtualCameraCard.h"
#include "engine/LiveStreamControl.h"
#include "engine/StudioStatus.h"
#include "platform/Localization.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace qv {

namespace {
constexpr int groupGap = 16;
constexpr int columnGap = 8;
constexpr int cardGap = 12;
constexpr QMargins rowPadding{20, 12, 20, 14};
const ControlFont taglineFont{11.5};
}  // namespace

OutputDock::OutputDock(Parts parts, QWidget* parent)
    : QWidget(parent), parts_(std::move(parts)), hairline_(new Hairline(this)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(rowPadding);
  row->setSpacing(groupGap);
  // Stretch 0 against 1: the audio group keeps its own width and the outputs take what is left.
  row->addWidget(makeAudioGroup(), 0, Qt::AlignTop);
  row->addWidget(makeOutputsGroup(), 1, Qt::AlignTop);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // Made before the groups, the hairline would otherwise lie beneath them.
  hairline_->raise();

  connect(&parts_.status, &StudioStatus::streamChanged, this, &OutputDock::followStreamSetup);
  // A request made before the dock existed is answered once the dock has its window.
  QTimer::singleShot(0, this, &OutputDock::followStreamSetup);
}

QWidget* OutputDock::makeAudioGroup() {
  auto* group = new QWidget(this);
  auto* column = new QVBoxLayout(group);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(columnGap);
  column->addWidget(new SectionLabel(QStringLiteral(QV_TEXT("Audio")), group), 0, Qt::AlignLeft);
  mic_ = new MicMeterCard(parts_.status, parts_.sources, parts_.document, group);
  mic_->setFixedWidth(micCardWidth);
  column->addWidget(mic_, 0, Qt::AlignLeft);
  return group;
}

QWidget* OutputDock::makeOutputsGroup() {
  auto* group = new QWidget(this);
  auto* column = new QVBoxLayout(group);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(columnGap);

  auto* header = new QHBoxLayout;
  header->addWidget(new SectionLabel(QStringLiteral(QV_TEXT("Outputs")), group), 0, Qt::AlignVCenter);
  header->addStretch(1);
  tagline_ = new QLabel(localized(QStringLiteral("One stage. Any combination, at the same time.")), group);
  tagline_->setFont(taglineFont.font());
  colourTagline();
  header->addWidget(tagline_, 0, Qt::AlignVCenter);
  column->addLayout(header);

  auto* cards = new QHBoxLayout;
  cards->setSpacing(cardGap);
  record_ = new RecordCard(parts_.status, parts_.takes, parts_.document, parts_.actions, group);
  virtualCamera_ = new VirtualCameraCard(parts_.status, parts_.virtualCamera, parts_.document,
                                         parts_.actions.setVirtualCameraOn, group);
  stream_ = new StreamCard(parts_.status, parts_.liveStream, parts_.document, group);
  // Equal stretch: the three share the width beside the audio group.
  for (QWidget* card : {static_cast<QWidget*>(record_), static_cast<QWidget*>(virtualCamera_),
                        static_cast<QWidget*>(stream_)})
    cards->addWidget(card, 1, Qt::AlignVCenter);
  column->addLayout(cards);
  return group;
}

void OutputDock::followStreamSetup() {
  if (!parts_.liveStream.showsSetup()) {
    // sheet_ is not cleared here: the finished handler does so, or the QPointer once the sheet is
    // deleted.
    if (sheet_) sheet_->close();
    return;
  }
  if (sheet_) return;  // one sheet at a time
  StreamSetupView* sheet = parts_.makeStreamSetup(this);
  sheet->setAttribute(Qt::WA_DeleteOnClose);
  // Gone from the dock as soon as it closes, before its deferred deletion.
  connect(sheet, &QDialog::finished, this, [this, sheet] {
    // The comparison keeps a late signal from an old sheet from clearing the pointer to a newer
    // one.
    if (sheet_ == sheet) sheet_ = nullptr;
  });
  // Set before opening, so that a streamChanged raised while the sheet opens finds it and does not
  // make a second.
  sheet_ = sheet;
  openWindowAlert(*sheet, this);
}

// The colour is resolved to a fixed value, so it has to be worked out again after a palette
// change. The new palette goes to the label alone, so the dock gets no PaletteChange from this and
// changeEvent() is not entered again.
void OutputDock::colourTagline() {
  QPalette colours = tagline_->palette();
  colours.setColor(QPalette::WindowText, Palette::textTertiary.resolve(*this));
  tagline_->setPalette(colours);
}

void OutputDock::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The event can come before makeOutputsGroup() has made the label.
  if (event->type() == QEvent::PaletteChange && tagline_) colourTagline();
}

void OutputDock::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Palette::sunken.resolve(*this));
}

// The hairline is not in the layout, so its width is set here by hand.
void OutputDock::resizeEvent(QResizeEvent*) { hairline_->setGeometry(0, 0, width(), 1); }

}  // namespace qv
