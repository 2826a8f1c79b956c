/*
 * Lets the user caption a finished take, pick accounts and a time, and send it through Drovik. The
 * fields live in the view, the accounts and the key in the service, and the progress in the
 * submission's phase. A change in any of these that affects the sheet ends in refresh(), which
 * sets visibility, locks and button text from the current state. The primary button sends a draft
 * at once and anything else after a confirmation. The submission can outlive the sheet, which
 * releases it on closing.
 */
#include "app/drovik/PostToSocialView.h"

#include "app/controls/ControlFont.h"
#include "app/controls/InlineRow.h"
#include "app/controls/LabeledField.h"
#include "app/controls/Palette.h"
#include "app/controls/Segmented.h"
#include "app/controls/SiteLink.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneLabel.h"
#include "app/controls/WindowAlert.h"
#include "app/drovik/DrovikSite.h"
#include "app/drovik/PostThumbnailWell.h"
#include "app/drovik/SocialAccountCell.h"
#include "app/stage/BusySpinner.h"
#include "drovik/DrovikService.h"
#include "drovik/SocialPostSubmission.h"
#include "model/SettingsPage.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace qv {

namespace {

constexpr int kInset = 20, kGap = 14;
// What the sheet's width leaves for the file name: less both insets, the thumbnail and the 12
// points between thumbnail and text. The last figure has to match the spacing of the row in
// buildHeader.
constexpr int kThumbnailTextWidth = PostToSocialView::sheetWidth - 2 * kInset - PostThumbnailWell::wellWidth - 12;

QVBoxLayout* column(QWidget* owner, int spacing) {
  auto* layout = new QVBoxLayout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

QHBoxLayout* row(QWidget* owner, int spacing) {
  auto* layout = new QHBoxLayout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

ToneLabel* text(DynamicColor tone, ControlFont font, const QString& shown, QWidget* parent) {
  auto* label = new ToneLabel(tone, font, parent);
  // Plain text keeps file names and messages that contain angle brackets from being read as
  // markup.
  label->setTextFormat(Qt::PlainText);
  label->setText(shown);
  return label;
}

QLabel* symbolLabel(const QString& symbol, int side, DynamicColor ink, QWidget* parent) {
  auto* label = new QLabel(parent);
  // Drawn for the parent's pixel ratio, so the symbol stays sharp on a scaled screen while the
  // label keeps its size in points.
  label->setPixmap(symbolPixmap(symbol, side, ink.resolve(*parent), parent->devicePixelRatioF()));
  label->setFixedSize(side, side);
  return label;
}

// The locale's short date and its time to the minute (some locales' short time has seconds).
QString pickerFormat(const QLocale& locale) {
  QString time = locale.timeFormat(QLocale::ShortFormat);
  // Takes out the seconds along with the separator before them: "HH:mm:ss" becomes "HH:mm", and
  // "h:mm:ss AP" becomes "h:mm AP".
  time.remove(QRegularExpression(QStringLiteral("[:.]ss?")));
  return locale.dateFormat(QLocale::ShortFormat) + u' ' + time;
}

}  // namespace

// The post time starts one hour from now, 3600 seconds. The submission gets no parent, so closing
// the sheet doesn't delete it along with the child widgets; the destructor releases it instead.
PostToSocialView::PostToSocialView(SocialPostRequest request, DrovikService& drovik, Environment environment,
                                   QWidget* parent)
    : QDialog(parent),
      request_(std::move(request)),
      drovik_(drovik),
      environment_(std::move(environment)),
      date_(QDateTime::currentDateTime().addSecs(3600)),
      submission_(new SocialPostSubmission(drovik_.client(), request_.file)) {
  setObjectName(QStringLiteral("postToSocial"));
  setWindowTitle(localized(QStringLiteral("Post to social")));
  setFixedWidth(sheetWidth);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kInset, kInset, kInset, kInset);
  layout->setSpacing(kGap);
  // The four parts are built before any signal is connected, since refresh() reaches into all of
  // them without null checks.
  layout->addWidget(buildHeader());
  layout->addWidget(form_ = buildForm());
  layout->addWidget(noKey_ = buildNoKey());
  layout->addWidget(buildStatus());

  auto* buttons = new QHBoxLayout;
  auto* close = new QPushButton(localized(QStringLiteral("Close")), this);
  close->setObjectName(QStringLiteral("closeButton"));
  close->setToolTip(localized(QStringLiteral("Close without posting (Esc)")));
  // Buttons in a dialog are auto-default, so without this Enter would press Close whenever it has
  // the focus.
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(close);
  buttons->addStretch(1);
  primary_ = new QPushButton(this);
  primary_->setObjectName(QStringLiteral("primaryButton"));
  primary_->setDefault(true);
  connect(primary_, &QPushButton::clicked, this, &PostToSocialView::primaryPressed);
  buttons->addWidget(primary_);
  layout->addLayout(buttons);

  // The title is in the editor from the first frame on.
  captionEdit_->setPlainText(request_.title);
  // Connected only after the title is filled in, so that first text doesn't run refresh() early.
  // From here on each edit does, because the caption counts towards whether the post can be sent.
  connect(captionEdit_, &QPlainTextEdit::textChanged, this, &PostToSocialView::refresh);
  connect(&drovik_, &DrovikService::changed, this, &PostToSocialView::refresh);
  connect(submission_, &SocialPostSubmission::phaseChanged, this, &PostToSocialView::refresh);
  applyAppearance();
  refresh();
}

void PostToSocialView::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Colours resolved into a palette or an icon are fixed values and have to be worked out again
  // when the theme changes.
  if (event->type() == QEvent::PaletteChange) applyAppearance();
}

