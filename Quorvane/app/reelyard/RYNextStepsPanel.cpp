/*
 * Builds the three action buttons and sets their state from the store and the studio. Record and
 * script act on the store directly, passing the studio's hand-over obtained at the click, while
 * start only calls the callback it was given. The panel listens to neither the store nor the
 * studio, so its owner has to call refresh() when the project, the script or a busy state changes.
 * Both are held by reference and must outlive the panel.
 */
#include "app/reelyard/RYNextStepsPanel.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/SectionLabel.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneButton.h"
#include "app/reelyard/RYPalette.h"
#include "app/reelyard/StudioHandOver.h"
#include "app/stage/BusySpinner.h"
#include "platform/Localization.h"
#include "reelyard/DrovikFactoryStore.h"
#include "reelyard/RYProjectFacts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

RYNextStepsPanel::RYNextStepsPanel(DrovikFactoryStore& store, const StudioSide& studio, std::function<void()> onStart,
                                   QWidget* parent)
    : QWidget(parent), store_(store), studio_(studio) {
  setObjectName(QStringLiteral("nextSteps"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  column->addWidget(new SectionLabel(QStringLiteral("Next steps"), this));
  record_ = new ToneButton(localized(QStringLiteral("Record for This Project")), RYPalette::textOnAccent, RYPalette::accentBlue,
                           this, QStringLiteral("record.circle"));
  record_->setObjectName(QStringLiteral("recordForProject"));
  script_ = new QPushButton(localized(QStringLiteral("Send Script to Teleprompter")), this);
  keepSymbolIcon(*script_, QStringLiteral("text.alignleft"), RYPalette::primaryText);
  script_->setObjectName(QStringLiteral("sendScript"));
  script_->setToolTip(localized(QStringLiteral("Put the narration of every scene into the teleprompter")));
  start_ = new QPushButton(this);
  start_->setObjectName(QStringLiteral("startPostProduction"));
  start_->setToolTip(
      localized(QStringLiteral("Ask Drovik to produce the final video. You will be asked to confirm first")));
  // The spinner and the title, centred together in the button.
  auto* label = new QHBoxLayout(start_);
  label->setContentsMargins(8, 0, 8, 0);
  label->setSpacing(6);
  spinner_ = new BusySpinner(start_);
  auto* icon = new QLabel(start_);
  followAppearance(*icon, [icon](Appearance appearance) {
    icon->setPixmap(symbolPixmap(QStringLiteral("wand.and.stars"), 14, RYPalette::primaryText.resolve(appearance),
                                 icon->devicePixelRatioF()));
  });
  auto* title = new QLabel(localized(QStringLiteral("Start Post-production")), start_);
  // The mouse passes through these children, so a press on the icon or the title lands on the
  // button beneath them.
  for (QWidget* w : std::initializer_list<QWidget*>{spinner_, icon, title}) w->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->addStretch(1);
  label->addWidget(spinner_);
  label->addWidget(icon);
  label->addWidget(title);
  label->addStretch(1);
  start_->setMinimumHeight(32);
  for (QPushButton* b : {record_, script_, start_}) {
    b->setMinimumHeight(32);
    // Keeps Return in a dialog from pressing one of these buttons by default.
    b->setAutoDefault(false);
    // Tab still reaches the buttons, but a click on one leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::TabFocus);
    column->addWidget(b);
  }
  // The selected project is looked up at the click; if none is selected by then, nothing happens.
  connect(record_, &QPushButton::clicked, this, [this] {
    // The project as it was when the panel was drawn.
    if (auto project = store_.selectedProject()) store_.recordForProject(*project, studio_.handOver());
  });
  connect(script_, &QPushButton::clicked, this, [this] { store_.sendScriptToPrompter(studio_.handOver()); });
  connect(start_, &QPushButton::clicked, this, [onStart = std::move(onStart)] { onStart(); });
  refresh();
}

// Without a project the buttons are hidden and the rest is skipped, so their enabled states and
// tooltip stay as they were until a refresh with a project sets them again.
void RYNextStepsPanel::refresh() {
  const auto project = store_.selectedProject();
  for (QPushButton* b : {record_, script_, start_}) b->setVisible(project.has_value());
  if (!project) return;
  // A busy studio blocks only recording, and the tooltip then says what to stop first. Sending the
  // script depends solely on there being narration to send.
  const bool busy = studio_.isBusy();
  record_->setEnabled(!busy);
  record_->setToolTip(localized(
      busy ? QStringLiteral("Stop recording, streaming or the virtual camera first")
           : QStringLiteral("Open a Quorvane project for this Drovik project, load the script and go to the Studio")));
  script_->setEnabled(!store_.narrationScript().isEmpty());
  // Needs both a status that allows post-production and no start under way, so a second click
  // cannot ask again while the spinner is showing.
  start_->setEnabled(postProductionAllowed(project->status) && !store_.isStarting());
  spinner_->setVisible(store_.isStarting());
}

}  // namespace qv
