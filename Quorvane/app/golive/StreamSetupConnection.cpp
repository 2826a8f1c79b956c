// The go-live sheet's connection section: the YouTube account form, or the numbered
// steps, the platform's page, the server URL and the stream key.

#include "app/controls/ControlFont.h"
#include "app/controls/DesktopOpen.h"
#include "app/controls/LiteralText.h"
#include "app/controls/Palette.h"
#include "app/controls/SectionLabel.h"
#include "app/controls/Segmented.h"
#include "app/golive/SheetLabel.h"
#include "app/golive/StreamSetupView.h"
#include "engine/LiveStreamControl.h"
#include "outputs/YouTubeLive.h"
#include "platform/InfoDictionary.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace qv {

namespace {

// The stored privacy word as its menu title.
QString privacyTitle(const QString& stored) {
  // Any word other than the two tested, an empty one included, reads as Private, the narrowest
  // audience of the three.
  if (stored == QLatin1String("public")) return QStringLiteral("Public");
  if (stored == QLatin1String("unlisted")) return QStringLiteral("Unlisted");
  return QStringLiteral("Private");
}

// Decides two things that must agree: whether makeKeyForm() builds the server field, and whether
// pasteFromClipboard() may store an address as the server. A platform missing here would have its
// pasted address saved as the key.
bool hasServerField(StreamPlatform platform) {
  return platform == StreamPlatform::linkedin || platform == StreamPlatform::instagram ||
         platform == StreamPlatform::tiktok || platform == StreamPlatform::custom;
}

// The texts are lookup keys, translated by makeKeyForm() with localized() as it lays out the rows.
// The numbers come from there too, so a step carries none of its own and its place in the list is
// its number.
QStringList steps(StreamPlatform platform) {
  switch (platform) {
    case StreamPlatform::youtube:
      return {QStringLiteral(QV_TEXT("In YouTube Studio choose Create → Go live → Stream.")),
              QStringLiteral(QV_TEXT("Copy the stream key and paste it below."))};
    case StreamPlatform::linkedin:
      return {QStringLiteral(QV_TEXT("Create a live event (or Go live now) and pick “External streaming tool”.")),
              QStringLiteral(QV_TEXT("Choose the region closest to you and click Get URL.")),
              QStringLiteral(QV_TEXT("Copy the Stream URL and Stream key below. They appear up to 1 hour before a scheduled event."))};
    case StreamPlatform::instagram:
      return {QStringLiteral(QV_TEXT("On instagram.com click Create → Live (needs a Professional account).")),
              QStringLiteral(QV_TEXT("Add a title and audience, then copy the Stream URL and Stream key below.")),
              QStringLiteral(QV_TEXT("Keep that tab open, and press Go live there once Quorvane is streaming."))};
    case StreamPlatform::tiktok:
      return {QStringLiteral(QV_TEXT("In TikTok LIVE Producer add a title and category, then Save & Go LIVE.")),
              QStringLiteral(QV_TEXT("Copy the Server URL and Stream key below. Each key works for one live.")),
              QStringLiteral(QV_TEXT("Needs LIVE access with a stream key (usually 1,000+ followers; not every region)."))};
    case StreamPlatform::facebook:
      return {QStringLiteral(QV_TEXT("In Live Producer choose Streaming software.")),
              QStringLiteral(QV_TEXT("Copy the stream key below. Turn on “Use a persistent stream key” to reuse it."))};
    case StreamPlatform::twitch:
      return {QStringLiteral(QV_TEXT("In your Creator Dashboard open Settings → Stream.")),
              QStringLiteral(QV_TEXT("Copy the Primary Stream key below."))};
    case StreamPlatform::custom:
      return {QStringLiteral(QV_TEXT("Paste the server URL and stream key from your platform or media server."))};
  }
  // Reached only by a value the switch does not name. The empty list leaves the form without
  // numbered rows; the rest of it is still built.
  return {};
}

// Asked for only where dashboardURL() gives a page. A platform with a page but an empty label here
// would get a button that shows just the arrow.
QString dashboardLabel(StreamPlatform platform) {
  switch (platform) {
    case StreamPlatform::youtube: return QStringLiteral(QV_TEXT("Open YouTube Studio"));
    case StreamPlatform::linkedin: return QStringLiteral(QV_TEXT("Open LinkedIn Live"));
    case StreamPlatform::instagram: return QStringLiteral(QV_TEXT("Open Instagram"));
    case StreamPlatform::tiktok: return QStringLiteral(QV_TEXT("Open TikTok LIVE Producer"));
    case StreamPlatform::facebook: return QStringLiteral(QV_TEXT("Open Live Producer"));
    case StreamPlatform::twitch: return QStringLiteral(QV_TEXT("Open Twitch dashboard"));
    case StreamPlatform::custom: return {};
  }
  return {};
}

// Both texts are passed as untranslated keys and looked up here, so a caller must not hand in text
// that has already been through localized().
QPushButton* linkButton(const QString& key, const QString& help, QWidget* parent) {
  auto* button = new QPushButton(literalText(localized(key)), parent);
  button->setFlat(true);
  // A push button in a QDialog is auto-default unless told otherwise and would take Return while
  // it has the focus. Turning this off here and on the other buttons leaves Return to the Go live
  // button.
  button->setAutoDefault(false);
  button->setCursor(Qt::PointingHandCursor);
  button->setFont(ControlFont{11.5}.font());
  button->setToolTip(localized(help));
  return button;
}

// The margins are zero because the scroll area's own layout already insets each section; margins
// here would indent the form against the sections below it.
QVBoxLayout* column(QWidget* owner, int spacing) {
  auto* layout = new QVBoxLayout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

}  // namespace

// Called by refresh(), which clears keyField_, urlField_ and paste_ beforehand. The account form
// sets none of them, so they stay null while it is shown.
QWidget* StreamSetupView::makeConnection() {
  return usesYouTubeAccount() ? makeAccountForm() : makeKeyForm(settings().streamPlatform);
}

// Reads the sign-in state and signingIn_ once, while building. Nothing here switches between the
// branches later: refresh() replaces the whole form when either value changes. The widget has no
// parent until refresh() inserts it in the scroll area's layout.
QWidget* StreamSetupView::makeAccountForm() {
  auto* form = new QWidget;
  QVBoxLayout* stack = column(form, 12);
  stack->addWidget(new SectionLabel(QStringLiteral(QV_TEXT("YouTube account")), form));
  if (YouTubeLive::isSignedIn()) {
    auto* row = new QHBoxLayout;
    // The channel title is a stored default and may be absent. That gives an empty string, and the
    // label then says just "Signed in" rather than naming nobody.
    const QString title = UserDefaults::standard().string(QString::fromLatin1(YouTubeLive::channelKey)).value_or(QString());
    row->addWidget(styledLabel(title.isEmpty() ? localized(QStringLiteral("Signed in"))
                                               : localizedFormat(QStringLiteral("Signed in as %1$@"), {title}),
                               12.5, Palette::textPrimary, form),
                   1);
    auto* signOutButton = new QPushButton(literalText(localized(QStringLiteral("Sign out"))), form);
    signOutButton->setAutoDefault(false);
    signOutButton->setToolTip(localized(QStringLiteral("Disconnect your YouTube account from Quorvane")));
    connect(signOutButton, &QPushButton::clicked, this, &StreamSetupView::signOut);
    row->addWidget(signOutButton);
    stack->addLayout(row);

    stack->addWidget(styledLabel(localized(QStringLiteral("Title")), 12, Palette::textSecondary, form));
    auto* titleField = styledField(new QLineEdit(settings().streamTitle, form));
    titleField->setPlaceholderText(localized(QStringLiteral("Live with Quorvane")));
    titleField->setToolTip(localized(QStringLiteral("The broadcast title viewers see on YouTube")));
    // The inner lambda holds the text by reference, so it relies on the edit running the change
    // before this handler returns. Each keystroke is an edit of its own.
    connect(titleField, &QLineEdit::textEdited, this,
            [this](const QString& text) { changeSettings([&text](StudioSettings& s) { s.streamTitle = text; }); });
    stack->addWidget(titleField);

    stack->addWidget(styledLabel(localized(QStringLiteral("Visibility")), 12, Palette::textSecondary, form));
    // Falls through to the private wording just as privacyTitle() does, so title and help agree
    // for each option.
    const auto help = [](const QString& option) {
      if (option == QStringLiteral("public")) return localized(QStringLiteral("Anyone can find and watch the stream"));
      if (option == QStringLiteral("unlisted")) return localized(QStringLiteral("Only people with the link can watch"));
      return localized(QStringLiteral("Only you can watch the stream"));
    };
    // The options are the stored words and only their titles are translated: choosing the segment
    // titled "Unlisted" writes "unlisted" to youtubePrivacy, whatever the interface language.
    auto* visibility = new Segmented<QString>(
        {QStringLiteral("public"), QStringLiteral("unlisted"), QStringLiteral("private")},
        {[this] { return settings().youtubePrivacy; },
         [this](const QString& v) { changeSettings([&v](StudioSettings& s) { s.youtubePrivacy = v; }); }},
        [](const QString& o) { return localized(privacyTitle(o)); }, false, 26, help, form);
    stack->addWidget(visibility);
    stack->addWidget(styledLabel(
        localized(QStringLiteral("Quorvane creates the broadcast and it goes live as soon as video arrives. It ends when you stop.")),
        11.5, Palette::textTertiary, form));
  } else {
    stack->addWidget(styledLabel(localized(QStringLiteral("Sign in once and Quorvane sets up each broadcast for you: no keys to copy.")),
                                 12, Palette::textSecondary, form));
    // While a sign-in runs the button is only a notice: signIn() sets signingIn_ and refreshes,
    // which rebuilds the form with this button disabled, so a second press cannot start another
    // sign-in.
    auto* signInButton = new QPushButton(
        localized(signingIn_ ? QStringLiteral("Waiting for the browser…") : QStringLiteral("Sign in with YouTube")), form);
    signInButton->setAutoDefault(false);
    signInButton->setEnabled(!signingIn_);
    signInButton->setToolTip(localized(QStringLiteral("Sign in through your browser so Quorvane can create broadcasts for you")));
    connect(signInButton, &QPushButton::clicked, this, &StreamSetupView::signIn);
    stack->addWidget(signInButton, 0, Qt::AlignLeft);
  }
  // Offered whether or not an account is signed in. It changes only the youtubeUseAccount setting,
  // so a signed-in account stays signed in and is there again when the user switches back.
  QPushButton* useKey = linkButton(QStringLiteral(QV_TEXT("Use a stream key instead")),
                                   QStringLiteral(QV_TEXT("Paste a stream key from YouTube Studio instead of signing in")), form);
  connect(useKey, &QPushButton::clicked, this, [this] { setUseAccount(false); });
  stack->addWidget(useKey, 0, Qt::AlignLeft);
  return form;
}

// Sets keyField_ and paste_, and urlField_ where the platform has a server field. The platform is
// fixed for the life of the form; choosing another makes refresh() build a new one, so the
// handlers that capture it do not write to the wrong platform.
QWidget* StreamSetupView::makeKeyForm(StreamPlatform platform) {
  const QString name = displayName(platform);
  auto* form = new QWidget;
  QVBoxLayout* stack = column(form, 12);
  stack->addWidget(new SectionLabel(localizedFormat(QStringLiteral("Connect %1$@"), {name}), form));

  auto* instructions = new QVBoxLayout;
  instructions->setSpacing(7);
  int number = 0;
  for (const QString& step : steps(platform)) {
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    // Counted up before use, so the first row shows 1. The fixed width and centred digit keep the
    // step texts on one left edge, also where a text wraps over several lines.
    QLabel* digit = styledLabel(QString::number(++number), 11, Palette::textTertiary, form);
    digit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    digit->setFixedWidth(12);
    digit->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    row->addWidget(digit, 0, Qt::AlignTop);
    row->addWidget(styledLabel(localized(step), 12, Palette::textSecondary, form), 1);
    instructions->addLayout(row);
  }
  stack->addLayout(instructions);

  // A platform without a page gets no button. The address is captured by value because the press
  // comes long after this function has returned.
  const QString page = dashboardURL(platform);
  if (!page.isEmpty()) {
    auto* open = new QPushButton(literalText(QStringLiteral("↗ ") + localized(dashboardLabel(platform))), form);
    open->setAutoDefault(false);
    open->setToolTip(localizedFormat(QStringLiteral("Open %1$@ in your browser to copy the stream URL and key"), {name}));
    connect(open, &QPushButton::clicked, this, [this, page] { openOnDesktop(QUrl(page), this); });
    stack->addWidget(open, 0, Qt::AlignLeft);
  }

  if (hasServerField(platform)) {
    stack->addWidget(styledLabel(localized(QStringLiteral("Stream URL")), 12, Palette::textSecondary, form));
    urlField_ = styledField(new QLineEdit(liveStream_.serverURL(platform), form));
    urlField_->setPlaceholderText(localized(QStringLiteral("rtmps://…")));
    urlField_->setToolTip(
        localizedFormat(QStringLiteral("Server address from %1$@, usually starting with rtmp:// or rtmps://"), {name}));
    // textEdited is sent for the user's own edits but not for setText(), so refresh() can write
    // the stored server into the field without that coming back here as a new edit.
    connect(urlField_, &QLineEdit::textEdited, this,
            [this, platform](const QString& text) { liveStream_.setServer(text, platform); });
    stack->addWidget(urlField_);
  }

  stack->addWidget(styledLabel(localized(QStringLiteral("Stream key")), 12, Palette::textSecondary, form));
  auto* keyRow = new QHBoxLayout;
  keyField_ = styledField(new QLineEdit(liveStream_.key(platform), form));
  // Only the display is masked: text() still returns the real key, which refresh() needs to
  // compare the field with the stored one.
  keyField_->setEchoMode(QLineEdit::Password);
  keyField_->setPlaceholderText(localizedFormat(QStringLiteral("Paste from %1$@"), {name}));
  keyField_->setToolTip(localizedFormat(QStringLiteral("Secret key from %1$@. Stored in your keyring. Never share it"), {name}));
  // keyEdited() trims before storing, and the refresh that follows puts the stored key back where
  // the field differs. Typing a blank after "abc" stores "abc", and the field then drops the
  // blank.
  connect(keyField_, &QLineEdit::textEdited, this, &StreamSetupView::keyEdited);
  keyRow->addWidget(keyField_, 1);
  paste_ = new QPushButton(literalText(localized(QStringLiteral("Paste"))), form);
  paste_->setAutoDefault(false);
  paste_->setToolTip(localized(QStringLiteral("Paste from the clipboard. URLs go to Stream URL, anything else to the key")));
  connect(paste_, &QPushButton::clicked, this, &StreamSetupView::pasteFromClipboard);
  keyRow->addWidget(paste_);
  stack->addLayout(keyRow);

  stack->addWidget(styledLabel(
      changesKeyEveryLive(platform)
          ? localizedFormat(QStringLiteral("%1$@ gives a new URL and key for every live. Keys stay in your keyring."), {name})
          : localized(QStringLiteral("Saved in your keyring, so next time it's one click.")),
      11, Palette::textTertiary, form));

  // Needs the same client ID as usesYouTubeAccount(). Without one that function stays false
  // whatever the setting says, and the link would change nothing the user can see.
  if (platform == StreamPlatform::youtube && !infoString(QStringLiteral("QVYouTubeClientID")).isEmpty()) {
    QPushButton* useAccount = linkButton(QStringLiteral(QV_TEXT("Sign in with YouTube instead")),
                                         QStringLiteral(QV_TEXT("Sign in once and skip copying keys for every stream")), form);
    connect(useAccount, &QPushButton::clicked, this, [this] { setUseAccount(true); });
    stack->addWidget(useAccount, 0, Qt::AlignLeft);
  }
  return form;
}

// ---- actions --------------------------------------------------------------------------

void StreamSetupView::keyEdited(const QString& text) { saveKey(text.trimmed(), settings().streamPlatform); }

// Refreshes directly, so the platform's tile and the Go live button follow each keystroke. An
// empty key is passed on as well: that is how clearing the field removes the key from use.
void StreamSetupView::saveKey(const QString& key, StreamPlatform platform) {
  liveStream_.setKey(key, platform);
  refresh();
}

void StreamSetupView::pasteFromClipboard() {
  const QString text = QGuiApplication::clipboard()->text().trimmed();
  // A clipboard with no text, or only blanks, leaves the stored key and server as they were.
  if (text.isEmpty()) return;
  const QString test = text.toLower();
  const bool isURL = test.startsWith(QStringLiteral("rtmp://")) || test.startsWith(QStringLiteral("rtmps://"));
  const StreamPlatform platform = settings().streamPlatform;
  if (isURL && hasServerField(platform)) {
    liveStream_.setServer(text, platform);
    // Leaves before saveKey(), so pasting the address does not overwrite a key entered earlier.
    // Address and key can be pasted one after the other in either order.
    return;
  }
  saveKey(text, platform);
}

// Does not touch the form itself: the edit changes the document, and refresh() swaps the form when
// it hears of it. The press comes from a link inside the form being replaced, which is why
// refresh() deletes the old one later.
void StreamSetupView::setUseAccount(bool useAccount) {
  changeSettings([useAccount](StudioSettings& s) { s.youtubeUseAccount = useAccount; });
}

void StreamSetupView::signIn() {
  // The flag is set and the old error dropped before the service is called, so the button is
  // disabled and the footer cleared first, and an answer that came at once would still find the
  // flag set and clear it.
  signingIn_ = true;
  signInError_.reset();
  refresh();
  // The sign-in outlives a closed sheet; its answer is then only stored.
  QPointer<StreamSetupView> self(this);
  // Captured apart from the view because the answer may come when the view is gone and its members
  // can no longer be reached. The stream control must therefore live until the answer arrives.
  LiveStreamControl* liveStream = &liveStream_;
  liveStream_.youTube().signIn([self, liveStream](ServiceOutcome<Done> result) {
    if (self) {
      self->signingIn_ = false;
      // On success get_if() gives null and signInError_ stays empty, as signIn() left it.
      if (const auto* e = std::get_if<ServiceError>(&result)) self->signInError_ = e->message;
    }
    // The account is the stream control's: every view of it hears of the change.
    emit liveStream->changed();
  });
}

void StreamSetupView::signOut() {
  // Sign out first, then tell the views: a form rebuilt on the signal asks isSignedIn() again and
  // must already get the new answer.
  liveStream_.youTube().signOut();
  emit liveStream_.changed();
}

}  // namespace qv
