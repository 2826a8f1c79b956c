/*
 * Shows where and at what quality the program streams, taking platform and bitrate from the
 * document rather than keeping its own copy. The constructor builds the groups, and from then on a
 * change in the document or the live side runs refresh(), which rewrites the texts, the badge and
 * the menu's selection. A bitrate choice is written to the document through bind_, while setup and
 * sign-out are handed to callbacks of the environment that may be unset. Without a YouTube client
 * ID the accounts group and its widgets stay null, so refresh() tests accounts_ first.
 */
#include "app/settings/StreamingSettings.h"

#include "app/controls/ControlFont.h"
#include "app/controls/InlineRow.h"
#include "app/controls/Palette.h"
#include "app/controls/ToneLabel.h"
#include "app/golive/PlatformTile.h"
#include "app/controls/DocumentBinding.h"
#include "app/controls/LiveSide.h"
#include "app/settings/SettingsGroup.h"
#include "model/StreamPlatform.h"
#include "outputs/YouTubeLive.h"
#include "platform/InfoDictionary.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {
namespace {

// The platform's badge: its colour, its glyph in white.
class PlatformBadge : public QWidget {
 public:
  // Keeps only a reference, so the document must outlive the badge. It doesn't listen for changes;
  // refresh() asks it to repaint.
  PlatformBadge(const StageDocument& document, QWidget* parent) : QWidget(parent), document_(document) {
    setFixedSize(34, 34);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const StreamPlatform platform = document_.settings().streamPlatform;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(brandHex(platform)));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
    // Requested for the screen's pixel ratio, so at a ratio of 2 it can hold 32 by 32 pixels.
    // Drawing it into a box of 16 at offset 9 centres it, as 9 + 16 + 9 = 34.
    QPixmap white = brandGlyph(platform).pixmap(QSize(16, 16), devicePixelRatioF());
    {
      // SourceIn keeps the glyph's opacity and replaces its colour with white. The inner scope
      // ends this painter before the pixmap is drawn, as a pixmap should not be read while it is
      // still being painted on.
      QPainter tint(&white);
      tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
      tint.fillRect(white.rect(), Qt::white);
    }
    painter.drawPixmap(QRectF(9, 9, 16, 16), white, QRectF(white.rect()));
  }

 private:
  const StageDocument& document_;
};

}  // namespace

// The order here is the order in the menu, and 0 stands for Recommended instead of a rate. The
// labels are keys that buildQuality() translates when it fills the menu. The list is built once,
// so the reference stays valid.
const std::vector<BitrateChoice>& bitrateChoices() {
  static const std::vector<BitrateChoice> choices{
      {QV_TEXT("Recommended"), 0}, {QV_TEXT("2.5 Mbps"), 2500}, {QV_TEXT("3.5 Mbps"), 3500}, {QV_TEXT("4.5 Mbps"), 4500}, {QV_TEXT("6 Mbps"), 6000}, {QV_TEXT("9 Mbps"), 9000},
  };
  return choices;
}

// Document and live side are dereferenced at once: neither may be null, and both must outlive the
// page. The environment is copied, so its callbacks stay usable after the caller's own object is
// gone.
StreamingSettings::StreamingSettings(const SettingsEnvironment& environment, QWidget* parent)
    : QWidget(parent), document_(*environment.document),
      live_(*environment.live),
      environment_(environment),
      bind_(document_, QV_TEXT("Change Settings")) {
  // The column has to exist first, because buildAccounts() and buildQuality() append through
  // layout(). The order of these calls is the order on the page.
  QVBoxLayout* column = makePageColumn(this);
  auto* destination = new SettingsGroup(QStringLiteral(QV_TEXT("Destination")), std::nullopt, this);
  destination->addRow(makeDestinationRow());
  column->addWidget(destination);
  buildAccounts();
  buildQuality();
  connect(&live_, &LiveSide::changed, this, &StreamingSettings::refresh);
  connect(&document_, &StageDocument::changed, this, &StreamingSettings::refresh);
  refresh();
}

QWidget* StreamingSettings::makeDestinationRow() {
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(12);
  badge_ = new PlatformBadge(document_, row);
  line->addWidget(badge_);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  name_ = new ToneLabel(Palette::textPrimary, {13, QFont::DemiBold}, row);
  status_ = new ToneLabel(Palette::textTertiary, {11.5}, row);
  texts->addWidget(name_);
  texts->addWidget(status_);
  line->addLayout(texts);
  line->addStretch(1);
  setup_ = new QPushButton(row);
  connect(setup_, &QPushButton::clicked, this, &StreamingSettings::openSetup);
  line->addWidget(setup_);
  return row;
}

