/*
 * Lists the takes and exports the store knows and uploads the picked one to the project or to one
 * of its scenes. refresh() turns the store's state into rows and targets, refreshEnabled() works
 * out from the picked row, the selected project and sending_ what can be pressed, and send()
 * starts the upload and reports in the status label. A row and its footage are matched by index
 * alone, so refresh() has to follow a change of the store's footage.
 */
#include "app/reelyard/ReelyardFootagePanel.h"

#include "app/controls/Palette.h"
#include "app/controls/ToneLabel.h"
#include "platform/Localization.h"
#include "reelyard/DrovikFactoryStore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

ReelyardFootagePanel::ReelyardFootagePanel(DrovikFactoryStore& store, QWidget* parent)
    : QWidget(parent), store_(store) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("reelyardFootage"));
  list_->setAccessibleName(localized(QStringLiteral("Footage")));
  list_->setMaximumHeight(120);
  target_ = new QComboBox(this);
  target_->setAccessibleName(localized(QStringLiteral("Send to")));
  target_->setToolTip(localized(QStringLiteral("Where the footage goes: the whole project or one scene")));
  send_ = new QPushButton(localized(QStringLiteral("Send to Drovik…")), this);
  status_ = new ToneLabel(Palette::textSecondary, {12}, this);
  status_->setTextFormat(Qt::PlainText);
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* row = new QHBoxLayout;
  row->addWidget(target_, 1);
  row->addWidget(send_);
  column->addWidget(list_);
  column->addLayout(row);
  column->addWidget(status_);
  connect(list_, &QListWidget::currentRowChanged, this, &ReelyardFootagePanel::refreshEnabled);
  connect(send_, &QPushButton::clicked, this, &ReelyardFootagePanel::send);
  refresh();
}

void ReelyardFootagePanel::refresh() {
  QStringList footage;
  for (const RYFootage& f : store_.footage())
    footage << f.title + QStringLiteral("  ·  ") +
                   (f.isTake() ? localized(QStringLiteral("Take")) : localized(QStringLiteral("Export")));
  // A rebuild happens only on a difference, because clear() drops the picked row and with it the
  // enabled Send button; a refresh that changes nothing here leaves the pick alone.
  if (footage != shownFootage_) {
    shownFootage_ = footage;
    list_->clear();
    list_->addItems(footage);  // names from disk, shown as plain items
  }
  QStringList targets{localized(QStringLiteral("Whole project"))};
  // An empty id stands for the whole project; send() reads it back from the item's data.
  QStringList ids{QString()};
  if (const auto& detail = store_.detail())
    for (size_t i = 0; i < detail->scenes.size(); ++i) {
      // A missing or blank title falls back to a general word, so an untitled second scene reads
      // "2. Scene".
      const QString title = detail->scenes[i].title.value_or(QString()).trimmed();
      targets << QString::number(i + 1) + QStringLiteral(". ") +
                     (title.isEmpty() ? localized(QStringLiteral("Scene")) : title);
      ids << detail->scenes[i].id;
    }
  // Titles and ids are compared together: a scene replaced by another of the same title still
  // renews the ids behind the items.
  if (targets + ids != shownTargets_) {
    shownTargets_ = targets + ids;
    const int kept = target_->currentIndex();
    target_->clear();
    for (int i = 0; i < targets.size(); ++i) target_->addItem(targets[i], ids[i]);
    // The choice is kept by position. With index 3 chosen and three targets left, 3 is out of
    // range and the choice goes back to 0, the whole project.
    target_->setCurrentIndex(kept >= 0 && kept < targets.size() ? kept : 0);
  }
  refreshEnabled();
}

void ReelyardFootagePanel::refreshEnabled() {
  // With no pick the row is -1; it is tested first, since as a size_t it would be a huge number.
  const bool picked = list_->currentRow() >= 0 && size_t(list_->currentRow()) < store_.footage().size();
  const bool open = store_.selectedProject().has_value();
  for (QWidget* w : {static_cast<QWidget*>(list_), static_cast<QWidget*>(target_)}) w->setEnabled(!sending_);
  send_->setEnabled(!sending_ && picked && open);
  send_->setToolTip(sending_ ? localized(QStringLiteral("Sending…"))
                    : !picked ? localized(QStringLiteral("Pick a take or an export first"))
                              : localized(QStringLiteral("Upload it to Drovik and add it where chosen")));
  // With footage in the list the label is left alone, so the outcome of the last send stays
  // readable.
  if (store_.footage().empty() && !sending_)
    status_->setText(store_.linkedLocalProject()
                         ? localized(QStringLiteral("No takes or exports in this project's local project yet."))
                         : localized(QStringLiteral("Record for this project to see its takes here.")));
}

void ReelyardFootagePanel::send() {
  const int row = list_->currentRow();
  if (row < 0 || size_t(row) >= store_.footage().size()) return;
  // A copy, so the upload doesn't depend on the store's list staying as it is.
  const RYFootage footage = store_.footage()[size_t(row)];
  const QString scene = target_->currentData().toString();
  const RYTarget target = scene.isEmpty() ? RYTarget::project() : RYTarget::scene(scene);
  // A take knows its length; an export's isn't measured here.
  const double seconds = footage.take ? footage.take->duration : 0;
  // Set before the store is called: if the outcome came back at once, setting it afterwards would
  // leave the panel disabled.
  sending_ = true;
  status_->setText(localized(QStringLiteral("Uploading…")));
  refreshEnabled();
  // Turns null when the panel is deleted, so callbacks that outlive it do nothing.
  const QPointer<ReelyardFootagePanel> self(this);
  store_.send(
      footage, target, seconds,
      [self](double fraction) {
        // Progress that arrives after the outcome is dropped. The percentage is cut, not rounded:
        // 0.999 shows 99.
        if (self && self->sending_)
          self->status_->setText(localizedFormat(QStringLiteral("Uploading %1$@%%"),
                                                 {QString::number(int(std::clamp(fraction, 0.0, 1.0) * 100))}));
      },
      [self](std::optional<DrovikError> failure) {
        if (!self) return;
        self->sending_ = false;
        self->status_->setText(failure ? failure->message : localized(QStringLiteral("Sent to Drovik.")));
        self->refreshEnabled();
      });
}

}  // namespace qv