// Sets the palette on the editor and not on the dialog, so it doesn't send the dialog another
// PaletteChange and start over. It needs the form, which creates both widgets it touches.
void PostToSocialView::applyAppearance() {
  QPalette well = captionEdit_->palette();
  well.setColor(QPalette::Base, Palette::sunken.resolve(*this));
  captionEdit_->setPalette(well);
  refreshButton_->setIcon(QIcon(symbolPixmap(QStringLiteral("arrow.clockwise"), 13,
                                             Palette::textTertiary.resolve(*this), devicePixelRatioF())));
}

PostToSocialView::~PostToSocialView() {
  // A send under way ends on its own; what goes wrong then is the window's to say.
  submission_->release([show = environment_.showError, file = QFileInfo(request_.file).fileName()](const QString& message) {
    // The error function is optional; without one the message is dropped.
    if (show) show(localizedFormat(QStringLiteral("Couldn't post %1$@: %2$@"), {file, message}));
  });
}

QWidget* PostToSocialView::buildHeader() {
  auto* header = new QWidget(this);
  auto* layout = row(header, 12);
  thumbnail_ = new PostThumbnailWell(header);
  layout->addWidget(thumbnail_, 0, Qt::AlignTop);
  auto* titles = new QWidget(header);
  auto* lines = column(titles, 3);
  lines->addWidget(text(Palette::textPrimary, {16, QFont::DemiBold}, localized(QStringLiteral("Post to social")), titles));
  const QString name = QFileInfo(request_.file).fileName();
  auto* file = text(Palette::textTertiary, {11.5}, QString(), titles);
  // Set after the label exists because the shortening is measured with the label's own font. The
  // middle is cut, which keeps the start of the name and its extension; the tooltip has the whole
  // name.
  file->setText(file->fontMetrics().elidedText(name, Qt::ElideMiddle, kThumbnailTextWidth));
  file->setToolTip(name);
  lines->addWidget(file);
  lines->addWidget(text(Palette::textTertiary, {11}, localized(QStringLiteral("Through Drovik")), titles));
  lines->addStretch(1);
  layout->addWidget(titles, 0, Qt::AlignTop);
  layout->addStretch(1);
  return header;
}

