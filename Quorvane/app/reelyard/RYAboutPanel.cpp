/*
 * Fills the panel from the store's selected project each time display is called. The notice and
 * the brief are labels made once and given new text, while the rows of facts are rebuilt as one
 * block, and only when they differ from those last shown. A missing value gets no row, and without
 * a selected project only the heading stays visible.
 */
#include "app/reelyard/RYAboutPanel.h"

#include "app/reelyard/RYPalette.h"
#include "app/controls/SectionLabel.h"
#include "app/controls/ToneLabel.h"
#include "reelyard/RYStatusWords.h"
#include "app/reelyard/RYFact.h"
#include "platform/DateText.h"
#include "platform/Localization.h"
#include "reelyard/DrovikFactoryStore.h"
#include "reelyard/RYProjectFacts.h"

#include <QVBoxLayout>

#include <algorithm>

namespace qv {

RYAboutPanel::RYAboutPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("aboutPanel"));
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(9);
  column_->addWidget(new SectionLabel(QStringLiteral("About"), this));
  notice_ = new ToneLabel(RYPalette::inkOfStatus(StatusTone::amber), {12.5, QFont::DemiBold}, this);
  notice_->setObjectName(QStringLiteral("waitingNotice"));
  notice_->setTextFormat(Qt::PlainText);
  notice_->setWordWrap(true);
  brief_ = new ToneLabel(RYPalette::bodyText, {12}, this);
  brief_->setObjectName(QStringLiteral("brief"));
  brief_->setTextFormat(Qt::PlainText);
  brief_->setWordWrap(true);
  brief_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // At a line spacing of 15 pixels the cap is 91; text beyond it is cut, not scrolled.
  brief_->setMaximumHeight(brief_->fontMetrics().lineSpacing() * 6 + 1);
  brief_->setAlignment(Qt::AlignLeading | Qt::AlignTop);
  brief_->setContentsMargins(0, 2, 0, 0);
  column_->addWidget(notice_);
  column_->addWidget(brief_);
}

void RYAboutPanel::display(const DrovikFactoryStore& store) {
  const auto project = store.selectedProject();
  const auto& detail = store.detail();
  const auto notice = project ? waitingNotice(project->status, detail) : std::nullopt;
  notice_->setText(notice.value_or(QString()));
  notice_->setVisible(notice.has_value());
  // heightForWidth can answer -1 for no particular height, and a minimum must not be negative.
  notice_->setMinimumHeight(std::max(0, notice_->heightForWidth(292)));  // never cut on a squeezed page

  // Rows appear in the order they are added here. The scene count and length also need the detail,
  // so they stay out until it is there.
  std::vector<std::pair<QString, QString>> facts;
  if (project && project->stage && !project->stage->isEmpty())
    facts.emplace_back(QStringLiteral(QV_TEXT_AS("project phase", "Stage")), capitalisedWords(*project->stage));
  if (project && detail) facts.emplace_back(QStringLiteral("Scenes"), QString::number(detail->scenes.size()));
  if (project && detail)
    if (auto total = detail->totalDuration()) facts.emplace_back(QStringLiteral("Length"), durationText(*total));
  if (project && project->updatedAt)
    facts.emplace_back(QStringLiteral("Updated"), abbreviatedDateTimeText(*project->updatedAt));
  // On the first call facts_ is null, so the block is built even when there are no facts. The
  // brief is not part of the comparison and is updated either way.
  if (facts_ && facts == shownFacts_) return brief(project);
  shownFacts_ = facts;
  delete facts_;
  facts_ = new QWidget(this);
  auto* rows = new QVBoxLayout(facts_);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(9);
  for (const auto& [label, value] : facts) rows->addWidget(new RYFact(label, value, facts_));
  // Place 2 comes after the heading at 0 and the notice at 1, and moves the brief to 3.
  column_->insertWidget(2, facts_);
  // Hidden when empty, so that it takes no spacing in the column.
  facts_->setVisible(!facts.empty());
  brief(project);
}

void RYAboutPanel::brief(const std::optional<RYProject>& project) {
  const bool hasBrief = project && project->brief && !project->brief->isEmpty();
  brief_->setText(hasBrief ? *project->brief : QString());
  brief_->setVisible(hasBrief);
}

}  // namespace qv
