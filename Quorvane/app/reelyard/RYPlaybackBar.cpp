/*
 * Lays out the playback row and shows the state that display() is given. The bar keeps no playback
 * state of its own: a click only calls one of the callbacks, and the play button changes its face
 * when the owner calls display() with the new state. The constructor leaves the enabled states and
 * the now-playing text unset, so display() has to run once before the row is right.
 */
#include "app/reelyard/RYPlaybackBar.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/LiteralText.h"
#include "app/reelyard/RYPalette.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneButton.h"
#include "app/controls/ToneLabel.h"
#include "reelyard/RYStatusWords.h"
#include "platform/Localization.h"
#include "reelyard/RYProjectFacts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// The symbol's name doubles as the object name, so changing the symbol also changes the name the
// button is found by. `name` and `help` are looked up here and must be passed untranslated; `name`
// becomes the accessible name because the button shows only an icon.
QToolButton* stepButton(const QString& symbol, const QString& name, const QString& help, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(symbol);
  keepSymbolIcon(*button, symbol, RYPalette::primaryText);
  button->setAccessibleName(localized(name));
  button->setToolTip(localized(help));
  return button;
}

// Gives nowPlayingDetail() a function of this signature to format lengths with.
QString lengthText(double seconds) { return durationText(seconds); }

}  // namespace

RYPlaybackBar::RYPlaybackBar(Actions actions, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("playbackBar"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  play_ = new ToneButton(localized(QStringLiteral("Play")), RYPalette::textOnAccent, RYPalette::accentBlue, this,
                         QStringLiteral("play.fill"));
  play_->setObjectName(QStringLiteral("playPause"));
  play_->setMinimumWidth(52);
  play_->setToolTip(localized(QStringLiteral("Play or pause (Space)")));
  previous_ = stepButton(QStringLiteral("backward.end.fill"), QStringLiteral("Previous"),
                         QStringLiteral("Previous scene (Left Arrow)"), this);
  next_ = stepButton(QStringLiteral("forward.end.fill"), QStringLiteral("Next"),
                     QStringLiteral("Next scene (Right Arrow)"), this);
  nowPlaying_ = new QWidget(this);
  auto* lines = new QVBoxLayout(nowPlaying_);
  lines->setContentsMargins(4, 0, 0, 0);
  lines->setSpacing(1);
  title_ = new ToneLabel(RYPalette::primaryText, {13, QFont::DemiBold}, nowPlaying_);
  title_->setObjectName(QStringLiteral("nowPlayingTitle"));
  title_->setTextFormat(Qt::PlainText);
  detail_ = new ToneLabel(RYPalette::secondaryText, {11.5}, nowPlaying_);
  detail_->setObjectName(QStringLiteral("nowPlayingDetail"));
  detail_->setTextFormat(Qt::PlainText);
  detail_->setWordWrap(true);
  // Caps the wrapped text at two lines: with a line spacing of 14 the limit is 30 points, and
  // anything longer is cut off.
  detail_->setMaximumHeight(detail_->fontMetrics().lineSpacing() * 2 + 2);
  lines->addWidget(title_);
  lines->addWidget(detail_);
  browser_ = new QPushButton(localized(QStringLiteral("Open in Browser")), this);
  keepSymbolIcon(*browser_, QStringLiteral("safari"), RYPalette::primaryText);
  browser_->setObjectName(QStringLiteral("openInBrowser"));
  browser_->setToolTip(localized(QStringLiteral("Open the video file in your web browser")));
  row->addWidget(play_);
  row->addWidget(previous_);
  row->addWidget(next_);
  row->addWidget(nowPlaying_, 1);
  row->addStretch(1);  // the room the now-playing text leaves when it is hidden
  row->addSpacing(8);
  row->addWidget(browser_);
  for (QWidget* w : std::initializer_list<QWidget*>{play_, previous_, next_, browser_}) w->setFocusPolicy(Qt::TabFocus);
  // Each callback is copied into its connection. All four have to be set, as calling an empty
  // std::function throws.
  connect(play_, &QPushButton::clicked, this, [a = actions.toggle] { a(); });
  connect(previous_, &QToolButton::clicked, this, [a = actions.previous] { a(); });
  connect(next_, &QToolButton::clicked, this, [a = actions.next] { a(); });
  connect(browser_, &QPushButton::clicked, this, [a = actions.openInBrowser] { a(); });
}

void RYPlaybackBar::display(const std::optional<RYEntry>& entry, std::optional<size_t> position, size_t count,
                            bool playing) {
  play_->setText(localized(playing ? QStringLiteral("Pause") : QStringLiteral("Play")));
  play_->setSymbol(playing ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"));
  play_->setEnabled(entry && entry->hasVideo());
  // No position disables both step buttons. With 3 entries, position 0 allows only Next and
  // position 2 only Previous. The sum is written as position + 1 because count - 1 would wrap to a
  // huge number when count is 0.
  previous_->setEnabled(position && *position > 0);
  next_->setEnabled(position && *position + 1 < count);
  nowPlaying_->setVisible(entry.has_value());
  // Without an entry the old texts stay in the labels, which does not show because their container
  // is hidden.
  if (entry) {
    title_->setText(entry->title);
    const QString detail = nowPlayingDetail(*entry, &lengthText);
    detail_->setText(detail);
    // An empty detail is hidden so that it takes up no line under the title.
    detail_->setVisible(!detail.isEmpty());
    // For a draft the detail is a sentence to be read, so it gets the body colour and not the
    // quieter one for number and length.
    detail_->setTone(entry->kind == RYEntry::Kind::draft ? RYPalette::bodyText : RYPalette::secondaryText);
  }
  // Hidden, not merely disabled, when there is no video to open.
  browser_->setVisible(entry && entry->hasVideo());
}

}  // namespace qv
