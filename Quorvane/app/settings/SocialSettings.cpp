/*
 * Builds the page's widgets once and afterwards only shows, hides and refills them from what the
 * Drovik service reports. The service's changed signal runs update(), which reads key, error,
 * loading flag and accounts and then calls fillAccounts() and updateConnectButton(). Clicks travel
 * the other way, as calls on the service. Two pieces of state are kept between runs: working_,
 * true from connectKey() until its callback, and shownAccounts_, the list the rows were last built
 * from. update() uses the widgets without null checks, so all of them must exist before its first
 * run.
 */
#include "app/settings/SocialSettings.h"

#include "app/controls/ControlFont.h"
#include "app/controls/DesktopOpen.h"
#include "app/controls/InlineRow.h"
#include "app/controls/LiteralText.h"
#include "app/controls/Palette.h"
#include "app/controls/SiteLink.h"
#include "app/controls/StatusDot.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneLabel.h"
#include "app/drovik/DrovikSite.h"
#include "app/drovik/DrovikWorkspacePicker.h"
#include "app/settings/SettingsGroup.h"
#include "drovik/DrovikService.h"
#include "platform/InfoDictionary.h"
#include "platform/Localization.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// Not "tr": inside a QObject's members that name finds QObject::tr, whose class
// context no catalogue has, and the text stays English.
QString textOf(const char* key) { return localized(QString::fromUtf8(key)); }

