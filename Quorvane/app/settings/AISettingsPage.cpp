/*
 * Builds the settings page for the Pelmora account and shows the part that fits the service's
 * state: connected, waiting for the browser, or signed out. The constructor creates all parts
 * once; after that refresh() runs on each change signal of the service and shows, hides and
 * relabels them. Buttons call the service and leave the page's state to that signal, except for
 * the token field, which the page folds, checks and empties itself. The make… methods fill the
 * members that refresh() reads, so they have to run before it.
 */
#include "app/settings/AISettingsPage.h"

#include "app/controls/AddressToCopy.h"
#include "app/controls/ControlFont.h"
#include "app/controls/InlineRow.h"
#include "app/controls/LiteralText.h"
#include "app/controls/Palette.h"
#include "app/controls/SectionLabel.h"
#include "app/controls/StatusDot.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneButton.h"
#include "app/controls/ToneLabel.h"
#include "pelmora/PelmoraClient.h"
#include "pelmora/PelmoraService.h"
#include "platform/InfoDictionary.h"
#include "platform/Localization.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QPointer>
#include <QVBoxLayout>

namespace qv {

namespace {

// Not "tr": inside a QObject's members that name finds QObject::tr, whose class
// context no catalogue has, and the text stays English.
QString textOf(const char* key) { return localized(QString::fromUtf8(key)); }

QPushButton* smallButton(const char* title, const char* help, QWidget* parent) {
  auto* button = new QPushButton(literalText(textOf(title)), parent);
  button->setFont(ControlFont{12}.font());
  button->setToolTip(textOf(help));
  return button;
}

QLabel* statusText(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(ControlFont{12.5}.font());
  return label;
}

// A button drawn as a link: accent text, no frame.
QPushButton* linkButton(const QString& title, const char* help, QWidget* parent) {
  // The title arrives already translated, while help is still a key and is looked up here;
  // smallButton() takes keys for both.
  auto* button = new ToneButton(literalText(title), Palette::accentText, Palette::surface, parent);
  button->setFlat(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setFont(ControlFont{12}.font());
  button->setToolTip(textOf(help));
  return button;
}

// A titled group of a settings page: its title, its content and a footer below.
QWidget* settingsGroup(const char* title, QWidget* content, const char* footer, QWidget* parent) {
  auto* group = new QWidget(parent);
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  layout->addWidget(new SectionLabel(QString::fromUtf8(title), group));
  layout->addWidget(content);
  // A null footer leaves the note out altogether, so the group ends with its content and no extra
  // spacing.
  if (footer) {
    auto* note = new ToneLabel(Palette::textSecondary, ControlFont{11}, group);
    note->setText(textOf(footer));
    layout->addWidget(note);
  }
  return group;
}

// Installs the layout on the owner, which then owns it; the zero margins let rows line up with the
// blocks above and below.
QHBoxLayout* row(QWidget* owner, int spacing) {
  auto* layout = new QHBoxLayout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

}  // namespace

AISettingsPage::AISettingsPage(PelmoraService& pelmora, QWidget* parent) : QWidget(parent), pelmora_(pelmora) {
  auto* content = new QWidget(this);
  auto* blocks = new QVBoxLayout(content);
  blocks->setContentsMargins(0, 0, 0, 0);
  blocks->setSpacing(8);
  // The parts are created with the page as parent; adding them to this layout makes them children
  // of content, so they move with the group.
  blocks->addWidget(makeConnectedRow());
  blocks->addWidget(makeWaitingRow());
  unopened_ = new AddressToCopy(this);
  blocks->addWidget(unopened_);
  blocks->addWidget(makeSignInBlock());
  error_ = new ToneLabel(Palette::red, ControlFont{11.5}, content);
  error_->setObjectName(QStringLiteral("errorLine"));
  blocks->addWidget(error_);

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(20, 20, 20, 20);
  page->setSpacing(22);
  page->addWidget(settingsGroup(
      QV_TEXT("Pelmora"), content,
      QV_TEXT("Quorvane uses the AI models of your Pelmora account to make images, video clips, voice-overs and sounds for "
      "your takes. Generations use your Pelmora credits. Signing in creates a token for Quorvane that you can see "
      "and revoke in Pelmora → Settings → MCP; it's kept in your keyring."),
      this));
  page->addWidget(settingsGroup(
      QV_TEXT("Using it"),
      makeHint(QString::fromUtf8(
          QV_TEXT("In the editor, open the AI tab: describe what you want, pick a model (or let Pelmora choose), and "
          "optionally start from the frame at the playhead. Pictures and video clips are placed on the scene at the "
          "playhead; voice-overs and sounds start at the playhead."))),
      nullptr, this));
  // Takes up the spare height below, so the groups stay at the top at their natural size.
  page->addStretch(1);

  connect(&pelmora_, &PelmoraService::changed, this, &AISettingsPage::refresh);
  // The signal reports later changes only, so the first state has to be read here; without this
  // call all parts would show at once.
  refresh();
}

QWidget* AISettingsPage::makeConnectedRow() {
  connected_ = new QWidget(this);
  connected_->setObjectName(QStringLiteral("connectedRow"));
  QHBoxLayout* layout = row(connected_, 8);
  dot_ = new StatusDot(8, connected_);
  dot_->setObjectName(QStringLiteral("statusDot"));
  // Left empty on purpose, because refresh() sets the text together with the dot's colour.
  status_ = statusText(QString(), connected_);
  status_->setObjectName(QStringLiteral("statusText"));
  QPushButton* disconnect = smallButton(
      QV_TEXT("Disconnect"),
      QV_TEXT("Forget the Pelmora token on this computer (revoke it in Pelmora → Settings → MCP to turn it off everywhere)"),
      connected_);
  disconnect->setObjectName(QStringLiteral("disconnectButton"));
  connect(disconnect, &QPushButton::clicked, this, [this] { pelmora_.disconnectAccount(); });
  layout->addWidget(dot_, 0, Qt::AlignVCenter);
  layout->addWidget(status_, 0, Qt::AlignVCenter);
  layout->addStretch(1);
  layout->addWidget(disconnect);
  return connected_;
}

QWidget* AISettingsPage::makeWaitingRow() {
  waiting_ = new QWidget(this);
  waiting_->setObjectName(QStringLiteral("waitingRow"));
  QHBoxLayout* layout = row(waiting_, 8);
  auto* spinner = new QProgressBar(waiting_);
  spinner->setRange(0, 0);  // busy, without a figure
  spinner->setTextVisible(false);
  spinner->setFixedSize(40, 8);
  QPushButton* cancel = smallButton("Cancel", QV_TEXT("Stop waiting for the browser"), waiting_);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  connect(cancel, &QPushButton::clicked, this, [this] { pelmora_.cancelSignIn(); });
  layout->addWidget(spinner, 0, Qt::AlignVCenter);
  layout->addWidget(statusText(textOf(QV_TEXT("Finish signing in to Pelmora in your browser…")), waiting_));
  layout->addStretch(1);
  layout->addWidget(cancel);
  return waiting_;
}

QWidget* AISettingsPage::makeSignInBlock() {
  signIn_ = new QWidget(this);
  auto* block = new QVBoxLayout(signIn_);
  block->setContentsMargins(0, 0, 0, 0);
  block->setSpacing(8);

  auto* buttons = new QWidget(signIn_);
  QHBoxLayout* buttonRow = row(buttons, 10);
  auto* signIn = new ToneButton(literalText(textOf(QV_TEXT("Sign in with Pelmora"))), Palette::onAccent, Palette::accent, buttons,
                                QStringLiteral("person.crop.circle.badge.checkmark"));
  signIn->setObjectName(QStringLiteral("signInButton"));
  signIn->setToolTip(textOf(QV_TEXT("Opens Pelmora in your browser to sign in and allow Quorvane")));
  connect(signIn, &QPushButton::clicked, this, [this] { pelmora_.signIn(); });
  tokenToggle_ = linkButton(textOf(QV_TEXT("Use a token instead")), QV_TEXT("Paste a token you created in Pelmora → Settings → MCP"), buttons);
  tokenToggle_->setObjectName(QStringLiteral("tokenToggle"));
  // isHidden() tells whether the block itself was folded. isVisible() would also be false whenever
  // the page around it is not on screen, and the toggle would then go the wrong way.
  connect(tokenToggle_, &QPushButton::clicked, this, [this] { showTokenField(tokenBlock_->isHidden()); });
  buttonRow->addWidget(signIn);
  buttonRow->addWidget(tokenToggle_);
  buttonRow->addStretch(1);
  block->addWidget(buttons);

  tokenBlock_ = new QWidget(signIn_);
  auto* tokenLayout = new QVBoxLayout(tokenBlock_);
  tokenLayout->setContentsMargins(0, 0, 0, 0);
  tokenLayout->setSpacing(8);
  auto* fieldRow = new QWidget(tokenBlock_);
  QHBoxLayout* fields = row(fieldRow, 8);
  token_ = new QLineEdit(fieldRow);
  token_->setObjectName(QStringLiteral("tokenField"));
  token_->setEchoMode(QLineEdit::Password);
  token_->setPlaceholderText(tokenPlaceholder());
  token_->setToolTip(textOf(QV_TEXT("Paste the token from Pelmora → Settings → MCP")));
  token_->setFont(ControlFont{12}.font());
  // The slot uses connect_, which is created a few lines below, so no text may be set on the field
  // before that.
  connect(token_, &QLineEdit::textChanged, this, &AISettingsPage::updateConnectButton);
  // Return obeys the same rule as the button, so it can't send a blank token or start a second
  // check while one is running.
  connect(token_, &QLineEdit::returnPressed, this, [this] {
    if (connect_->isEnabled()) connectToken();
  });
  connect_ = smallButton(QV_TEXT("Connect"), QV_TEXT("Check the token and connect"), fieldRow);
  connect_->setObjectName(QStringLiteral("connectButton"));
  connect(connect_, &QPushButton::clicked, this, &AISettingsPage::connectToken);
  fields->addWidget(token_, 1);
  fields->addWidget(connect_);
  tokenLayout->addWidget(fieldRow);
  QPushButton* link = linkButton(textOf(QV_TEXT("Open Pelmora to create a token")), QV_TEXT("Opens Pelmora's token settings in your browser"),
                                 tokenBlock_);
  link->setObjectName(QStringLiteral("tokenLink"));
  connect(link, &QPushButton::clicked, this, [this] { pelmora_.openInBrowser(tokenSettingsURL()); });
  tokenLayout->addWidget(link, 0, Qt::AlignLeft);
  block->addWidget(tokenBlock_);
  // Starts folded. The call needs both the block and its toggle, so it comes after they are built.
  showTokenField(false);
  return signIn_;
}

// Takes the service's base address, adds the settings path and selects the tab through the query,
// so the link follows the client's configured base.
QUrl AISettingsPage::tokenSettingsURL() {
  QUrl url = PelmoraClient::endpoint(PelmoraClient::baseURL(), QStringLiteral("settings"));
  url.setQuery(QStringLiteral("tab=mcp"));
  return url;
}

QString AISettingsPage::tokenPlaceholder() {
  // The prefix comes from the app's info dictionary and stands between two fixed pieces: a prefix
  // of “ab_” would give “Pelmora token (ab_…)”. Just the first piece is looked up for translation.
  return localized(QStringLiteral("Pelmora token (")) + infoString(QStringLiteral("QVPelmoraTokenPrefix")) +
         QString::fromUtf8("…)");
}

// Changes the block and the toggle's text together, so the link names what the next click will do.
// The typed token is kept while the block is folded.
void AISettingsPage::showTokenField(bool shown) {
  tokenBlock_->setVisible(shown);
  tokenToggle_->setText(textOf(shown ? "Hide" : QV_TEXT("Use a token instead")));
}

void AISettingsPage::connectToken() {
  // The field empties only once the service holds a token; a refused one stays to be corrected.
  pelmora_.connectToken(token_->text(), [page = QPointer<AISettingsPage>(this)] {
    // The answer may come after the settings window has closed, so the page is held by a QPointer
    // and checked before use.
    if (page && page->pelmora_.hasToken()) page->token_->clear();
  });
  // Reads the service's state right after the call, so if a check is already running the button is
  // disabled and shows “Connecting…” without waiting for a signal.
  updateConnectButton();
}

void AISettingsPage::updateConnectButton() {
  // Only spaces and tabs count as empty here; line breaks are trimmed by the service.
  const bool blank = token_->text().remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).isEmpty();
  // Text of two spaces and a tab counts as blank and disables the button, while a single line
  // break does not. A running check disables it whatever the field holds.
  connect_->setEnabled(!blank && !pelmora_.isChecking());
  connect_->setText(textOf(pelmora_.isChecking() ? QV_TEXT("Connecting…") : QV_TEXT("Connect")));
}

// Exactly one of the three parts is visible: a token shows the connected row, even if a sign-in is
// still marked as running; without one, a running sign-in shows the waiting row; otherwise the
// sign-in block appears.
void AISettingsPage::refresh() {
  const bool failing = pelmora_.error().has_value();
  connected_->setVisible(pelmora_.hasToken());
  waiting_->setVisible(!pelmora_.hasToken() && pelmora_.isSigningIn());
  // Once a token is held, no address is passed on, even if the service still has one from an
  // earlier sign-in.
  unopened_->setAddress(pelmora_.hasToken() ? std::nullopt : pelmora_.unopenedSignInPage());
  signIn_->setVisible(!pelmora_.hasToken() && !pelmora_.isSigningIn());
  dot_->setTone(failing ? Palette::red : Palette::accent);
  // An error wins over the account name: with a token and an error, the row reads “Can't reach
  // Pelmora” beside a red dot. Without a token that row is hidden, and the error line below
  // carries the message alone.
  if (failing)
    status_->setText(textOf(QV_TEXT("Can't reach Pelmora")));
  else if (pelmora_.accountEmail())
    status_->setText(localizedFormat(QStringLiteral("Connected as %@"), {*pelmora_.accountEmail()}));
  else
    status_->setText(textOf(QV_TEXT("Connected")));
  // The line is hidden as well as emptied, so the layout keeps no gap for it when there is no
  // error.
  error_->setVisible(failing);
  error_->setText(failing ? localizedName(*pelmora_.error()) : QString());
  // The service's checking state may have changed too, and the button depends on it as much as on
  // the field's text; this is what enables it again after a refused token.
  updateConnectButton();
}

}  // namespace qv
