/*
 * Lists the service's video projects, shows the picked one's status and footage, and passes
 * recording and the script on to the store. A pick goes through projectPicked() to the store,
 * whose changed signal brings the result back through refresh(); the engine's signal updates only
 * the buttons. Loading and polling start when the page shows, if there is an API key, and stop
 * when it hides or is destroyed. The service itself is first asked in followService(), on the
 * first show.
 */
#include "app/reelyard/ReelyardProjectsPage.h"

#include "app/controls/Palette.h"
#include "app/controls/ToneLabel.h"
#include "app/reelyard/ReelyardFootagePanel.h"
#include "drovik/DrovikService.h"
#include "engine/StudioEngine.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

QString shownName(const RYProject& p) { return p.name.isEmpty() ? localized(QStringLiteral("Untitled")) : p.name; }

}  // namespace

ReelyardProjectsPage::ReelyardProjectsPage(StudioEngine& engine, QWidget* parent)
    : QWidget(parent), engine_(engine) {
  setObjectName(QStringLiteral("reelyardProjects"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 16, 24, 16);
  column->setSpacing(10);
  notice_ = new ToneLabel(Palette::textSecondary, {12.5}, this);
  error_ = new ToneLabel(Palette::red, {12}, this);
  about_ = new ToneLabel(Palette::textBody, {12}, this);
  for (ToneLabel* label : {notice_, error_, about_}) {
    label->setTextFormat(Qt::PlainText);  // service texts are shown as they are
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("reelyardProjectList"));
  list_->setAccessibleName(localized(QStringLiteral("Video projects")));
  record_ = new QPushButton(localized(QStringLiteral("Record for This Project")), this);
  script_ = new QPushButton(localized(QStringLiteral("Send Script to Teleprompter")), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(record_);
  buttons->addWidget(script_);
  buttons->addStretch(1);
  column->addWidget(notice_);
  column->addWidget(error_);
  column->addWidget(list_, 1);
  column->addWidget(about_);
  column->addLayout(buttons);
  footage_ = new ReelyardFootagePanel(store_, this);
  column->addWidget(footage_);
  setTabOrder(list_, record_);
  setTabOrder(record_, script_);

  connect(list_, &QListWidget::currentRowChanged, this, &ReelyardProjectsPage::projectPicked);
  // The project is looked up at the moment of the click; if none is selected, nothing happens.
  connect(record_, &QPushButton::clicked, this, [this] {
    if (const auto project = store_.selectedProject()) store_.recordForProject(*project, engine_);
  });
  connect(script_, &QPushButton::clicked, this, [this] { store_.sendScriptToPrompter(engine_); });
  connect(&store_, &DrovikFactoryStore::changed, this, &ReelyardProjectsPage::refresh);
  connect(&engine_, &StudioEngine::changed, this, &ReelyardProjectsPage::refreshButtons);
  refresh();
}

void ReelyardProjectsPage::followService() {
  // The service (and the keyring behind it) is first asked for when the page shows.
  if (following_) return;
  // Later shows return above, so the service's signal is connected once and not again on each
  // visit.
  following_ = true;
  // Remembered before connecting, so a change that leaves the workspace as it is doesn't reset the
  // store.
  workspace_ = DrovikService::shared().workspaceID();
  connect(&DrovikService::shared(), &DrovikService::changed, this, [this] {
    const auto chosen = DrovikService::shared().workspaceID();
    // What the store has loaded belongs to the workspace before, so it starts over. A hidden page
    // loads nothing now; showEvent() does that on the next visit.
    if (chosen != workspace_) {
      workspace_ = chosen;
      store_.reset();
      if (isVisible()) startWork();
    }
    refresh();
  });
}

ReelyardProjectsPage::~ReelyardProjectsPage() { stopWork(); }

void ReelyardProjectsPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Comes before refresh(), which treats the key as missing until following_ is set.
  followService();
  refresh();
  startWork();
  list_->setFocus();
}

void ReelyardProjectsPage::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  stopWork();
}

void ReelyardProjectsPage::startWork() {
  // Without a key nothing is loaded or polled; refresh() shows the notice that asks for one.
  if (!DrovikService::shared().hasKey()) return;
  store_.scanFootage();
  store_.loadProjects();
  store_.poll();
}

void ReelyardProjectsPage::stopWork() {
  store_.cancelListing();
  store_.stopPolling();
}

void ReelyardProjectsPage::projectPicked(int row) {
  // refreshList() changes the current row too, and that emits the same signal; without this guard
  // filling the list could open a project nobody picked.
  if (filling_) return;
  const auto& projects = store_.projects();
  // Row -1 means no current row; it is ruled out before the cast to an unsigned size.
  if (row < 0 || size_t(row) >= projects.size()) return;
  // Returning to the project that is already open doesn't open it again.
  if (store_.selectedID() == projects[size_t(row)].id) return;
  store_.open(projects[size_t(row)].id);
}

