/*
 * Builds the go-live dialog once and then keeps it current through refresh(), which rereads the
 * document's settings, the stream control and the studio status and writes them into the widgets.
 * The user's choices go the other way: handlers edit the document or the stream control, and the
 * change signals lead back to refresh(), which some handlers also call themselves. Only the
 * connection section is rebuilt while the sheet is open, when a short string describing its form
 * changes. The constructor must create the other parts before the first refresh(), which uses
 * their pointers unchecked.
 */
#include "app/golive/StreamSetupView.h"

#include "app/controls/ControlFont.h"
#include "app/controls/Hairline.h"
#include "app/controls/LiteralText.h"
#include "app/controls/Palette.h"
#include "app/controls/SectionLabel.h"
#include "app/controls/SymbolIcon.h"
#include "app/golive/PlatformTile.h"
#include "app/golive/SheetLabel.h"
#include "app/pickers/AspectPicker.h"
#include "engine/LiveStreamControl.h"
#include "engine/StudioStatus.h"
#include "model/StageDocument.h"
#include "outputs/YouTubeLive.h"
#include "platform/InfoDictionary.h"
#include "platform/Localization.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>

namespace qv {

namespace {

// One entry of the bit rate menu: an untranslated title and the value stored in streamBitrateKbps
// when it is chosen.
struct BitrateItem {
  const char* title;
  int64_t kbps;
};
// Recommended is stored as 0, which stands for no rate chosen by hand. The values must differ from
// one another, because refresh() finds the shown entry by its value.
constexpr BitrateItem bitrateItems[] = {{QV_TEXT("Recommended"), 0}, {QV_TEXT("2.5 Mbps"), 2500}, {QV_TEXT("3.5 Mbps"), 3500},
                                        {QV_TEXT("4.5 Mbps"), 4500}, {QV_TEXT("6 Mbps"), 6000},   {QV_TEXT("9 Mbps"), 9000}};

// Landscape is the answer for each platform that is not vertical, even one that might take either
// shape. refreshShape() therefore applies a further test before it warns.
StageAspect expectedAspect(StreamPlatform platform) {
  return isVertical(platform) ? StageAspect::portrait : StageAspect::landscape;
}

}  // namespace

// The document, stream control and status are kept as references and not owned, so they must
// outlive the dialog.
StreamSetupView::StreamSetupView(StageDocument& document, LiveStreamControl& liveStream, StudioStatus& status,
                                 QWidget* parent)
    : QDialog(parent), document_(document), liveStream_(liveStream), status_(status) {
  setWindowTitle(localized(QStringLiteral("Go live")));
  setModal(true);
  setFixedSize(560, 600);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Palette::sunken.resolve(*this));
  setPalette(pal);

  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(0);
  // The sheet is a window of its own here: its frame carries the title "Go live"
  // and the close button, so the content starts with the platforms.
  stack->addSpacing(20);
  stack->addWidget(makeChooser());
  // The only part with a stretch factor. In the fixed window it takes the height left over, so a
  // long form scrolls while the chooser and the footer stay in view.
  stack->addWidget(makeScrollArea(), 1);
  stack->addWidget(makeFooter());

  connect(&document_, &StageDocument::changed, this, &StreamSetupView::refresh);
  // The stream's state, its keys and servers, and the account's sign-in.
  connect(&status_, &StudioStatus::streamChanged, this, &StreamSetupView::refresh);
  // The stage shape cannot change while a take runs.
  connect(&status_, &StudioStatus::recordingChanged, this, &StreamSetupView::refresh);
  // connectionForm_ is still empty and so differs from any real form; this first call therefore
  // also builds the connection section.
  refresh();
}

StreamSetupView::~StreamSetupView() = default;

const StudioSettings& StreamSetupView::settings() const { return document_.settings(); }

// Every settings change made in the sheet passes through here and carries the same edit name.
void StreamSetupView::changeSettings(const std::function<void(StudioSettings&)>& change) {
  document_.edit(localized(QStringLiteral("Change Stream Setup")), change);
}

// ---- frame ----------------------------------------------------------------------------

