/*
 * Lays out the take's title, clock, status and two buttons in one row and keeps them in step with
 * the engine. Three status signals lead to refresh(), which builds a content value and touches the
 * widgets only when it differs from the one shown. The buttons keep no path: each click looks up
 * the last take again. The status, takes and projects objects are held by reference and must
 * outlive the strip.
 */
#include "app/stage/TakeStrip.h"

#include "app/controls/DesktopOpen.h"
#include "app/controls/Palette.h"
#include "app/stage/BusySpinner.h"
#include "app/stage/SmallButton.h"
#include "app/stage/StageLabel.h"
#include "engine/ProjectControl.h"
#include "engine/StudioStatus.h"
#include "engine/TakeControl.h"
#include "platform/Localization.h"
#include "takes/TakeFiles.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace qv {

namespace {
const ControlFont titleFont{12.5, QFont::DemiBold};
const ControlFont clockFont{11.5, QFont::Normal, true};
const ControlFont statusFont{11.5};
constexpr double cornerRadius = 10;
}  // namespace

TakeStrip::TakeStrip(const StudioStatus& status, TakeControl& takes, const ProjectControl& projects, QWidget* parent)
    : QWidget(parent),
      statusOfStudio_(status),
      takes_(takes),
      projects_(projects),
      reveal_([this](const QString& file) { revealOnDesktop(file, this); }),
      title_(new StageLabel(titleFont, std::nullopt, this)),
      clock_(new StageLabel(clockFont, Palette::textSecondary, this)),
      spinner_(new BusySpinner(this)),
      status_(new StageLabel(statusFont, Palette::textTertiary, this)),
      revealButton_(makeSmallButton(QStringLiteral("Show in Folder"),
                                    QStringLiteral(QV_TEXT("Reveal the saved take in the file manager")), this)),
      post_(makeSmallButton(QString::fromUtf8("Post…"),
                            QStringLiteral(QV_TEXT("Upload this take to your social accounts through Drovik: post now, "
                                           "schedule or save a draft")),
                            this)) {
  setFixedHeight(stripHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // Title and clock keep the width of their hints, so in a narrow window the status gives way: its
  // minimum width is 0.
  title_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  clock_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // The idle hint is a long sentence in some languages: a narrow window wraps it.
  status_->setMaximumLines(2);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(paddingX, 0, paddingX, 0);
  row->setSpacing(spacing);
  row->addWidget(title_, 0, Qt::AlignVCenter);
  row->addWidget(clock_, 0, Qt::AlignVCenter);
  // Takes the spare width, which holds the title and clock at the left and pushes the rest to the
  // right.
  row->addStretch(1);
  row->addWidget(spinner_, 0, Qt::AlignVCenter);
  row->addWidget(status_, 0, Qt::AlignVCenter);
  row->addWidget(revealButton_, 0, Qt::AlignVCenter);
  row->addWidget(post_, 0, Qt::AlignVCenter);

  connect(revealButton_, &QPushButton::clicked, this, [this] {
    const QString movie = savedMovie();
    if (!movie.isEmpty()) reveal_(movie);
  });
  connect(post_, &QPushButton::clicked, this, [this] {
    // The project's name at the moment of the click, not the take's.
    const QString movie = savedMovie();
    if (!movie.isEmpty()) takes_.postToSocial(movie, projects_.projectName());
  });
  // The take's state and clock, the take being saved and the last one, the next take number.
  for (auto group : {&StudioStatus::recordingChanged, &StudioStatus::takesChanged, &StudioStatus::projectsChanged})
    connect(&statusOfStudio_, group, this, &TakeStrip::refresh);
  // The connections bring only later changes, so the first state is filled in here. A default
  // content has an empty title and therefore differs from the one built, which gets this call past
  // the equality test.
  refresh();
}

QString TakeStrip::savedMovie() const {
  const auto& take = takes_.lastTake();
  // Both click handlers read an empty string as no take and then do nothing.
  return take ? takeMoviePath(take->folder, TakeMovie::program) : QString();
}

void TakeStrip::refresh() {
  const TakeStripContent content = TakeStripContent::of(TakeStripState::of(statusOfStudio_, takes_, projects_));
  // A signal that changes nothing on show ends here, without new texts or a layout pass. Whatever
  // the strip is to display must therefore be part of the content and its comparison.
  if (content == content_) return;
  content_ = content;
  title_->setText(content.title);
  clock_->setText(content.clock.value_or(QString()));
  // A hidden widget takes no room in the row, so without a running take the title stands alone at
  // the left.
  clock_->setVisible(content.clock.has_value());
  status_->setText(content.statusText);
  status_->setToolTip(content.statusToolTip);
  spinner_->setVisible(content.status == TakeStripContent::Status::saving);
  // The saved status also covers a take shown by its note, so both buttons are offered then too;
  // while saving or showing the hint they are hidden.
  const bool saved = content.status == TakeStripContent::Status::saved;
  revealButton_->setVisible(saved);
  post_->setVisible(saved);
}

void TakeStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath ground;
  ground.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
  painter.fillPath(ground, Palette::surface.resolve(*this));
  painter.setPen(QPen(Palette::wash(0.06).resolve(*this), 1));
  // The painter has no brush by default, so this draws just the outline over the filled ground.
  painter.drawPath(ground);
}

}  // namespace qv