QWidget* PostToSocialView::buildForm() {
  auto* form = new QWidget(this);
  auto* layout = column(form, kGap);

  auto* caption = new QWidget(form);
  auto* captionColumn = column(caption, 5);
  captionColumn->addWidget(text(Palette::textSecondary, {12}, localized(QStringLiteral(QV_TEXT_AS("social post", "Caption"))), caption));
  captionEdit_ = new QPlainTextEdit(caption);
  captionEdit_->setObjectName(QStringLiteral("captionEditor"));
  captionEdit_->setFont(ControlFont{12.5}.font());
  captionEdit_->setFixedHeight(90);
  captionEdit_->setFrameShape(QFrame::NoFrame);
  captionEdit_->setToolTip(localized(QStringLiteral("The text posted with the video")));
  // Tab moves on to the next field instead of going into the caption.
  captionEdit_->setTabChangesFocus(true);
  captionEdit_->setStyleSheet(QStringLiteral("QPlainTextEdit { border-radius: 6px; padding: 5px; }"));
  captionColumn->addWidget(captionEdit_);
  layout->addWidget(caption);

  // The text is stored as typed and split into tags only in submit(). No refresh is needed, as
  // hashtags play no part in canSubmit().
  hashtags_ = new LabeledField(QStringLiteral(QV_TEXT("Hashtags")),
                               {[this] { return hashtagText_; }, [this](const QString& v) { hashtagText_ = v; }},
                               QStringLiteral(QV_TEXT("screenrecording, tutorial")),
                               QStringLiteral(QV_TEXT("Separate with commas or spaces; # is optional")), form);
  layout->addWidget(hashtags_);
  layout->addWidget(buildAccounts());
  layout->addWidget(buildWhen());
  return form;
}

QWidget* PostToSocialView::buildAccounts() {
  auto* accounts = new QWidget(this);
  auto* layout = column(accounts, 6);
  auto* header = new QHBoxLayout;
  header->setSpacing(6);
  header->addWidget(text(Palette::textSecondary, {12}, localized(QStringLiteral("Accounts")), accounts));
  header->addStretch(1);
  accountsSpinner_ = new BusySpinner(accounts);
  header->addWidget(accountsSpinner_);
  refreshButton_ = new QToolButton(accounts);
  refreshButton_->setObjectName(QStringLiteral("refreshAccounts"));
  refreshButton_->setAutoRaise(true);
  refreshButton_->setToolTip(localized(QStringLiteral("Load your accounts from Drovik again")));
  refreshButton_->setAccessibleName(localized(QStringLiteral("Refresh accounts")));
  // Stays pressable while a load runs: the service keeps only the latest.
  connect(refreshButton_, &QToolButton::clicked, this, [this] { drovik_.refresh(true); });
  header->addWidget(refreshButton_);
  layout->addLayout(header);
  noAccounts_ = makeHint(QStringLiteral(QV_TEXT("No accounts found. Connect social accounts in Drovik, then refresh.")), accounts);
  layout->addWidget(noAccounts_);
  grid_ = new QGridLayout;
  grid_->setHorizontalSpacing(6);
  grid_->setVerticalSpacing(6);
  // Equal stretch gives both columns the same width; refreshAccounts() fills them row by row.
  grid_->setColumnStretch(0, 1);
  grid_->setColumnStretch(1, 1);
  layout->addLayout(grid_);
  return accounts;
}

QWidget* PostToSocialView::buildWhen() {
  auto* box = new QWidget(this);
  auto* layout = column(box, 6);
  // The control reads when_ through the first function and writes through setWhen(), which turns a
  // change away while a send has the form locked.
  whenControl_ = new Segmented<DrovikWhen>(
      {DrovikWhen::draft, DrovikWhen::now, DrovikWhen::nextSlot, DrovikWhen::at},
      {[this] { return when_; }, [this](const DrovikWhen& w) { setWhen(w); }}, whenLabel, false, 26,
      std::function<QString(const DrovikWhen&)>(whenHelp), box);
  whenControl_->setObjectName(QStringLiteral("whenControl"));
  layout->addWidget(whenControl_);

  dateRow_ = new QWidget(box);
  auto* dateLayout = row(dateRow_, 8);
  dateLayout->addWidget(text(Palette::textPrimary, {12}, localized(QStringLiteral("Post at")), dateRow_));
  datePicker_ = new QDateTimeEdit(date_, dateRow_);
  datePicker_->setObjectName(QStringLiteral("datePicker"));
  datePicker_->setDisplayFormat(pickerFormat(QLocale()));
  datePicker_->setCalendarPopup(true);
  datePicker_->setFont(ControlFont{12}.font());
  datePicker_->setToolTip(localized(QStringLiteral("When the post goes out (your time zone)")));
  // Only stored: neither the button's text nor canSubmit() depends on the time, so there is
  // nothing to refresh.
  connect(datePicker_, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& chosen) { date_ = chosen; });
  dateLayout->addWidget(datePicker_);
  dateLayout->addStretch(1);
  layout->addWidget(dateRow_);
  return box;
}