QWidget* StreamSetupView::makeChooser() {
  auto* chooser = new QWidget;
  auto* grid = new QGridLayout(chooser);
  grid->setContentsMargins(22, 0, 22, 0);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(8);
  int index = 0;
  for (const StreamPlatform platform : allCases<StreamPlatform>()) {
    auto* tile = new PlatformTile(platform, chooser);
    connect(tile, &PlatformTile::clicked, this, [this, platform] { selectPlatform(platform); });
    // Fills rows of three from the left: index 4, the fifth platform, lands in row 1, column 1.
    grid->addWidget(tile, index / 3, index % 3);
    tiles_[platform] = tile;
    ++index;
  }
  // Equal stretch shares the width evenly among the columns, whatever the widths of the tiles in
  // them.
  for (int column = 0; column < 3; ++column) grid->setColumnStretch(column, 1);
  return chooser;
}

QWidget* StreamSetupView::makeScrollArea() {
  auto* scroll = new QScrollArea;
  // Lets the content follow the viewport's width, so that long labels wrap, and grow in height
  // when a taller form is inserted.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  auto* content = new QWidget;
  scrollContent_ = new QVBoxLayout(content);
  scrollContent_->setContentsMargins(22, 22, 22, 22);
  scrollContent_->setSpacing(18);
  // The connection section is not added here: refresh() inserts it at index 0, above these two.
  // The closing stretch takes spare height, so the sections stay together at the top.
  scrollContent_->addWidget(makeShapeWarning());
  scrollContent_->addWidget(makeQuality());
  scrollContent_->addStretch();
  scroll->setWidget(content);
  return scroll;
}

QWidget* StreamSetupView::makeShapeWarning() {
  shapeWarning_ = new QFrame;
  // The style sheet selects by this name. A rule for QFrame would also draw the border around the
  // labels inside, since QLabel is a QFrame.
  shapeWarning_->setObjectName(QStringLiteral("shapeWarning"));
  // HexArgb keeps the colours' alpha; the plain name would drop it and paint a translucent colour
  // opaque.
  shapeWarning_->setStyleSheet(QStringLiteral("#shapeWarning { background: %1; border: 1px solid %2; border-radius: 10px; }")
                                   .arg(Palette::surface.resolve(*this).name(QColor::HexArgb),
                                        Palette::line.resolve(*this).name(QColor::HexArgb)));
  auto* row = new QHBoxLayout(shapeWarning_);
  row->setContentsMargins(12, 12, 12, 12);
  row->setSpacing(10);
  shapeIcon_ = new QLabel(shapeWarning_);
  row->addWidget(shapeIcon_, 0, Qt::AlignTop);
  auto* column = new QVBoxLayout;
  column->setSpacing(6);
  shapeTitle_ = styledLabel({}, 12.5, Palette::textPrimary, shapeWarning_);
  QFont f = shapeTitle_->font();
  f.setWeight(QFont::DemiBold);
  shapeTitle_->setFont(f);
  shapeBody_ = styledLabel({}, 11.5, Palette::textSecondary, shapeWarning_);
  shapeButton_ = new QPushButton(shapeWarning_);
  shapeButton_->setAutoDefault(false);
  connect(shapeButton_, &QPushButton::clicked, this, &StreamSetupView::switchStageShape);
  column->addWidget(shapeTitle_);
  column->addWidget(shapeBody_);
  column->addWidget(shapeButton_, 0, Qt::AlignLeft);
  row->addLayout(column, 1);
  return shapeWarning_;
}

QWidget* StreamSetupView::makeQuality() {
  auto* section = new QWidget;
  auto* column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  column->addWidget(new SectionLabel(QStringLiteral(QV_TEXT("Quality")), section));
  auto* row = new QHBoxLayout;
  quality_ = styledLabel({}, 12, Palette::textSecondary, section);
  quality_->setFont(ControlFont{12, QFont::Normal, true}.font());
  // One line ("1080p · 30 fps · 6.0 Mbps"): wrapping squeezed it beside the stretch.
  quality_->setWordWrap(false);
  row->addWidget(quality_);
  row->addStretch();
  bitrate_ = new QComboBox(section);
  bitrate_->setFixedWidth(140);
  bitrate_->setAccessibleName(localized(QStringLiteral("Bitrate")));
  bitrate_->setToolTip(localized(QStringLiteral("Higher bitrate looks sharper but needs a faster upload connection")));
  // The cast selects QVariant's long long constructor. Where int64_t is a plain long, passing it
  // directly would be ambiguous.
  for (const BitrateItem& item : bitrateItems) bitrate_->addItem(localized(QString::fromLatin1(item.title)), qlonglong(item.kbps));
  // activated is sent for the user's choice only, so the setCurrentIndex() in refresh() does not
  // write the setting again.
  connect(bitrate_, &QComboBox::activated, this, [this](int index) {
    const int64_t kbps = bitrate_->itemData(index).toLongLong();
    changeSettings([kbps](StudioSettings& s) { s.streamBitrateKbps = kbps; });
  });
  row->addWidget(bitrate_);
  column->addLayout(row);
  qualityNote_ = styledLabel({}, 11, Palette::textTertiary, section);
  column->addWidget(qualityNote_);
  return section;
}