void StreamingSettings::buildAccounts() {
  if (infoString(QStringLiteral("QVYouTubeClientID")).isEmpty()) return;
  accounts_ = new SettingsGroup(QStringLiteral("Accounts"), std::nullopt, this);
  auto* control = new QWidget;
  auto* line = new QHBoxLayout(control);
  line->setContentsMargins(0, 0, 0, 0);
  account_ = new ToneLabel(Palette::textTertiary, {12}, control);
  line->addWidget(account_);
  signOut_ = new QPushButton(localized(QStringLiteral("Sign out")), control);
  signOut_->setFont(ControlFont{11}.font());
  signOut_->setToolTip(localized(QStringLiteral("Disconnect your YouTube account from Quorvane")));
  connect(signOut_, &QPushButton::clicked, this, [this] {
    // Nothing is redrawn here; the page follows when one of the two changed signals reaches
    // refresh().
    if (environment_.signOutOfYouTube) environment_.signOutOfYouTube();
  });
  line->addWidget(signOut_);
  accounts_->addRow(new InlineRow(QStringLiteral("YouTube"), std::nullopt, control));
  layout()->addWidget(accounts_);
}

void StreamingSettings::buildQuality() {
  auto* quality = new SettingsGroup(QStringLiteral(QV_TEXT("Quality")),
                                    QStringLiteral(QV_TEXT("Recommended follows each platform's published limits.")), this);
  bitrate_ = new QComboBox;
  bitrate_->setFixedWidth(150);
  bitrate_->setToolTip(localized(QStringLiteral("Higher bitrate looks sharper but needs a faster upload connection")));
  // Each item carries its rate as a qint64, the same type refresh() searches for with findData().
  for (const BitrateChoice& choice : bitrateChoices())
    bitrate_->addItem(localized(QString::fromUtf8(choice.label)), QVariant::fromValue<qint64>(choice.kbps));
  // activated fires only when the user picks an item, not on setCurrentIndex(), so refresh() can
  // move the selection without writing to the document again.
  connect(bitrate_, &QComboBox::activated, this, [this](int index) {
    const int64_t kbps = bitrate_->itemData(index).toLongLong();
    bind_.edit([kbps](StudioSettings& s) { s.streamBitrateKbps = kbps; });
  });
  quality->addRow(new InlineRow(QStringLiteral("Bitrate"), std::nullopt, bitrate_));
  layout()->addWidget(quality);
}

void StreamingSettings::openSetup() {
  if (environment_.openStreamSetup) environment_.openStreamSetup(window());
}

void StreamingSettings::refresh() {
  const StudioSettings& s = document_.settings();
  // An unset callback counts as not ready, so the page then offers "Set up…".
  const bool ready = environment_.streamReady && environment_.streamReady(s.streamPlatform);
  name_->setText(displayName(s.streamPlatform));
  status_->setText(ready ? qualityLabel(s.streamPlatform, int(s.fps), s.streamBitrateKbps)
                         : localized(QStringLiteral("Not connected yet")));
  setup_->setText(localized(ready ? QString::fromUtf8("Change…") : QString::fromUtf8("Set up…")));
  setup_->setToolTip(localized(ready ? QStringLiteral("Change platform, stream key or account")
                                     : QStringLiteral("Choose where to stream and connect your account or key")));
  badge_->update();
  if (accounts_) {
    // Being signed in decides first: a stored channel name shows only then, and without a name the
    // text is "Signed in". A name left over after signing out is ignored.
    const bool in = YouTubeLive::isSignedIn();
    const QString channel = UserDefaults::standard().string(QString::fromLatin1(YouTubeLive::channelKey)).value_or(QString());
    account_->setText(in ? (channel.isEmpty() ? localized(QStringLiteral("Signed in")) : channel)
                         : localized(QStringLiteral("Not signed in")));
    signOut_->setVisible(in);
  }
  // A stored 2500 finds index 1. A rate that is not among the choices, such as 5000, gives -1,
  // which leaves the menu with nothing selected and the stored value as it is.
  const int index = bitrate_->findData(QVariant::fromValue<qint64>(s.streamBitrateKbps));
  bitrate_->setCurrentIndex(index);
}

}  // namespace qv