QWidget* PostToSocialView::buildNoKey() {
  auto* box = new QWidget(this);
  auto* layout = column(box, 8);
  layout->addWidget(makeHint(QStringLiteral(QV_TEXT("Connect your Drovik account first. Quorvane posts through the social "
                                            "accounts you've linked in Drovik.")),
                             box));
  openSettingsButton_ = new QPushButton(localized(QString::fromUtf8("Open Social settings…")), box);
  openSettingsButton_->setObjectName(QStringLiteral("openSocialSettings"));
  openSettingsButton_->setAutoDefault(false);
  // Without a function to open the settings the button stays visible but can't be pressed.
  openSettingsButton_->setEnabled(static_cast<bool>(environment_.openSettings));
  openSettingsButton_->setToolTip(localized(QStringLiteral("Add your Drovik API key")));
  connect(openSettingsButton_, &QPushButton::clicked, this, &PostToSocialView::openSocialSettings);
  layout->addWidget(openSettingsButton_, 0, Qt::AlignLeft);
  return box;
}

// Builds a row for each phase that has something to tell. They share one place without spacing,
// since refreshStatus() shows at most one at a time and none while editing.
QWidget* PostToSocialView::buildStatus() {
  auto* status = new QWidget(this);
  auto* layout = column(status, 0);

  uploadRow_ = new QWidget(status);
  auto* upload = row(uploadRow_, 8);
  progress_ = new QProgressBar(uploadRow_);
  // A thousand steps let the bar move by a tenth of a percent.
  progress_->setRange(0, 1000);
  progress_->setTextVisible(false);
  progress_->setFixedHeight(6);
  upload->addWidget(progress_, 1);
  progressText_ = text(Palette::textSecondary, {11.5}, QString(), uploadRow_);
  upload->addWidget(progressText_);
  layout->addWidget(uploadRow_);

  postingRow_ = new QWidget(status);
  auto* posting = row(postingRow_, 8);
  posting->addWidget(new BusySpinner(postingRow_));
  posting->addWidget(text(Palette::textPrimary, {11.5}, localized(QString::fromUtf8("Creating the post…")), postingRow_));
  posting->addStretch(1);
  layout->addWidget(postingRow_);

  doneRow_ = new QWidget(status);
  auto* done = row(doneRow_, 8);
  done->addWidget(symbolLabel(QStringLiteral("checkmark.circle.fill"), 16, Palette::accent, doneRow_));
  doneText_ = text(Palette::textPrimary, {12}, QString(), doneRow_);
  done->addWidget(doneText_, 1);
  auto* site = new SiteLink(localized(QStringLiteral("Open Drovik")), drovikWebsite(), doneRow_);
  site->setObjectName(QStringLiteral("openDrovik"));
  site->setToolTip(localized(QStringLiteral("See the post in Drovik")));
  done->addWidget(site);
  layout->addWidget(doneRow_);

  failedText_ = text(Palette::red, {11.5}, QString(), status);
  failedText_->setWordWrap(true);
  layout->addWidget(failedText_);
  return status;
}

void PostToSocialView::showEvent(QShowEvent* event) {
  // Sized with the style and fonts it is shown with, before it is placed.
  adjustSize();
  QDialog::showEvent(event);
  // A dialog can be hidden and shown again; the thumbnail and the first load of accounts are
  // started for the first show only.
  if (appeared_) return;
  appeared_ = true;
  thumbnail_->load(request_.file);
  // Accounts already in the shared service are used as they are, so opening the sheet again
  // doesn't have to ask for them.
  if (drovik_.hasKey() && drovik_.accounts().empty()) drovik_.refresh(true);
}

const SocialPostPhase& PostToSocialView::phase() const { return submission_->phase(); }

std::vector<DrovikAccount> PostToSocialView::chosen() const { return chosenAccounts(drovik_.accounts(), selected_); }

// Worked out on each call from the phase, the caption, the time choice and the number of accounts
// picked, so there is no stored flag to keep up to date.
bool PostToSocialView::canSubmit() const {
  return canSubmitPost(phase().isBusy(), captionEdit_->toPlainText(), when_, chosen().size());
}

void PostToSocialView::setWhen(DrovikWhen when) {
  // The control is disabled while locked, but setWhen() can also be reached by a direct call, so
  // the lock is checked here too.
  if (phase().isLocked()) return;
  when_ = when;
  refresh();
}

void PostToSocialView::setDate(const QDateTime& date) {
  date_ = date;
  // Keeps the picker's own signal from writing back to date_, which has just been set.
  const QSignalBlocker quiet(datePicker_);
  datePicker_->setDateTime(date);
}

QLabel* PostToSocialView::statusText() const {
  switch (phase().kind) {
    case SocialPostPhase::Kind::uploading: return progressText_;
    // This label has no member of its own and is looked up as the first QLabel under the row, so
    // another label put before it would be returned instead.
    case SocialPostPhase::Kind::posting: return postingRow_->findChild<QLabel*>();
    case SocialPostPhase::Kind::done: return doneText_;
    case SocialPostPhase::Kind::failed: return failedText_;
    case SocialPostPhase::Kind::editing: break;
  }
  return nullptr;
}

void PostToSocialView::primaryPressed() {
  // Checked again at the press and not left to the button's state. Done has a test of its own
  // because canSubmit() passes on only whether the phase is busy.
  if (!canSubmit() || !drovik_.hasKey() || phase().kind == SocialPostPhase::Kind::done) return;
  // A draft isn't published, so it goes without a question.
  if (when_ == DrovikWhen::draft) return submit();
  confirm();
}

void PostToSocialView::confirm() {
  // One question at a time: a second press while the box is kept here opens no other.
  if (confirmation_) return;
  const std::vector<DrovikAccount> accounts = chosen();
  const QString title = confirmTitle(when_, accounts.size(), date_);
  // Created without standard buttons, so the two added below are the only ones.
  auto* box = new QMessageBox(QMessageBox::NoIcon, title, title, QMessageBox::NoButton, this);
  box->setObjectName(QStringLiteral("postConfirmation"));
  box->setTextFormat(Qt::PlainText);
  box->setInformativeText(confirmMessage(accounts, captionEdit_->toPlainText()));
  auto* go = box->addButton(localized(when_ == DrovikWhen::now ? QStringLiteral("Post now") : QStringLiteral("Schedule")),
                            QMessageBox::AcceptRole);
  box->addButton(localized(QStringLiteral("Cancel")), QMessageBox::RejectRole);
  box->setDefaultButton(go);
  box->setAttribute(Qt::WA_DeleteOnClose);
  connect(box, &QDialog::finished, this, [this, box, go] {
    // Only the accepting button sends. Cancel, Esc or closing the box ends in finished as well,
    // but with a different clicked button.
    if (box->clickedButton() == go) submit();
  });
  confirmation_ = box;
  openWindowAlert(*box, this);
}

void PostToSocialView::submit() {
  // Tested again because the phase may have changed while the confirmation was open.
  if (phase().isLocked()) return;
  SocialPostOrder order;
  // Caption and hashtags are turned into the form to be sent here, so the fields keep what the
  // user typed.
  order.content = {sentCaption(captionEdit_->toPlainText()), request_.title, socialHashtags(hashtagText_)};
  for (const DrovikAccount& account : chosen()) order.accountIDs << account.id;
  order.when = when_;
  // Filled in for every time choice, though the picker shows only for a set time.
  order.date = date_;
  submission_->submit(std::move(order));
}

void PostToSocialView::openSocialSettings() {
  if (!environment_.openSettings) return;
  // Stored before the settings are opened, so the page is already chosen when openSettings runs.
  UserDefaults::standard().setString(settingsPageKey, QStringLiteral("social"));
  environment_.openSettings();
}

