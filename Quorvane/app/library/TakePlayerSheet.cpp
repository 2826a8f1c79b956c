/*
 * A window-modal dialog is laid out around one take's program movie, and its call button is kept
 * in step with the call playback. The first show opens the movie in `player_`, which `view_`
 * presents; every way out ends in `done()`, which closes it again. Whether the take is playing
 * into the call is never stored here: both the button's click and `followCall()` compare the path
 * being played with `moviePath()`. The click only starts or stops the playback, and the button's
 * new look comes through the status signal.
 */
#include "app/library/TakePlayerSheet.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneLabel.h"
#include "app/stage/MoviePlayerView.h"
#include "engine/CallPlayback.h"
#include "engine/StudioStatus.h"
#include "media/MoviePlayer.h"
#include "platform/DateText.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "takes/LibraryQuery.h"
#include "takes/TakeFiles.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <utility>

namespace qv {

// `player_` comes before `view_` in the class, so it is already built when the view is given a
// reference to it. Keep that order of members.
TakePlayerSheet::TakePlayerSheet(CallPlayback& playback, const StudioStatus& status, TakeSummary take, std::shared_ptr<SoundOutput> sound,
                                 std::function<void()> onEdit, QWidget* parent)
    : QDialog(parent),
      playback_(playback),
      take_(std::move(take)),
      onEdit_(std::move(onEdit)),
      player_(std::make_unique<MoviePlayer>(std::move(sound))),
      view_(new MoviePlayerView(*player_, this)),
      call_(new QPushButton(this)) {
  setObjectName(QStringLiteral("takePlayer"));
  setWindowTitle(shownTakeName(take_));
  setWindowModality(Qt::WindowModal);
  resize(900, 600);
  setAutoFillBackground(true);
  keepTones(*this, {{QPalette::Window, Palette::canvas}});

  auto* title = new ToneLabel(Palette::textPrimary, {14, QFont::DemiBold}, this);
  title->setText(shownTakeName(take_));
  auto* subtitle = new ToneLabel(Palette::textTertiary, {11.5}, this);
  subtitle->setText(abbreviatedDateTimeText(take_.createdAt) + QStringLiteral(" \u00B7 ") + clockText(take_.duration));
  title->setWordWrap(false);
  subtitle->setWordWrap(false);
  auto* titles = new QVBoxLayout;
  titles->setSpacing(2);
  titles->addWidget(title);
  titles->addWidget(subtitle);

  auto* edit = new QPushButton(localized(QStringLiteral("Edit")), this);
  edit->setToolTip(localized(QStringLiteral("Open this take in the editor")));
  // In a dialog a push button is by default one that Enter can press. Switched off here and on the
  // other two buttons, so Enter neither leaves for the editor nor starts a call playback.
  edit->setAutoDefault(false);
  connect(edit, &QPushButton::clicked, this, [this] {
    player_->pause();
    // An empty `onEdit_` leaves the click as a mere pause. The sheet is not closed here.
    if (onEdit_) onEdit_();
  });
  call_->setObjectName(QStringLiteral("callPlayback"));
  call_->setAutoDefault(false);
  connect(call_, &QPushButton::clicked, this, [this] {
    // Decided by what plays at the moment of the click, not by the button's text. Stopping returns
    // early, so the sheet's own player is left as it was.
    if (playback_.playing() == moviePath()) {
      playback_.stop();
      return;
    }
    player_->pause();
    playback_.play(moviePath());
  });
  auto* doneButton = new QPushButton(localized(QStringLiteral("Done")), this);
  doneButton->setObjectName(QStringLiteral("donePlayer"));
  doneButton->setToolTip(localized(QStringLiteral("Close the player")));
  doneButton->setAutoDefault(false);
  // `reject` runs `done()`, as Esc and the window's close button do, so all of them release the
  // movie.
  connect(doneButton, &QPushButton::clicked, this, &QDialog::reject);

  auto* header = new QHBoxLayout;
  header->setContentsMargins(14, 14, 14, 14);
  header->addLayout(titles);
  header->addStretch(1);
  header->addWidget(edit);
  header->addWidget(call_);
  header->addWidget(doneButton);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addLayout(header);
  column->addWidget(view_, 1);

  connect(&status, &StudioStatus::callPlaybackChanged, this, &TakePlayerSheet::followCall);
  followAppearance(*call_, [this](Appearance) { followCall(); });
}

TakePlayerSheet::~TakePlayerSheet() = default;

QString TakePlayerSheet::moviePath() const { return takeMoviePath(take_.folder, TakeMovie::program); }

void TakePlayerSheet::followCall() {
  // Another take playing into the call counts as not ours: the button then still offers to play
  // this one.
  const bool ours = playback_.playing() == moviePath();
  call_->setText(localized(ours ? QStringLiteral("Stop call playback") : QStringLiteral("Play into call")));
  // Ink and symbol in the appearance shown now, red while the take plays into the call.
  const QColor ink = (ours ? Palette::red : Palette::textPrimary).resolve(appearanceAround(*call_));
  call_->setIcon(QIcon(symbolPixmap(ours ? QStringLiteral("stop.fill") : QStringLiteral("play.fill"), 14, ink,
                                    call_->devicePixelRatioF())));
  // Starts from the button's present palette so that only the text colour changes.
  QPalette tint = call_->palette();
  tint.setColor(QPalette::ButtonText, ink);
  call_->setPalette(tint);
  call_->setToolTip(localized(ours ? QStringLiteral("Stop playing the take into the call")
                                   : QStringLiteral("Play this take through the virtual camera, as if you were live")));
}

void TakePlayerSheet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous shows come from the window system, such as a restore from minimised; they must not
  // open the movie. The `isOpen()` test keeps a movie that is already open from being opened
  // again.
  if (!event->spontaneous() && !player_->isOpen()) player_->open(moviePath());
}

void TakePlayerSheet::done(int result) {
  // However the sheet closes, the movie stops and is let go.
  player_->close();
  // Comes last because it hides the dialog and emits `finished`: whoever listens finds the movie
  // already closed.
  QDialog::done(result);
}

}  // namespace qv