QWidget* StreamSetupView::makeFooter() {
  auto* footer = new QWidget;
  auto* column = new QVBoxLayout(footer);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new Hairline(footer));
  auto* row = new QHBoxLayout;
  row->setContentsMargins(22, 14, 22, 14);
  footer_ = styledLabel({}, 11.5, Palette::redText, footer);
  // Room for two lines and 2 pixels: with a line spacing of 15 that is 32. A long error cannot
  // make the footer grow and squeeze the scroll area.
  footer_->setMaximumHeight(2 * footer_->fontMetrics().lineSpacing() + 2);
  row->addWidget(footer_, 1);
  auto* cancel = new QPushButton(literalText(localized(QStringLiteral("Cancel"))), footer);
  cancel->setAutoDefault(false);
  cancel->setToolTip(localized(QStringLiteral("Close without going live (Esc)")));
  connect(cancel, &QPushButton::clicked, this, &StreamSetupView::close);
  row->addWidget(cancel);
  goLive_ = new QPushButton(footer);
  goLive_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  // Return presses this button even while a text field has the focus.
  goLive_->setDefault(true);
  connect(goLive_, &QPushButton::clicked, this, &StreamSetupView::goLive);
  row->addWidget(goLive_);
  column->addLayout(row);
  return footer;
}

// ---- state ----------------------------------------------------------------------------

bool StreamSetupView::usesYouTubeAccount() const {
  // Without a configured client ID the key form is used even if the setting asks for the account.
  return settings().streamPlatform == StreamPlatform::youtube &&
         !infoString(QStringLiteral("QVYouTubeClientID")).isEmpty() && settings().youtubeUseAccount;
}

std::optional<QString> StreamSetupView::footerMessage() const {
  // Hides a stream failure until signIn() or selectPlatform() clears it.
  if (signInError_) return signInError_;
  const StreamState& state = status_.streamState();
  if (state.kind == StreamState::Kind::failed) return state.message;
  return std::nullopt;
}

// The rebuild comes before the field updates, because it may replace the very fields they write
// to.
void StreamSetupView::refresh() {
  const StudioSettings& s = settings();
  const StreamPlatform platform = s.streamPlatform;
  const QString name = displayName(platform);
  for (const auto& [p, tile] : tiles_) tile->setMarks(p == platform, liveStream_.isReady(p));

  // Platform, account form, signed in, signing in. Pressing the sign-in button turns p/1/0/0 into
  // p/1/0/1, which rebuilds the section. Typing a key changes none of the four, so the field
  // survives with its focus and cursor.
  const QString form = QStringLiteral("%1/%2/%3/%4")
                           .arg(int(platform))
                           .arg(int(usesYouTubeAccount()))
                           .arg(int(YouTubeLive::isSignedIn()))
                           .arg(int(signingIn_));
  if (form != connectionForm_) {
    connectionForm_ = form;
    if (connection_) {
      // Deleted later: the press that changed the form may come from inside it.
      connection_->hide();
      // Removal from the layout leaves the old section a child of the content widget until it is
      // deleted; had it not been hidden, it would still be drawn there.
      scrollContent_->removeWidget(connection_);
      connection_->deleteLater();
    }
    // These point into the old section. The new form sets only those it has, and the null checks
    // below skip the others.
    keyField_ = nullptr;
    urlField_ = nullptr;
    paste_ = nullptr;
    connection_ = makeConnection();
    scrollContent_->insertWidget(0, connection_);
    connection_->show();  // at once, not on the layout's later turn
  }
  const QString key = liveStream_.key(platform);
  // Written only when different, because setText() moves the cursor to the end, which would
  // disturb typing in the middle of the key.
  if (keyField_ && keyField_->text() != key) keyField_->setText(key);
  const QString server = liveStream_.serverURL(platform);
  if (urlField_ && urlField_->text() != server) urlField_->setText(server);

  refreshShape();

  quality_->setText(qualityLabel(platform, int(s.fps), s.streamBitrateKbps));
  // Stays -1 for a stored rate that is not in the menu, such as 5000, and the box then shows no
  // entry rather than a wrong one.
  int chosen = -1;
  for (int i = 0; i < bitrate_->count(); ++i) {
    if (bitrate_->itemData(i).toLongLong() == s.streamBitrateKbps) chosen = i;
  }
  bitrate_->setCurrentIndex(chosen);
  qualityNote_->setText(
      localizedFormat(QStringLiteral("Uses %1$@'s recommended settings. Lower the bitrate if your upload is slow."), {name}));

  const std::optional<QString> message = footerMessage();
  footer_->setText(message ? QStringLiteral("⚠ ") + *message : QString());
  footer_->setVisible(message.has_value());
  const bool ready = liveStream_.isReady(platform);
  goLive_->setText(literalText(localizedFormat(QStringLiteral("Go live on %1$@"), {name})));
  goLive_->setEnabled(ready);
  goLive_->setToolTip(ready ? localizedFormat(QStringLiteral("Start streaming the stage to %1$@ now (Return)"), {name})
                            : localizedFormat(QStringLiteral("Connect %1$@ first: sign in or paste a stream key"), {name}));
}

void StreamSetupView::refreshShape() {
  const StreamPlatform platform = settings().streamPlatform;
  const StageAspect aspect = settings().aspect;
  const StageAspect expected = expectedAspect(platform);
  // Only platforms that change their key for every live are checked. A vertical one among them
  // with a landscape stage warns and offers portrait; once the stage is portrait the two match and
  // the box hides.
  const bool warn = changesKeyEveryLive(platform) && aspect != expected;
  shapeWarning_->setVisible(warn);
  // The old texts may stay in the hidden box: they are all set again below whenever it is shown.
  if (!warn) return;
  const QString name = displayName(platform);
  const QColor brand = QColor::fromRgb(brandHex(platform));
  shapeIcon_->setText(isVertical(platform) ? QStringLiteral("▯") : QStringLiteral("▭"));
  shapeIcon_->setStyleSheet(QStringLiteral("color: %1; font-size: 16pt;").arg(brand.name()));
  shapeTitle_->setText(isVertical(platform) ? localizedFormat(QStringLiteral("%1$@ is vertical"), {name})
                                            : localizedFormat(QStringLiteral("%1$@ only shows landscape video"), {name}));
  shapeBody_->setText(localizedFormat(QStringLiteral("Your stage is %1$@. Switch it to %2$@ so nothing gets cropped."),
                                      {aspectLabel(aspect), aspectLabel(expected)}));
  shapeButton_->setText(literalText(localizedFormat(QStringLiteral("Switch stage to %1$@"), {aspectLabel(expected)})));
  const bool recording = status_.isRecording();
  shapeButton_->setEnabled(!recording);
  shapeButton_->setToolTip(recording ? localized(QStringLiteral("Stop recording to change the stage shape"))
                                     : localizedFormat(QStringLiteral("Change the stage shape to match %1$@"), {name}));
}

// ---- actions --------------------------------------------------------------------------

void StreamSetupView::selectPlatform(StreamPlatform platform) {
  changeSettings([platform](StudioSettings& s) { s.streamPlatform = platform; });
  // Cleared after the edit, so a refresh set off by the edit may still have shown the old error.
  // The direct refresh() removes it, also when the platform pressed was already selected.
  signInError_.reset();
  refresh();
}

void StreamSetupView::switchStageShape() {
  const StageAspect expected = expectedAspect(settings().streamPlatform);
  changeSettings([expected](StudioSettings& s) { s.aspect = expected; });
}

void StreamSetupView::goLive() {
  // Return reaches the default button even where a click could not.
  if (!liveStream_.isReady(settings().streamPlatform)) return;
  // Nothing has to be committed first: keys and servers were handed to the stream control as they
  // were typed or pasted.
  liveStream_.goLive();
  close();
}

// Hides QWidget::close(). reject() leads to done(), as do Escape and the window's close button, so
// each way out passes the same clean-up.
void StreamSetupView::close() { reject(); }

void StreamSetupView::done(int result) {
  // Cleared before the base class hides the dialog and sends finished(), so a handler of that
  // signal already sees the request gone.
  liveStream_.setShowSetup(false);
  QDialog::done(result);
}

}  // namespace qv