// Title and help are catalogue keys and are translated here. The name is the object name: it is
// used as given, so a button can be found by it in any language.
QPushButton* smallButton(const char* title, const char* help, const char* name, QWidget* parent) {
  auto* button = new QPushButton(literalText(textOf(title)), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFont(ControlFont{11}.font());
  button->setToolTip(textOf(help));
  return button;
}

// A layout constructed with a widget installs itself there and belongs to it, so the owner must
// not have a layout yet.
QHBoxLayout* row(QWidget* owner, int spacing) {
  auto* layout = new QHBoxLayout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

// One linked account: the platform's symbol, the title, the platform, and a
// status other than "active" in red.
QWidget* accountRow(const DrovikAccount& account, QWidget* parent) {
  auto* line = new QWidget(parent);
  // The id keeps the rows apart; the names of the labels inside are the same in each row.
  line->setObjectName(QStringLiteral("account:") + account.id);
  QHBoxLayout* layout = row(line, 10);
  auto* icon = new QLabel(line);
  icon->setObjectName(QStringLiteral("accountIcon"));
  icon->setFixedWidth(18);
  icon->setAlignment(Qt::AlignCenter);
  // Colour and pixel ratio are resolved from the parent at this moment and fixed in the pixmap,
  // which the row keeps until it is built again.
  icon->setPixmap(symbolPixmap(account.symbolName(), 14, Palette::textSecondary.resolve(*parent),
                               parent->devicePixelRatioF()));
  auto* title = new QLabel(account.title(), line);
  title->setObjectName(QStringLiteral("accountTitle"));
  title->setFont(ControlFont{12.5}.font());
  auto* platform = new ToneLabel(Palette::textTertiary, ControlFont{11}, line);
  platform->setObjectName(QStringLiteral("accountPlatform"));
  platform->setText(account.platformName());
  layout->addWidget(icon, 0, Qt::AlignVCenter);
  layout->addWidget(title, 0, Qt::AlignVCenter);
  layout->addWidget(platform, 0, Qt::AlignVCenter);
  // The stretch takes the spare width, so a status added after it sits at the right edge. An
  // account without a status gets no label, just like an active one.
  layout->addStretch(1);
  // Exactly "active" is fine; "Active" or anything else needs the user.
  if (account.status && *account.status != QLatin1String("active")) {
    auto* status = new ToneLabel(Palette::red, ControlFont{11}, line);
    status->setObjectName(QStringLiteral("accountStatus"));
    status->setText(capitalised(*account.status));
    status->setToolTip(textOf(QV_TEXT("Reconnect this account in Drovik to post to it")));
    layout->addWidget(status, 0, Qt::AlignVCenter);
  }
  return line;
}

}  // namespace

SocialSettings::SocialSettings(DrovikService& drovik, QWidget* parent) : QWidget(parent), drovik_(drovik) {
  QVBoxLayout* column = makePageColumn(this);

  auto* drovikGroup = new SettingsGroup(
      QStringLiteral(QV_TEXT("Drovik")),
      QStringLiteral(QV_TEXT("Quorvane uses Drovik to post to the social accounts you've connected there (YouTube, Instagram, "
                     "TikTok, LinkedIn, X and more). Create an API key in Drovik under Account → API Keys. The key is "
                     "kept in your Keychain.")),
      this);
  // Both faces of the page go into one group: this row and the picker for a stored key, the key
  // field and the site link for none. update() shows one pair and hides the other.
  drovikGroup->addRow(makeConnectedRow());
  picker_ = new DrovikWorkspacePicker(drovik_, false, this);
  picker_->setObjectName(QStringLiteral("workspacePicker"));
  drovikGroup->addRow(picker_);
  drovikGroup->addRow(makeKeyRow());
  siteLink_ = new SiteLink(textOf(QV_TEXT("Open Drovik to create an API key")), drovikWebsite(), this);
  siteLink_->setObjectName(QStringLiteral("siteLink"));
  siteLink_->setToolTip(localizedFormat(QStringLiteral("Opens %@ in your browser"), {drovikWebsite().toString()}));
  drovikGroup->addRow(siteLink_);
  error_ = new ToneLabel(Palette::red, ControlFont{11.5}, this);
  error_->setObjectName(QStringLiteral("errorLine"));
  error_->setWordWrap(true);
  drovikGroup->addRow(error_);
  column->addWidget(drovikGroup);

  accounts_ = new SettingsGroup(QStringLiteral("Accounts"),
                                QStringLiteral(QV_TEXT("Add or reconnect accounts in Drovik; they show up here after Refresh.")),
                                this);
  accounts_->setObjectName(QStringLiteral("accountsGroup"));
  // The rows get a container of their own, so fillAccounts() can delete all its direct children
  // without touching anything else in the group.
  accountRows_ = new QWidget(accounts_);
  auto* rows = new QVBoxLayout(accountRows_);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(10);
  accounts_->addRow(accountRows_);
  column->addWidget(accounts_);

  auto* posting = new SettingsGroup(QStringLiteral(QV_TEXT("Posting")), std::nullopt, this);
  posting->addRow(makeHint(QStringLiteral(
      QV_TEXT("After a take, click Post… next to it (or in the Library) to upload it, write a caption, pick accounts and post "
      "now, schedule or save a draft."))));
  column->addWidget(posting);
  column->addStretch(1);

  // Connected last, when every widget exists. The direct call that follows is needed because the
  // service may already hold a key and accounts from before this page was made.
  connect(&drovik_, &DrovikService::changed, this, &SocialSettings::update);
  update();
}

// Sets connected_, dot_, status_ and spinner_ but leaves the status text and the dot's tone to
// update(). Refresh and Disconnect are not kept in members; they change nothing on the page
// themselves and rely on the service's signal.
QWidget* SocialSettings::makeConnectedRow() {
  connected_ = new QWidget(this);
  connected_->setObjectName(QStringLiteral("connectedRow"));
  QHBoxLayout* layout = row(connected_, 8);
  dot_ = new StatusDot(8, connected_);
  dot_->setObjectName(QStringLiteral("statusDot"));
  status_ = new QLabel(connected_);
  status_->setObjectName(QStringLiteral("statusText"));
  status_->setFont(ControlFont{12.5}.font());
  spinner_ = new QProgressBar(connected_);
  spinner_->setObjectName(QStringLiteral("spinner"));
  spinner_->setRange(0, 0);  // busy, without a figure
  spinner_->setTextVisible(false);
  spinner_->setFixedSize(40, 8);
  QPushButton* refresh =
      smallButton(QV_TEXT("Refresh"), QV_TEXT("Load your connected social accounts from Drovik again"), "refreshButton", connected_);
  connect(refresh, &QPushButton::clicked, this, [this] { drovik_.refresh(true); });
  QPushButton* disconnect =
      smallButton(QV_TEXT("Disconnect"), QV_TEXT("Forget the Drovik API key on this computer"), "disconnectButton", connected_);
  connect(disconnect, &QPushButton::clicked, this, [this] { drovik_.disconnectKey(); });
  layout->addWidget(dot_, 0, Qt::AlignVCenter);
  layout->addWidget(status_, 0, Qt::AlignVCenter);
  layout->addStretch(1);
  layout->addWidget(spinner_, 0, Qt::AlignVCenter);
  layout->addWidget(refresh);
  layout->addWidget(disconnect);
  return connected_;
}

QWidget* SocialSettings::makeKeyRow() {
  keyRow_ = new QWidget(this);
  keyRow_->setObjectName(QStringLiteral("keyRow"));
  QHBoxLayout* layout = row(keyRow_, 8);
  key_ = new QLineEdit(keyRow_);
  key_->setObjectName(QStringLiteral("keyField"));
  key_->setEchoMode(QLineEdit::Password);
  key_->setPlaceholderText(keyPlaceholder());
  key_->setToolTip(textOf(QV_TEXT("Paste the API key from Drovik → Account → API Keys")));
  key_->setFont(ControlFont{11}.font());
  // textChanged also fires for changes made by code, so the clear() after a successful connect
  // updates the button too. The handler uses connect_, which is created further down, so the
  // field's text must not be set before that.
  connect(key_, &QLineEdit::textChanged, this, &SocialSettings::updateConnectButton);
  // Return obeys the same condition as the button, so a blank key or a second press while a
  // connect is running does nothing.
  connect(key_, &QLineEdit::returnPressed, this, [this] {
    if (connect_->isEnabled()) connectKey();
  });
  connect_ = smallButton(QV_TEXT("Connect"), QV_TEXT("Check the key and load your social accounts"), "connectButton", keyRow_);
  connect(connect_, &QPushButton::clicked, this, &SocialSettings::connectKey);
  layout->addWidget(key_, 1);
  layout->addWidget(connect_);
  return keyRow_;
}

// Only the opening piece is looked up in the catalogue; the prefix is inserted as the info
// dictionary gives it.
QString SocialSettings::keyPlaceholder() {
  return localized(QStringLiteral("Drovik API key (")) + infoString(QStringLiteral("QVDrovikKeyPrefix")) +
         QString::fromUtf8("…)");
}

// The plural form is passed first and the singular last: 3 gives "Connected · 3 accounts", 1 gives
// "Connected · 1 account".
QString SocialSettings::connectedText(size_t accounts) {
  return localizedCount(QString::fromUtf8("Connected · %lld accounts"), qsizetype(accounts),
                        QString::fromUtf8("Connected · %lld account"));
}

void SocialSettings::connectKey() {
  // Set before the service is called, so that the reset in the callback comes last even if the
  // answer arrives at once.
  working_ = true;
  updateConnectButton();
  // The field empties only once the key is kept; a refused one stays to be corrected.
  drovik_.connectKey(key_->text(), [page = QPointer<SocialSettings>(this)] {
    // The page can be destroyed while the key is being checked. The QPointer is then null and the
    // answer is dropped.
    if (!page) return;
    // Must come before update(), which ends in updateConnectButton() and would otherwise leave the
    // button disabled and reading "Connecting…".
    page->working_ = false;
    page->update();
    // A refused key is back in its field, ready to be corrected.
    if (page->drovik_.hasKey())
      page->key_->clear();
    else
      page->key_->setFocus(Qt::OtherFocusReason);
  });
}

// The test works on a copy with the blanks taken out: a space and a tab leave nothing and disable
// the button, " a " leaves "a" and enables it. The field itself is not changed, and connectKey()
// passes on the text as typed.
void SocialSettings::updateConnectButton() {
  // Only spaces and tabs count as blank here; line breaks are trimmed by the service.
  const bool blank = key_->text().remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).isEmpty();
  connect_->setEnabled(!blank && !working_);
  connect_->setText(literalText(textOf(working_ ? QV_TEXT("Connecting…") : QV_TEXT("Connect"))));
}