// Brings the whole sheet in line with the key, the phase and the fields, and can be called at any
// time once the constructor has built the parts. It starts no load and no send, so the signals
// that lead here don't set off new work.
void PostToSocialView::refresh() {
  const bool hasKey = drovik_.hasKey();
  const bool locked = phase().isLocked();
  form_->setVisible(hasKey);
  noKey_->setVisible(!hasKey);
  captionEdit_->setEnabled(!locked);
  hashtags_->setEnabled(!locked);
  whenControl_->setEnabled(!locked);
  whenControl_->update();
  dateRow_->setVisible(when_ == DrovikWhen::at);
  datePicker_->setEnabled(!locked);
  {
    // The past can't be picked; a time chosen earlier is kept as chosen.
    const QSignalBlocker quiet(datePicker_);
    // At 14:00, a time of 15:00 gives a minimum of 14:00, while an earlier choice of 13:30 lowers
    // the minimum to 13:30 and stays valid. Raising the limit can make the picker change its
    // value, hence the blocked signal.
    datePicker_->setMinimumDateTime(std::min(QDateTime::currentDateTime(), date_));
  }
  refreshAccounts();
  refreshStatus();
  primary_->setVisible(hasKey && phase().kind != SocialPostPhase::Kind::done);
  primary_->setText(localized(submitLabel(when_)));
  primary_->setToolTip(localized(submitHelp(when_)));
  primary_->setEnabled(canSubmit());
  // Rows have come or gone by now; the width is fixed, so only the height follows.
  adjustSize();
}

void PostToSocialView::refreshAccounts() {
  const std::vector<DrovikAccount>& accounts = drovik_.accounts();
  accountsSpinner_->setVisible(drovik_.isLoading());
  noAccounts_->setVisible(accounts.empty() && !drovik_.isLoading());
  // Cells are kept if the same ids come in the same order, so a change of phase or a click doesn't
  // replace the cell being clicked.
  bool same = cells_.size() == accounts.size();
  for (size_t i = 0; same && i < accounts.size(); ++i) same = cells_[i]->account().id == accounts[i].id;
  if (!same) {
    // Deleting a widget also takes it out of its layout, so the grid needs no clearing. The
    // selection is held by id and not in the cells, and so outlasts the rebuild.
    for (SocialAccountCell* cell : cells_) delete cell;
    cells_.clear();
    for (const DrovikAccount& account : accounts) {
      auto* cell = new SocialAccountCell(account, form_);
      // Copied, because account refers to the service's list, which may have been replaced by the
      // time of a click.
      const QString id = account.id;
      connect(cell, &QAbstractButton::clicked, this, [this, id] {
        if (phase().isLocked()) return;
        // A toggle: remove() reports whether the id was there, and if it wasn't, it is added.
        if (!selected_.remove(id)) selected_.insert(id);
        refresh();
      });
      // Uses the count before this cell is added: the fifth account, with four cells present, goes
      // to row 2, column 0.
      grid_->addWidget(cell, int(cells_.size() / 2), int(cells_.size() % 2));
      cells_.push_back(cell);
    }
  }
  const bool locked = phase().isLocked();
  // Runs for kept cells too, so a new name or picture under the same id still shows. Both lists
  // have the same length here, which makes the shared index valid.
  for (size_t i = 0; i < cells_.size(); ++i) cells_[i]->present(accounts[i], selected_.contains(accounts[i].id), locked);
}

void PostToSocialView::refreshStatus() {
  const SocialPostPhase& now = phase();
  uploadRow_->setVisible(now.kind == SocialPostPhase::Kind::uploading);
  postingRow_->setVisible(now.kind == SocialPostPhase::Kind::posting);
  doneRow_->setVisible(now.kind == SocialPostPhase::Kind::done);
  failedText_->setVisible(now.kind == SocialPostPhase::Kind::failed);
  if (now.kind == SocialPostPhase::Kind::uploading) {
    // Held between 0 and 1 before scaling: 0.4567 gives 456 of 1000, and 1.2 gives 1000.
    progress_->setValue(int(std::clamp(now.fraction, 0.0, 1.0) * 1000));
    progressText_->setText(uploadingText(now.fraction));
  }
  // Both are finished sentences: the outcome already translated, Drovik's own shown as it came.
  if (now.kind == SocialPostPhase::Kind::done) doneText_->setText(now.message);
  if (now.kind == SocialPostPhase::Kind::failed) failedText_->setText(now.message);
}

}  // namespace qv