void ReelyardProjectsPage::refresh() {
  // following_ is tested first, so the constructor's refresh() doesn't ask the service for a key
  // before the page has been shown.
  const bool hasKey = following_ && DrovikService::shared().hasKey();
  // The first case that fits wins: no key, the first list on its way, an empty list. A later
  // reload shows no loading notice, since hasLoadedList() is then true.
  notice_->setText(!hasKey ? localized(QStringLiteral("Add your Drovik API key in Settings → Social to see your video projects."))
                   : store_.isLoadingList() && !store_.hasLoadedList() ? localized(QStringLiteral("Loading projects…"))
                   : store_.hasLoadedList() && store_.projects().empty()
                       ? localized(QStringLiteral("This workspace has no video projects yet."))
                       : QString());
  notice_->setVisible(!notice_->text().isEmpty());
  error_->setText(store_.error().value_or(QString()));
  error_->setVisible(store_.error().has_value());
  refreshList();
  QString about;
  if (const auto& detail = store_.detail()) {
    about = localized(QStringLiteral("Status: ")) + detail->project.status;
    if (detail->pendingInputCode) about += QStringLiteral(" · ") + *detail->pendingInputCode;
    if (const auto linked = store_.linkedLocalProject())
      about += QStringLiteral(" · ") + localized(QStringLiteral("Local project: ")) + *linked;
  }
  about_->setText(about);
  refreshButtons();
  footage_->refresh();
  // The store may signal again while the question is open; testing question_ keeps a second box
  // from opening over the first.
  if (store_.scriptPrompt() && !question_) askAboutScript();
}

void ReelyardProjectsPage::refreshList() {
  const auto& projects = store_.projects();
  // Marks the row changes below as the page's own, for projectPicked().
  filling_ = true;
  // With the same number of projects the rows stay and only their texts are set, which keeps the
  // scroll position. Going from 5 to 6 empties the list and fills it anew.
  if (list_->count() != int(projects.size())) list_->clear();
  for (size_t i = 0; i < projects.size(); ++i) {
    const QString text = shownName(projects[i]) + QStringLiteral("  —  ") + projects[i].status;
    // After clear() the count grows by one per turn and equals i each time, so all rows are added;
    // otherwise the existing row is reused.
    if (int(i) < list_->count()) list_->item(int(i))->setText(text);
    else list_->addItem(text);
    // Puts the mark back on the store's selected project, which clear() has dropped; a row that is
    // already current is left alone.
    if (store_.selectedID() == projects[i].id && list_->currentRow() != int(i)) list_->setCurrentRow(int(i));
  }
  filling_ = false;
}

void ReelyardProjectsPage::refreshButtons() {
  const bool open = store_.selectedProject().has_value();
  const bool busy = engine_.isBusy();
  record_->setEnabled(open && !busy);
  record_->setToolTip(!open   ? localized(QStringLiteral("Pick a project first"))
                      : busy ? localized(QStringLiteral("Stop recording, streaming and the virtual camera first"))
                             : localized(QStringLiteral("Open this project's local project, put its script in the "
                                                        "teleprompter and go to the studio")));
  // The script needs only to have some text; unlike recording, it doesn't wait for the engine to
  // be idle.
  const bool hasScript = !store_.narrationScript().isEmpty();
  script_->setEnabled(hasScript);
  script_->setToolTip(hasScript ? localized(QStringLiteral("Put this project's script in the teleprompter"))
                                : localized(QStringLiteral("This project has no script yet")));
}

void ReelyardProjectsPage::askAboutScript() {
  // A copy, so the answer goes to the question that was asked, even if the store's prompt has
  // changed by then.
  const auto prompt = *store_.scriptPrompt();
  question_ = new QMessageBox(QMessageBox::Question, localized(QStringLiteral("Replace the teleprompter text?")),
                              localized(QStringLiteral("The teleprompter holds other text. Replace it with this "
                                                       "project's script?")),
                              QMessageBox::NoButton, window());
  auto* replace = question_->addButton(localized(QStringLiteral("Replace")), QMessageBox::AcceptRole);
  auto* keep = question_->addButton(localized(QStringLiteral("Keep Current")), QMessageBox::RejectRole);
  question_->addButton(QMessageBox::Cancel);
  // Return replaces the text.
  question_->setDefaultButton(replace);
  question_->setWindowModality(Qt::WindowModal);
  question_->setAttribute(Qt::WA_DeleteOnClose);
  connect(question_, &QMessageBox::buttonClicked, this, [this, prompt, replace, keep](QAbstractButton* b) {
    // Both answers go through the same call, with true for Keep Current and false for Replace;
    // Cancel clears the prompt without either.
    if (b == replace || b == keep) store_.resolveScriptPrompt(prompt, b == keep, engine_);
    else store_.clearScriptPrompt();
  });
  // Returns at once, unlike exec(), so the store and the page go on working; the answer arrives
  // through buttonClicked.
  question_->open();
}

}  // namespace qv