// Hides QWidget::update(): inside this class the name means refreshing the contents, not
// scheduling a repaint. It can run at any time and as often as needed, since it derives everything
// from the service and working_.
void SocialSettings::update() {
  const bool hasKey = drovik_.hasKey();
  const bool failing = drovik_.error().has_value();
  connected_->setVisible(hasKey);
  picker_->setVisible(hasKey);
  keyRow_->setVisible(!hasKey);
  siteLink_->setVisible(!hasKey);
  dot_->setTone(failing ? Palette::red : Palette::accent);
  status_->setText(failing ? textOf(QV_TEXT("Can't reach Drovik")) : connectedText(drovik_.accounts().size()));
  spinner_->setVisible(drovik_.isLoading());
  // Depends on the error alone, not on the key, so the reason for a failed connect can show under
  // the key field as well.
  error_->setVisible(failing);
  // The optional is read only when it holds a value; otherwise the old message is cleared.
  error_->setText(failing ? localizedName(*drovik_.error()) : QString());
  accounts_->setVisible(hasKey && !drovik_.accounts().empty());
  fillAccounts();
  updateConnectButton();
}

void SocialSettings::fillAccounts() {
  // The service also signals changes in loading or error, and the rows are left alone unless the
  // list itself differs. At the start both lists may be empty, which matches a container without
  // rows.
  if (drovik_.accounts() == shownAccounts_) return;
  shownAccounts_ = drovik_.accounts();
  // findChildren() returns a separate list, so deleting while looping is fine. Only direct
  // children are taken: a row deletes its own labels, and listing those too would delete them
  // twice. The layout is no widget and stays.
  for (QWidget* old : accountRows_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete old;
  for (const DrovikAccount& account : shownAccounts_) accountRows_->layout()->addWidget(accountRow(account, accountRows_));
}

// Runs at each showing, not just the first, so a key that reaches no accounts asks the service
// again every time the page appears.
void SocialSettings::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (drovik_.hasKey() && drovik_.accounts().empty()) drovik_.refresh(true);
  // With no key, the one thing to do here is to paste one.
  if (!drovik_.hasKey()) key_->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv
